/*
 * Matches a vector less than 0.002 away from the expected one, and prints its components.
 */
#pragma once

#include "support/fixtures.h"

namespace tests {

MATCHER_P(IsNear, expected, "") {
    for (int i = 0; i < arg.length(); ++i) *result_listener << arg[i] << ' ';
    return glm::distance(arg, expected) < 2e-3f;
}

}  // namespace tests
