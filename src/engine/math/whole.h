#pragma once

#include <cmath>
#include <concepts>
#include <limits>

namespace engine {

/// Truncates towards zero, saturating at the ends of the type; NaN gives 0. For numbers that a damaged save may hold.
template <std::integral Whole = int>
Whole ToWhole(double value) {
    constexpr auto Lowest = static_cast<double>(std::numeric_limits<Whole>::min());
    // The largest value plus one, a power of two and so exact.
    constexpr double Beyond = static_cast<double>(std::numeric_limits<Whole>::max() / 2 + 1) * 2;
    if (std::isnan(value)) return 0;
    if (value <= Lowest) return std::numeric_limits<Whole>::min();
    if (value >= Beyond) return std::numeric_limits<Whole>::max();
    return static_cast<Whole>(value);
}

}  // namespace engine
