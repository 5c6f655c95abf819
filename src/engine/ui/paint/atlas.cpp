/*
 * Packs sprites, glyphs and discs into one page texture and returns where each lies. A request is
 * answered from the region maps if it can be; otherwise the picture is made and Add puts it on a
 * shelf of the page or, if large, in a texture of its own. Prefetch decodes files on workers, and
 * large sprites are shrunk on workers while the whole picture stands in. A full page only sets
 * `overflowing`; Grow or Reset makes room. Reset forgets the regions but keeps sources and recent
 * bitmaps, so refilling costs less.
 */
#include "engine/ui/paint/atlas.h"

#include <chrono>
#include <optional>

#include "engine/assets/assets.h"
#include "engine/text/font.h"

namespace engine {

namespace {

constexpr int FirstPageSize = 1024;
constexpr int RoomyPageSize = 2048;
constexpr int LargestPageSize = 8192;
constexpr std::size_t MostLoners = 24;
/// Clear pixels between pictures, so that filtering does not pick up a neighbour.
constexpr int Gap = 2;
/// In pixels: a sprite this large is shrunk on a worker, which takes a frame or two.
constexpr int LargeShrink = 512 * 512;

int RoundUp(float value, int step) {
    // For example 70 in steps of 16 gives 80.
    return static_cast<int>(std::ceil(value / static_cast<float>(step))) * step;
}

template <class Map, class Make>
const AtlasRegion& Cached(Map& map, typename Map::key_type key, Make make) {
    const auto known = map.find(key);
    return known != map.end() ? known->second : map.emplace(std::move(key), make()).first->second;
}

/// Shrinks through halvings, which are not kept.
Bitmap ShrunkFrom(const Bitmap& picture, Int2 size) {
    std::optional<Bitmap> halved;
    while (true) {
        const Bitmap& source = halved ? *halved : picture;
        // Stops while the source is less than twice the target in either direction: from 2000 to
        // 300 wide it passes 1000 and 500, and the last step shrinks 500 to 300.
        if (source.size.x < 2 * size.x || source.size.y < 2 * size.y) return source.Shrunk(size);
        halved = source.Halved();
    }
}

}  // namespace

Atlas::Atlas(Assets& assets) : assets(assets) {
    Reset(false);
}

Atlas::~Atlas() {
    // Workers use this object, so it has to outlive them. The flag is looked at between pictures,
    // so at most the one in hand is finished.
    stopping = true;
    for (auto& worker : workers) worker.wait();
}

void Atlas::Prefetch(const std::vector<std::string>& keys) {
    std::vector<std::pair<std::string, std::promise<Bitmap>>> work;
    for (const std::string& key : keys) {
        if (sources.contains(key) || decoding.contains(key) || !assets.Exists(key + ".png")) continue;
        // Files are read here, on the calling thread; the worker only decodes. The future is
        // stored before the worker starts, so SourceOf can already wait for it.
        std::promise<Bitmap>& promise = work.emplace_back(assets.Read(key + ".png"), std::promise<Bitmap>()).second;
        decoding.emplace(key, promise.get_future());
    }
    if (work.empty()) return;
    workers.push_back(std::async(std::launch::async, [this, work = std::move(work)]() mutable {
        for (auto& [bytes, promise] : work) {
            if (stopping) return;
            try {
                promise.set_value(Bitmap::FromPng(bytes));
            } catch (...) {
                // The error travels through the future and comes up again in SourceOf; the loop
                // goes on with the next picture.
                promise.set_exception(std::current_exception());
            }
        }
    }));
}

void Atlas::Settle() {
    // These bitmaps let a page be refilled after a Reset without shrinking or rendering again.
    // Once dropped, a missing version is made anew.
    recentSprites.clear();
    recentGlyphs.clear();
}

void Atlas::Grow() {
    const int size = page->Size().x;
    if (size >= RoomyPageSize) return;
    auto larger = std::make_unique<Texture>(Bitmap(Int2(2 * size)));
    for (int y = 0; y < size; ++y) std::copy_n(&page->bitmap.At(0, y), size, &larger->bitmap.At(0, y));
    const auto move = [&](auto& regions) {
        for (auto& [key, region] : regions) {
            // Pictures with a texture of their own are not on the page and stay as they are.
            if (region.texture != page.get()) continue;
            region.texture = larger.get();
            // Pixels keep their place while the side doubles: pixel 512 was at 0.5 of 1024 and is
            // at 0.25 of 2048. The shelves are in pixels and need no change.
            region.uv = {region.uv.min / 2.f, region.uv.max / 2.f};
        }
    };
    move(sprites);
    move(glyphs);
    move(discs);
    // Frees the old page, so the regions had to be redirected first. A region copied out earlier
    // still points to the old one.
    page = std::move(larger);
}

void Atlas::Reset(bool grow) {
    // The first windows outgrow the first page: it grows at once rather than be emptied and outgrown again.
    const int size = !page ? FirstPageSize : page->Size().x * (grow || page->Size().x < RoomyPageSize ? 2 : 1);
    if (size > LargestPageSize) Fail("The interface shows more than fits in a texture");
    if (page && page->Size().x == size) {
        std::fill(page->bitmap.pixels.begin(), page->bitmap.pixels.end(), Bitmap::Pixel{});
        page->MarkChanged({Int2(0), Int2(size)});
    } else {
        page = std::make_unique<Texture>(Bitmap(Int2(size)));
    }
    // Regions handed out before this are no longer valid, as their textures or places are gone.
    loners.clear();
    shelves.clear();
    sprites.clear();
    glyphs.clear();
    discs.clear();
    overflowing = false;
}

AtlasRegion Atlas::Add(const Bitmap& bitmap) {
    const Int2 room = page->Size();
    const Int2 size = bitmap.size;
    // On a page of 1024 a side of 342 or more gets its own texture. Past the limit it is still
    // added, but the flag is raised.
    if (std::max(size.x, size.y) > room.x / 3) {
        overflowing |= loners.size() == MostLoners;
        return {loners.emplace_back(std::make_unique<Texture>(bitmap)).get(), {{0, 0}, {1, 1}}, size};
    }

    // The gap is part of the height, and steps let similar heights share a shelf: 50 becomes 56,
    // and 70 becomes 96.
    const int height = RoundUp(static_cast<float>(size.y + Gap), size.y > 64 ? 32 : 8);
    // The lowest shelf that has room, if it is not much too high: a shelf for each height would leave most of the
    // page empty.
    auto shelf = shelves.end();
    for (auto each = shelves.begin(); each != shelves.end(); ++each) {
        // In a shelf, x is the next free column, y its top and z its height. It may be a quarter
        // too high at most: a height of 32 accepts shelves up to 40.
        const bool fits = each->z >= height && each->z * 4 <= height * 5 && each->x + size.x + Gap <= room.x;
        if (fits && (shelf == shelves.end() || each->z < shelf->z)) shelf = each;
    }
    if (shelf == shelves.end()) {
        const int top = shelves.empty() ? Gap : shelves.back().y + shelves.back().z;
        if (top + height > room.y) {
            overflowing = true;
            // Nothing is copied and the uv is empty, but the size is still right for the caller's
            // layout.
            return {page.get(), {}, size};
        }
        shelf = shelves.emplace(shelves.end(), Gap, top, height);
    }

    // Takes the free place and moves it past the picture and its gap in one step.
    const Int2 corner(std::exchange(shelf->x, shelf->x + size.x + Gap), shelf->y);
    // A bitmap without width has no pixel at column 0 to copy from.
    for (int y = 0; y < size.y && size.x > 0; ++y) {
        std::copy_n(&bitmap.At(0, y), size.x, &page->bitmap.At(corner.x, corner.y + y));
    }
    page->MarkChanged({corner, corner + size});
    return {page.get(), {Vec2(corner) / Vec2(room), Vec2(corner + size) / Vec2(room)}, size};
}

Atlas::Source& Atlas::SourceOf(const std::string& key) {
    if (const auto known = sources.find(key); known != sources.end()) return known->second;
    std::shared_ptr<Texture> texture;
    if (const auto decoded = decoding.find(key); decoded != decoding.end()) {
        try {
            // Waits if the worker is not done yet. A future gives its result once, so the entry is
            // erased whether this succeeds or throws.
            texture = std::make_shared<Texture>(decoded->second.get());
        } catch (const std::exception&) {
            // Read again below, where the error names the file.
        }
        decoding.erase(decoded);
    }
    return sources.emplace(key, Source{texture ? texture : assets.Get<Texture>(key)}).first->second;
}

Vec2 Atlas::SpriteSize(const std::string& key) {
    return SourceOf(key).texture->Size();
}

const AtlasRegion& Atlas::Sprite(const std::string& key, float width) {
    // A little more than is shown survives being moved by fractions of a pixel; steps keep the versions few.
    const Vec2 baked = SpriteSize(key);
    const int step = width > 128 ? 64 : 16;
    // A width of 100 becomes 125 and then 128. The picture's own width is the limit, so it is not
    // enlarged.
    const int wanted = std::clamp(RoundUp(std::min(width * 1.25f, baked.x), step), 1, static_cast<int>(baked.x));
    const std::pair version{key, wanted};
    if (const auto known = sprites.find(version); known != sprites.end()) return known->second;

    Source& picture = SourceOf(key);
    if (const auto pending = shrinking.find(version); pending != shrinking.end()) {
        if (pending->second.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return picture.whole;
        Bitmap& shrunk = recentSprites.insert_or_assign(version, pending->second.get()).first->second;
        shrinking.erase(pending);
        // Another width of the same picture may still be in the making, with the whole picture
        // shown in its place.
        const bool stillShown =
            std::any_of(shrinking.begin(), shrinking.end(), [&](const auto& each) { return each.first.first == key; });
        // The renderer's copy of the whole picture is let go of: it was for those few frames.
        if (!stillShown) {
            picture.texture->gpu.resource.reset();
            picture.texture->gpu.stale = true;
        }
        return sprites.emplace(version, Add(shrunk)).first->second;
    }

    if (const auto kept = recentSprites.find(version); kept != recentSprites.end())
        return sprites.emplace(version, Add(kept->second)).first->second;
    // Keeps the proportions, but at least one pixel: a picture 1000 by 4 shrunk to 64 wide would
    // otherwise round to height 0.
    const Int2 size(wanted, std::max(1.f, std::round(baked.y * wanted / baked.x)));
    const Bitmap* source = &picture.texture->bitmap;
    if (source->size == size && std::max(size.x, size.y) > page->Size().x / 3) {
        // It would be a texture of its own anyway.
        return sprites.emplace(version, AtlasRegion{picture.texture.get(), {{0, 0}, {1, 1}}, baked}).first->second;
    }
    if (size.x * size.y >= LargeShrink && source->size != size) {
        // Too slow for a frame: the picture is shown whole until its shrunk version is ready.
        shrinking.emplace(version,
                          std::async(std::launch::async, [source, size] { return ShrunkFrom(*source, size); }));
        picture.whole = {picture.texture.get(), {{0, 0}, {1, 1}}, baked};
        return picture.whole;
    }
    std::vector<Bitmap>& halved = picture.halvings;
    // Halvings are kept with the picture for its other widths: 1600 to 160 makes 800, 400 and 200.
    // `source` is set again after each push_back, which may move the bitmaps.
    for (std::size_t i = 0; source->size.x >= 2 * size.x && source->size.y >= 2 * size.y; ++i) {
        if (i == halved.size()) halved.push_back(source->Halved());
        source = &halved[i];
    }
    return sprites.emplace(version, Add(recentSprites.emplace(version, source->Shrunk(size)).first->second))
        .first->second;
}

const AtlasRegion& Atlas::Glyph(Font& font, char32_t character, int size, float outline) {
    // Thickness is rounded up to half pixels, so that few versions are needed: 1.3 becomes 3
    // halves, or 1.5.
    const int halfPixels = static_cast<int>(std::ceil(outline * 2));
    return Cached(glyphs, {character, size, halfPixels}, [&] {
        auto kept = recentGlyphs.find({character, size, halfPixels});
        if (kept == recentGlyphs.end()) {
            kept = recentGlyphs
                       .emplace(std::tuple{character, size, halfPixels},
                                font.Render(character, static_cast<float>(size), halfPixels / 2.f))
                       .first;
        }
        const Font::Glyph& glyph = kept->second;
        AtlasRegion region = Add(glyph.bitmap);
        region.offset = glyph.offset;
        return region;
    });
}

const AtlasRegion& Atlas::Disc(int radius, int thickness, int blur) {
    return Cached(discs, {radius, thickness, blur}, [&] {
        Bitmap bitmap(Int2(2 * radius + 2));
        for (int y = 0; y < bitmap.size.y; ++y) {
            for (int x = 0; x < bitmap.size.x; ++x) {
                // The distance inwards from the edge, negative outside. A radius of 10 gives 22
                // pixels a side with the centre at 10.5, which leaves room for a soft edge.
                const float depth = radius - glm::length(Vec2(x, y) - (radius + 0.5f));
                // Without blur the cover is one half right on the edge and reaches 0 and 1 half a
                // pixel to either side; with blur it rises from the edge to full at that depth.
                float cover = blur > 0 ? glm::smoothstep(0.f, 1.f, depth / blur) : Clamp01(depth + 0.5f);
                // Cuts out the middle to leave a ring: with thickness 3 the cover is gone from
                // depth 3.5 on.
                if (thickness > 0) cover *= Clamp01(thickness - depth + 0.5f);
                bitmap.At(x, y).fill(static_cast<std::uint8_t>(cover * 255 + 0.5f));
            }
        }
        return Add(bitmap);
    });
}

}  // namespace engine
