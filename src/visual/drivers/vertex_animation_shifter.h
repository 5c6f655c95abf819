#pragma once

#include "engine/assets/archive.h"
#include "engine/render/mesh_renderer.h"
#include "visual/fwd.h"

namespace visual {

/// Gives its node's vertex-animated mesh a phase of its own, so that a crowd does not move in step.
///
/// A mesh with texture coordinates 3 is copied, and gets the offset as their z. Any other stays shared, and so
/// instanced: whoever animates it adds `Offset()` to the phase that it hands to the shader.
class VertexAnimationShifter : public Component {
public:
    void Describe(Archive& archive) override { archive.Field("offset", offset); }

    void SetOffset(int value);
    int Offset() const { return offset; }

protected:
    void OnLoad() override { filter = &GetNode().Get<MeshRenderer>(); }
    void Awake() override;

private:
    MeshRenderer* filter = nullptr;
    /// Authored as 0 or less, it is drawn at random.
    int offset = 0;
};

}  // namespace visual
