#include "engine/render/bitmap.h"

#include <png.h>

#include "engine/base/failure.h"

namespace engine {

namespace {

/// Shrinks the rows to `width` and transposes, so that two passes do both directions. Each new pixel averages the
/// old ones that it covers, weighed by how much of each it covers; the weights are the same for every row.
Bitmap ShrinkAndTranspose(const Bitmap& source, int width) {
    struct Span {
        int first = 0;
        int last = 0;
        float firstWeight = 0;
        float lastWeight = 0;
        float scale = 0;
    };
    const float step = static_cast<float>(source.size.x) / static_cast<float>(width);
    std::vector<Span> spans(width);
    for (int x = 0; x < width; ++x) {
        const float from = step * static_cast<float>(x);
        const float to = std::min(from + step, static_cast<float>(source.size.x));
        Span& span = spans[x];
        span.first = static_cast<int>(from);
        span.last = std::max(span.first, static_cast<int>(std::ceil(to)) - 1);
        span.firstWeight = std::min(to, static_cast<float>(span.first + 1)) - from;
        span.lastWeight = span.last > span.first ? to - static_cast<float>(span.last) : 0;
        span.scale = 1 / (to - from);
    }

    Bitmap result({source.size.y, width});
    for (int y = 0; y < source.size.y; ++y) {
        const Bitmap::Pixel* row = &source.At(0, y);
        for (int x = 0; x < width; ++x) {
            const Span& span = spans[x];
            float sum[4];
            for (int c = 0; c < 4; ++c) sum[c] = static_cast<float>(row[span.first][c]) * span.firstWeight;
            for (int i = span.first + 1; i < span.last; ++i) {
                for (int c = 0; c < 4; ++c) sum[c] += static_cast<float>(row[i][c]);
            }
            if (span.last > span.first) {
                for (int c = 0; c < 4; ++c) sum[c] += static_cast<float>(row[span.last][c]) * span.lastWeight;
            }
            Bitmap::Pixel& pixel = result.At(y, x);
            for (int c = 0; c < 4; ++c) pixel[c] = static_cast<std::uint8_t>(sum[c] * span.scale + 0.5f);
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
