#pragma once

#include "engine/animation/animator.h"
#include "engine/render/draw_list.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"
#include "visual/fwd.h"

namespace visual {

/// Draws a jointed model in the pose of its node's `Animator`, over a soft shadow. The shader does the posing, so all
/// insects of one kind are one draw, all shadows another, and one that is not drawn costs nothing.
class InsectRenderer : public Component {
public:
    /// The shader knows these by number. A clip plays the motion that its name begins with: "Attack2" is an attack.
    enum class Motion { Stay, Walk, Eat, Attack, Death, Victory };

    static Motion MotionOf(std::string_view clip);

    void Describe(Archive& archive) override;

    /// Authored as the key "mesh".
    std::shared_ptr<Mesh> mesh;
    Color tint;
    /// The width and length of its shadow; zero for none.
    Vec2 shadow{1.3f, 1.9f};

protected:
    void OnLoad() override;
    void OnEnable() override;
    void OnDisable() override { collecting.Reset(); }

private:
    void Collect(DrawList& list) const;

    std::string meshKey;
    std::string materialKey = "materials/insect";
    std::shared_ptr<Material> material;
    std::shared_ptr<Mesh> shadowMesh;
    std::shared_ptr<Material> shadowMaterial;
    const Animator* animator = nullptr;
    /// Added to the time of looping motions, so that no two insects are in step.
    float offbeat = 0;
    Subscription collecting;
};

}  // namespace visual
