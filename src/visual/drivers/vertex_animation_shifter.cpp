/*
 * Settles the offset on waking and writes it into a private copy of the mesh.
 */
#include "visual/drivers/vertex_animation_shifter.h"

#include "engine/engine.h"

namespace visual {

namespace {

constexpr std::size_t AnimationChannel = 3;
constexpr float LargestRandomOffset = 1000;

}  // namespace

void VertexAnimationShifter::Awake() {
    // A draw of 0.25 gives 250.
    SetOffset(offset > 0 ? offset : static_cast<int>(GetEngine().random.Value() * LargestRandomOffset));
}

void VertexAnimationShifter::SetOffset(int value) {
    offset = value;
    const Mesh* shared = filter->mesh.get();
    if (!shared || shared->uvs.size() <= AnimationChannel || shared->uvs[AnimationChannel].empty()) return;

    // Other renderers may hold the same mesh, so writing into it directly would shift them all.
    filter->mesh = std::make_shared<Mesh>(*shared);
    for (Vec4& uv : filter->mesh->uvs[AnimationChannel]) uv.z = static_cast<float>(value);
}

}  // namespace visual
