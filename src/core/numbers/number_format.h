#pragma once

#include <string>
#include <string_view>

namespace core {

/// Writes a number by a pattern: "0" or "F0" for no decimals, "0.0" or "F1" for exactly one, "0.#" for at most one,
/// "00" for at least two digits, and so on. Halves round away from zero, and the separator is always a point.
std::string FormatNumber(double value, std::string_view pattern);
/// A float counts as the decimal it was written as: 0.35f gives "0.4", although it lies just below 0.35.
std::string FormatNumber(float value, std::string_view pattern);

}  // namespace core
