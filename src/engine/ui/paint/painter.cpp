/*
 * Turns rounded rectangles, polygons and sliced pictures into clipped triangles in screen space,
 * batched by texture. All shapes end in `Emit`, which works on the shared scratch `polygon`, so
 * one shape is finished before the next starts. A frame runs from `Begin` to `End`; when `End`
 * returns false the atlas has been emptied and the same frame has to be painted again from
 * `Begin`.
 */
#include "engine/ui/paint/painter.h"

namespace engine {

namespace {

// White is dimmed and greys lean warm: pure white has brightness 1, becomes 0.9 and ends as
// (0.954, 0.9, 0.828).
Color Greyed(Color color) {
    const float brightness = 0.3f * color.r + 0.59f * color.g + 0.11f * color.b;
    const float grey = brightness > 0.95f ? 0.9f : brightness;
    return {grey * 1.06f, grey, grey * 0.92f, color.a};
}

}  // namespace

void Painter::Begin() {
    state = {};
    geometry.vertices.clear();
    geometry.indices.clear();
    geometry.batches.clear();
}

bool Painter::End() {
    const bool full = atlas.IsOverflowing();
    // A first overflow empties the page at its present size, as `repainting` is still false. If
    // the repainted frame overflows too, the page grows.
    if (full)
        atlas.Reset(repainting);
    else
        atlas.Settle();
    repainting = full;
    return !full;
}

void Painter::Clip(const Rect& rect) {
    Clip(rect.min, {1, 0});
    Clip(rect.min, {0, 1});
    Clip(rect.max, {-1, 0});
    Clip(rect.max, {0, -1});
}

void Painter::Clip(Vec2 point, Vec2 normal) {
    // The direction along the line is transformed and the normal rebuilt from it, since under
    // uneven scale a transformed normal would no longer be at right angles to the line. A
    // mirroring matrix can turn it outwards, which the dot product detects.
    const Vec2 edge = TransformVector(state.matrix, {normal.y, -normal.x, 0});
    Vec2 inward(-edge.y, edge.x);
    if (glm::dot(inward, Vec2(TransformVector(state.matrix, {normal, 0}))) < 0) inward = -inward;
    // Drops lines left by nodes whose state was restored, then appends this one, so the first
    // `clipCount` lines are those in force. Untransformed, point (10, 0) with normal (1, 0) gives
    // (1, 0, -10), which keeps x from 10 up.
    clips.resize(state.clipCount++);
    clips.emplace_back(inward, -glm::dot(inward, Vec2(TransformPoint(state.matrix, {point, 0}))));
}

void Painter::Emit(const Texture* texture) {
    for (Vertex& vertex : polygon) vertex.position = TransformPoint(state.matrix, {vertex.position, 0});
    for (const Vec3& clip : std::span(clips).first(state.clipCount)) {
        clipped.clear();
        for (std::size_t i = 0; i < polygon.size(); ++i) {
            const Vertex& a = polygon[i];
            const Vertex& b = polygon[(i + 1) % polygon.size()];
            const float sideA = glm::dot(clip, Vec3(a.position, 1));
            const float sideB = glm::dot(clip, Vec3(b.position, 1));
            if (sideA >= 0) clipped.push_back(a);
            if ((sideA >= 0) == (sideB >= 0)) continue;
            // One side is negative here and the other is not, so the divisor is never 0. Sides 3
            // and -1 put the cut at t = 0.75.
            const float t = sideA / (sideA - sideB);
            clipped.push_back({Lerp(a.position, b.position, t), Lerp(a.uv, b.uv, t), Lerp(a.color, b.color, t)});
        }
        polygon.swap(clipped);
    }
    if (polygon.size() < 3) return;

    const auto first = static_cast<std::uint32_t>(geometry.vertices.size());
    for (const Vertex& vertex : polygon) {
        const Color color = state.greyed ? Greyed(vertex.color) : vertex.color;
        const Color premultiplied = color.WithAlpha(1) * (Clamp01(color.a) * state.alpha);
        geometry.vertices.push_back({vertex.position, vertex.uv, premultiplied.ToBytes()});
    }
    // A fan around the first vertex, which covers the polygon correctly because it is convex.
    for (std::uint32_t i = 2; i < polygon.size(); ++i) {
        geometry.indices.insert(geometry.indices.end(), {first, first + i - 1, first + i});
    }
    if (geometry.batches.empty() || geometry.batches.back().texture != texture)
        geometry.batches.push_back({texture, 0});
    geometry.batches.back().end = geometry.indices.size();
}

void Painter::Quad(const Texture* texture, const Rect& rect, const Rect& uv, Color top, Color bottom) {
    if (rect.Size().x <= 0 || rect.Size().y <= 0 || (top.a <= 0 && bottom.a <= 0)) return;
    polygon.clear();
    for (const Vec2 corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
        // Picked, not computed: neighbouring quads must share their edges to the last bit.
        const glm::bvec2 far(corner);
        polygon.push_back({glm::mix(rect.min, rect.max, far), glm::mix(uv.min, uv.max, far), far.y ? top : bottom});
    }
    Emit(texture);
}

void Painter::Fill(std::span<const Vertex> vertices) {
    const AtlasRegion& solid = atlas.Disc(4, 0, 0);
    polygon.assign(vertices.begin(), vertices.end());
    for (Vertex& vertex : polygon) vertex.uv = solid.uv.Center();
    Emit(solid.texture);
}

void Painter::Fill(const RoundedRect& shape, Color top, Color bottom) {
    const float radius = std::min({shape.radius, shape.rect.Size().x / 2, shape.rect.Size().y / 2});
    if (radius <= 0) {
        const AtlasRegion& solid = atlas.Disc(4, 0, 0);
        return Quad(solid.texture, shape.rect, {solid.uv.Center(), solid.uv.Center()}, top, bottom);
    }
    constexpr float LargestDisc = 160;
    const float pixels = std::clamp(std::round(radius * pixelsPerUnit), 2.f, LargestDisc);
    const float texel = radius / pixels;
    // Up to a quarter of a texel is dropped, more is rounded up. At 1.5 pixels per unit a radius
    // of 8 takes a disc of 12, and a thickness of 1 is 1.5 texels, which becomes 2.
    const auto texels = [&](float units) { return static_cast<int>(std::ceil(units / texel - 0.25f)); };
    const AtlasRegion& disc = atlas.Disc(static_cast<int>(pixels), texels(shape.thickness), texels(shape.blur));
    // The disc's margin of one pixel must fall outside the shape, hence the extra texel on the
    // rectangle and the corners.
    DrawSliced(disc, shape.rect.Grown(texel), Vec2(0.5f), Vec2(radius + texel), top, bottom);
}

void Painter::Draw(const AtlasRegion& region, const Rect& rect, Color color) {
    Quad(region.texture, rect, region.uv, color, color);
}

void Painter::DrawSliced(const AtlasRegion& region, const Rect& rect, Vec2 border, Vec2 edge, Color top, Color bottom) {
    // In a small rectangle the corners shrink until they meet; `Quad` then skips the middle pieces
    // that have no size.
    edge = glm::min(edge, rect.Size() / 2.f);
    const Vec2 corners[] = {rect.min, rect.min + edge, glm::max(rect.max - edge, rect.min + edge), rect.max};
    const Vec2 uvs[] = {region.uv.min, region.uv.At(border), region.uv.At(1.f - border), region.uv.max};
    // The colour at the height of each dividing line, so that the three rows join in one gradient.
    const auto shade = [&](int row) { return Lerp(bottom, top, InverseLerp(rect.min.y, rect.max.y, corners[row].y)); };
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            Quad(region.texture, {{corners[x].x, corners[y].y}, {corners[x + 1].x, corners[y + 1].y}},
                 {{uvs[x].x, uvs[y].y}, {uvs[x + 1].x, uvs[y + 1].y}}, shade(y + 1), shade(y));
        }
    }
}

}  // namespace engine
