#pragma once

#include <atomic>
#include <future>
#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "engine/render/texture.h"
#include "engine/text/font.h"

namespace engine {

/// A picture within a texture.
struct AtlasRegion {
    const Texture* texture = nullptr;
    Rect uv;
    /// In pixels.
    Vec2 size;
    /// For a glyph: from the pen to the bottom left corner, in pixels.
    Vec2 offset;
};

/// One texture for all that the interface shows, so that it is one draw call. Sprites, glyphs and round corners are
/// each drawn into it on first use, at the size they have on the screen, which keeps them sharp in any window.
class Atlas {
public:
    explicit Atlas(Assets& assets);
    ~Atlas();

    /// Starts decoding the pictures of these sprites on a worker, so that their first showing does not wait for it.
    void Prefetch(const std::vector<std::string>& keys);

    /// The size that the sprite was baked at.
    Vec2 SpriteSize(const std::string& key);
    /// The sprite at about this width, and never larger than it was baked.
    const AtlasRegion& Sprite(const std::string& key, float width);
    /// Sizes in pixels.
    const AtlasRegion& Glyph(Font& font, char32_t character, int size, float outline);
    /// A white disc with a margin of one pixel. With `thickness` above 0 it is a ring, with `blur` its edge is soft.
    const AtlasRegion& Disc(int radius, int thickness, int blur);

    /// True once something did not fit; what was painted since is wrong.
    bool IsOverflowing() const { return overflowing; }
    /// Takes a page as large as windows need, if it is smaller, and keeps what it holds. Between frames only.
    void Grow();
    /// Forgets everything, and takes a larger texture if `grow`. What was drawn since `Settle` is kept for the frame
    /// to be painted again.
    void Reset(bool grow);
    /// Called once a frame has been painted with everything fitting.
    void Settle();

private:
    AtlasRegion Add(const Bitmap& bitmap);

    Assets& assets;
    std::unique_ptr<Texture> page;
    /// Pictures so large that they would crowd the page.
    std::vector<std::unique_ptr<Texture>> loners;
    /// Rows of pictures of about one height: x is how far it is filled, y where it starts, z its height.
    std::vector<Int3> shelves;
    bool overflowing = false;

    std::map<std::pair<std::string, int>, AtlasRegion> sprites;
    /// A sprite's picture, and it halved and halved again, so that a new size is shrunk from the nearest larger one.
    /// They outlive `Reset`, which draws the same sprites again.
    struct Source {
        std::shared_ptr<Texture> texture;
        std::vector<Bitmap> halvings;
        /// The whole picture, shown while a version of it is being shrunk.
        AtlasRegion whole;
    };
    Source& SourceOf(const std::string& key);

    std::map<std::string, Source, std::less<>> sources;
    /// Being decoded, or decoded and not yet shown.
    std::map<std::string, std::future<Bitmap>, std::less<>> decoding;
    std::vector<std::future<void>> workers;
    /// Versions of large sprites, shrunk on workers from their sources, which must outlive them.
    std::map<std::pair<std::string, int>, std::future<Bitmap>> shrinking;
    std::atomic<bool> stopping = false;
    std::map<std::tuple<char32_t, int, int>, AtlasRegion> glyphs;
    std::map<std::pair<std::string, int>, Bitmap> recentSprites;
    std::map<std::tuple<char32_t, int, int>, Font::Glyph> recentGlyphs;
    std::map<std::tuple<int, int, int>, AtlasRegion> discs;
};

}  // namespace engine
