#pragma once

#include <span>

#include "engine/render/draw_list.h"
#include "engine/ui/paint/atlas.h"

namespace engine {

/// A rectangle with round corners, in reference units.
struct RoundedRect {
    Rect rect;
    float radius = 0;
    /// Above 0 only a border this thick is drawn.
    float thickness = 0;
    /// Above 0 the edge fades out over this distance, inwards.
    float blur = 0;
};

/// What components of the interface draw with. It takes shapes in the space of the node being painted and collects
/// them as triangles. Clipping is done on the triangles, so that it costs no draw call.
class Painter {
public:
    struct Vertex {
        Vec2 position;
        Vec2 uv;
        Color color;
    };

    /// Restored after each node and all below it.
    struct State {
        Mat4 matrix{1};
        float alpha = 1;
        /// Draws in shades of grey what is drawn in colour; pictures are dimmed.
        bool greyed = false;
        std::size_t clipCount = 0;
    };

    explicit Painter(Assets& assets) : atlas(assets) {}

    void Transform(const Mat4& local) { state.matrix *= local; }
    void Clip(const Rect& rect);
    /// Keeps what lies on the side of `point` that `normal` points to.
    void Clip(Vec2 point, Vec2 normal);

    /// The colour runs from `bottom` to `top`.
    void Fill(const RoundedRect& shape, Color top, Color bottom);
    void Fill(const RoundedRect& shape, Color color) { Fill(shape, color, color); }
    /// A convex polygon, with the vertices' own colours; their `uv` is ignored.
    void Fill(std::span<const Vertex> polygon);
    void Draw(const AtlasRegion& region, const Rect& rect, Color color);
    /// Stretches the middle of the picture only. `border` is how much of each side is kept, as a fraction of the
    /// picture, and `edge` how large that is drawn.
    void DrawSliced(const AtlasRegion& region, const Rect& rect, Vec2 border, Vec2 edge, Color top, Color bottom);

    void Begin();
    /// False if the atlas ran full and has been emptied: paint the frame again.
    bool End();
    const UiGeometry& Geometry() const { return geometry; }

    State state;
    Atlas atlas;
    /// Of the canvas being painted.
    float pixelsPerUnit = 1;

private:
    void Quad(const Texture* texture, const Rect& rect, const Rect& uv, Color top, Color bottom);
    /// Emits `polygon`, which is in local space.
    void Emit(const Texture* texture);

    UiGeometry geometry;
    /// Lines in screen space: a point is kept where dot(xy, point) + z is not negative.
    std::vector<Vec3> clips;
    std::vector<Vertex> polygon;
    std::vector<Vertex> clipped;
    bool repainting = false;
};

}  // namespace engine
