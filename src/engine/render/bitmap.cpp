#include "engine/render/bitmap.h"

#include <png.h>

#include "engine/base/failure.h"

namespace engine {

namespace {

/// Shrinks the rows to `width` and transposes, so that two passes do both directions.
Bitmap ShrinkAndTranspose(const Bitmap& source, int width) {
    Bitmap result({source.size.y, width});
    const float step = static_cast<float>(source.size.x) / static_cast<float>(width);
    for (int y = 0; y < source.size.y; ++y) {
        for (int x = 0; x < width; ++x) {
            const float from = step * x;
            const float to = std::min(from + step, static_cast<float>(source.size.x));
            Vec4 sum(0);
            for (int i = static_cast<int>(from); i < to; ++i) {
                const Bitmap::Pixel& pixel = source.At(i, y);
                sum +=
                    Vec4(pixel[0], pixel[1], pixel[2], pixel[3]) * (std::min(to, i + 1.f) - std::max<float>(from, i));
            }
            for (int c = 0; c < 4; ++c) result.At(y, x)[c] = static_cast<std::uint8_t>(sum[c] / (to - from) + 0.5f);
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
        for (int c = 0; c < 3; ++c) pixel[c] = static_cast<std::uint8_t>((pixel[c] * pixel[3] + 127) / 255);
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

Bitmap Bitmap::Shrunk(Int2 newSize) const {
    return newSize == size ? *this : ShrinkAndTranspose(ShrinkAndTranspose(*this, newSize.x), newSize.y);
}

}  // namespace engine
