#include "engine/render/bitmap.h"

#include <png.h>

#include "engine/base/failure.h"

namespace engine {

namespace {

/// Shrinks the rows to `width` and transposes, so that two passes do both directions. Each new pixel averages the
/// old ones that it covers, weighed by how much of each it covers; the weights are the same for every row.
Bitmap ShrinkAndTranspose(const Bitmap& source, int width) {
    // In 1/65536: a sum of 255 at most, times the weights, fits in 32 bits.
    constexpr float One = 65536;
    struct Span {
        int first = 0;
        int count = 0;
        std::size_t weights = 0;
    };
    const float step = static_cast<float>(source.size.x) / static_cast<float>(width);
    std::vector<Span> spans(width);
    std::vector<std::uint32_t> weights;
    for (int x = 0; x < width; ++x) {
        const float from = step * static_cast<float>(x);
        const float to = std::min(from + step, static_cast<float>(source.size.x));
        const int first = static_cast<int>(from);
        const int last = std::max(first, static_cast<int>(std::ceil(to)) - 1);
        spans[x] = {first, last - first + 1, weights.size()};
        for (int i = first; i <= last; ++i) {
            const float covered = std::min(to, static_cast<float>(i + 1)) - std::max(from, static_cast<float>(i));
            weights.push_back(static_cast<std::uint32_t>(std::lround(covered / (to - from) * One)));
        }
    }

    // Rows are taken a few at a time, so that what is written to one row of the result lies together.
    constexpr int Band = 16;
    Bitmap result({source.size.y, width});
    for (int band = 0; band < source.size.y; band += Band) {
        for (int x = 0; x < width; ++x) {
            const Span& span = spans[x];
            const std::uint32_t* weight = &weights[span.weights];
            for (int y = band; y < std::min(band + Band, source.size.y); ++y) {
                const std::uint8_t* covered = source.At(span.first, y).data();
                std::uint32_t r = 0, g = 0, b = 0, a = 0;
                for (int i = 0; i < span.count; ++i, covered += 4) {
                    r += covered[0] * weight[i];
                    g += covered[1] * weight[i];
                    b += covered[2] * weight[i];
                    a += covered[3] * weight[i];
                }
                const auto rounded = [](std::uint32_t sum) {
                    return static_cast<std::uint8_t>(std::min((sum + (1u << 15)) >> 16, 255u));
                };
                result.At(y, x) = {rounded(r), rounded(g), rounded(b), rounded(a)};
            }
        }
    }
    return result;
}

}  // namespace

Bitmap Bitmap::FromPng(std::string_view bytes) {
    constexpr unsigned LargestSide = 8192;
    png_image png{.version = PNG_IMAGE_VERSION};
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) Fail("{}", png.message);
    if (png.width > LargestSide || png.height > LargestSide) {
        png_image_free(&png);
        Fail("the picture is too large");
    }
    png.format = PNG_FORMAT_RGBA;
    Bitmap bitmap(Int2(png.width, png.height));
    if (!png_image_finish_read(&png, nullptr, bitmap.pixels.data(), -4 * bitmap.size.x, nullptr))
        Fail("{}", png.message);
    for (Pixel& pixel : bitmap.pixels) {
        if (pixel[3] == 255) continue;  // Most pixels of a picture are opaque.
        for (int c = 0; c < 3; ++c) {
            // The nearest whole number to colour * alpha / 255, without a division.
            const int scaled = pixel[c] * pixel[3] + 128;
            pixel[c] = static_cast<std::uint8_t>((scaled + (scaled >> 8)) >> 8);
        }
    }
    return bitmap;
}

std::string Bitmap::ToPng() const {
    std::vector<std::uint8_t> rgb;
    for (const Pixel& pixel : pixels) rgb.insert(rgb.end(), pixel.begin(), pixel.begin() + 3);
    png_image png{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(size.x),
                  .height = static_cast<png_uint_32>(size.y),
                  .format = PNG_FORMAT_RGB};
    png_alloc_size_t length = PNG_IMAGE_PNG_SIZE_MAX(png);
    std::string bytes(length, 0);
    if (!png_image_write_to_memory(&png, bytes.data(), &length, 0, rgb.data(), -3 * size.x, nullptr)) {
        Fail("{}", png.message);
    }
    bytes.resize(length);
    return bytes;
}

Bitmap Bitmap::Halved() const {
    Bitmap result(glm::max(size / 2, Int2(1)));
    for (int y = 0; y < result.size.y; ++y) {
        const Pixel* low = &At(0, std::min(2 * y, size.y - 1));
        const Pixel* high = &At(0, std::min(2 * y + 1, size.y - 1));
        for (int x = 0; x < result.size.x; ++x) {
            const int left = std::min(2 * x, size.x - 1), right = std::min(2 * x + 1, size.x - 1);
            Pixel& pixel = result.At(x, y);
            for (int c = 0; c < 4; ++c) {
                const int sum = low[left][c] + low[right][c] + high[left][c] + high[right][c];
                pixel[c] = static_cast<std::uint8_t>((sum + 2) / 4);
            }
        }
    }
    return result;
}

Bitmap Bitmap::Shrunk(Int2 newSize) const {
    return newSize == size ? *this : ShrinkAndTranspose(ShrinkAndTranspose(*this, newSize.x), newSize.y);
}

}  // namespace engine
