#pragma once

#include <array>
#include <vector>

#include "engine/fwd.h"
#include "engine/math/color.h"
#include "engine/scene/layers.h"

namespace engine {

/// One mesh to draw in this frame. The pointers only need to last until the frame is drawn.
struct DrawItem {
    const Mesh* mesh = nullptr;
    const Material* material = nullptr;
    int submesh = 0;
    int layer = 0;
    Mat4 matrix{1};
    Color tint;
    /// Four numbers for the shader, such as an animation's phase.
    Vec4 custom{0};
};

/// What one camera sees, and where it draws.
struct CameraView {
    Mat4 view{1};
    Mat4 projection{1};
    Vec3 position;
    LayerMask layers = AllLayers;
    int depth = 0;
    /// With none, it draws over the cameras before it.
    std::optional<Color> background;
    bool skybox = false;
    /// Null for the screen.
    RenderTexture* target = nullptr;
};

/// Everything in the world that wants to be drawn in this frame.
struct DrawList {
    std::vector<CameraView> cameras;
    std::vector<DrawItem> items;
};

/// The interface of one frame as triangles in screen pixels, with premultiplied colours.
struct UiGeometry {
    struct Vertex {
        Vec2 position;
        Vec2 uv;
        std::array<std::uint8_t, 4> color;
    };
    /// The indices from the end of the batch before up to `end` use one texture.
    struct Batch {
        const Texture* texture;
        std::size_t end;
    };

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Batch> batches;
};

struct DrawStats {
    int drawCalls = 0;
    std::size_t triangles = 0;
};

}  // namespace engine
