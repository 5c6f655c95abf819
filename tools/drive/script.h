#pragma once

#include <string_view>

#include "drive/driver.h"

namespace drive {

/// Plays the steps of a script, one a line; docs/testing.md lists them. Blank lines and those that start with "#" are
/// skipped. A step that fails throws an error with its line.
void RunScript(Driver& driver, std::string_view script);

}  // namespace drive
