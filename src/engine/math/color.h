#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/ordered_map.h"
#include "engine/math/math.h"

namespace engine {

/// A display colour with straight alpha, each channel from 0 to 1. White by default.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color White() { return {}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static Color From(Vec4 channels) { return {channels.x, channels.y, channels.z, channels.w}; }

    Vec4 ToVec4() const { return {r, g, b, a}; }
    std::array<std::uint8_t, 4> ToBytes() const {
        const auto byte = [](float channel) { return static_cast<std::uint8_t>(Clamp01(channel) * 255 + 0.5f); };
        return {byte(r), byte(g), byte(b), byte(a)};
    }
    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    Color Shaded(float brightness) const { return {r * brightness, g * brightness, b * brightness, a}; }

    Color operator+(Color other) const { return From(ToVec4() + other.ToVec4()); }
    Color operator-(Color other) const { return From(ToVec4() - other.ToVec4()); }
    Color operator*(Color other) const { return From(ToVec4() * other.ToVec4()); }
    Color operator*(float factor) const { return From(ToVec4() * factor); }
    bool operator==(const Color&) const = default;
};

/// The theme's colours by name.
using Palette = OrderedMap<std::string, Color>;

/// Reads "#RRGGBB", "#RRGGBBAA" or a name of the palette, each with an optional alpha: "ink@0.5".
std::optional<Color> ParseColor(std::string_view text, const Palette* palette = nullptr);

}  // namespace engine
