#pragma once

#include "engine/render/draw_list.h"
#include "engine/scene/component.h"

namespace engine {

/// Looks along its node's +Z and draws what it sees, while it is enabled.
class Camera : public Component {
public:
    enum class ClearMode { Color, Skybox, Nothing };

    void Describe(Archive& archive) override;

    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix() const;
    Ray ScreenPointToRay(Vec2 pixel) const;
    /// In screen pixels; z is the distance in front of the camera.
    Vec3 WorldToScreenPoint(Vec3 point) const;

    /// From the bottom of the view to its top.
    float fieldOfView = 40;
    /// On a screen narrower than this (width over height) the view grows taller instead of losing its sides.
    float narrowestAspect = 0;
    /// Above 0, the view is parallel, and twice this high.
    float orthographicSize = 0;
    float nearClip = 0.5f;
    float farClip = 300;
    /// Cameras draw in rising order of this.
    int depth = 0;
    ClearMode clear = ClearMode::Color;
    Color background = Color::Black();
    /// Authored as "layers", a list of names; the default layer alone unless given.
    LayerMask cullingMask = MaskOf(0);
    /// Null for the screen.
    std::shared_ptr<RenderTexture> targetTexture;
    /// Draws nothing while it has no target texture.
    bool offscreenOnly = false;

protected:
    void OnLoad() override;
    void OnEnable() override;
    void OnDisable() override { collecting.Reset(); }

private:
    Vec2 TargetSize() const;

    std::vector<std::string> layerNames;
    Subscription collecting;
};

}  // namespace engine
