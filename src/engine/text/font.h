#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/fwd.h"
#include "engine/render/bitmap.h"

namespace engine {

/// A typeface, through FreeType: a shared asset. Measures are unhinted, so text is laid out alike at any screen size.
class Font {
public:
    struct Glyph {
        Bitmap bitmap;
        /// From the pen to the bitmap's bottom left corner, in pixels.
        Vec2 offset;
    };

    explicit Font(std::string fileBytes);
    ~Font();
    /// Reads "<key>.otf".
    static std::shared_ptr<Font> Load(Assets& assets, const std::string& key);

    bool Has(char32_t character) const;
    /// As a fraction of the font size.
    float Advance(char32_t character);
    /// The character in white, `size` pixels to the em, grown by `outline` pixels on every side.
    Glyph Render(char32_t character, float size, float outline);

private:
    struct Face;

    std::unique_ptr<Face> face;
    std::unordered_map<char32_t, float> advances;
};

}  // namespace engine
