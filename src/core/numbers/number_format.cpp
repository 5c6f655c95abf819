/*
 * Formats a number by scaling it to an integer, rounding that and putting the point back among its
 * digits; a float is first cut to seven significant digits.
 */
#include "core/numbers/number_format.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/text/strings.h"

namespace core {

namespace {

/// Drops the binary noise beyond this many significant digits.
double Significant(double value, int digits) {
    return engine::ParseNumber<double>(fmt::format("{:.{}g}", value, digits)).value_or(value);
}

}  // namespace

std::string FormatNumber(double value, std::string_view pattern) {
    if (!std::isfinite(value)) return fmt::to_string(value);
    const bool fixed = pattern.starts_with('F');
    const std::size_t point = std::min(pattern.find('.'), pattern.size());
    const std::string_view fraction = pattern.substr(std::min(point + 1, pattern.size()));
    const std::size_t decimals =
        fixed ? engine::ParseNumber<std::size_t>(pattern.substr(1)).value_or(2) : fraction.size();
    const std::size_t optional = std::count(fraction.begin(), fraction.end(), '#');

    // In binary, 1.005 times 100 falls just short of 100.5; cutting to 15 digits restores it, so
    // "F2" gives 1.01.
    const double scaled = std::round(Significant(std::abs(value) * std::pow(10.0, decimals), 15));
    // Zero padding keeps a digit before the point: 0.4 by "0.#" is scaled to 4, padded to "04" and
    // becomes "0.4".
    std::string text = fmt::format("{:0{}.0f}", scaled, decimals + (fixed ? 1 : std::max<std::size_t>(point, 1)));
    text.insert(text.size() - decimals, ".");
    for (std::size_t i = 0; i < optional && text.back() == '0'; ++i) text.pop_back();
    if (text.back() == '.') text.pop_back();
    // A value that rounds to zero loses its minus sign.
    return value < 0 && scaled > 0 ? "-" + text : text;
}

std::string FormatNumber(float value, std::string_view pattern) {
    return FormatNumber(Significant(value, 7), pattern);
}

}  // namespace core
