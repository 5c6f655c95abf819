#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/math.h"

namespace engine {

/// RGBA pixels with premultiplied alpha. Row 0 is the bottom one, as everywhere in the engine.
struct Bitmap {
    using Pixel = std::array<std::uint8_t, 4>;

    Bitmap() = default;
    explicit Bitmap(Int2 size, Pixel fill = {}) : size(size), pixels(std::size_t(size.x) * size.y, fill) {}
    static Bitmap FromPng(std::string_view bytes);
    /// Without alpha, as a screenshot is.
    std::string ToPng() const;

    Pixel& At(int x, int y) { return pixels[std::size_t(y) * size.x + x]; }
    const Pixel& At(int x, int y) const { return pixels[std::size_t(y) * size.x + x]; }
    /// Each new pixel is the average of the area it covers.
    Bitmap Shrunk(Int2 newSize) const;
    /// Half as wide and high, rounded down: each new pixel is the average of four.
    Bitmap Halved() const;

    Int2 size;
    std::vector<Pixel> pixels;
};

}  // namespace engine
