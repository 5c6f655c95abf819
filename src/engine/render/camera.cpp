/*
 * Turns the node's pose and the lens settings into view and projection matrices, and adds a view
 * to the draw list whenever one is collected. The conversions between screen and world use the
 * same two matrices, so picking agrees with what is drawn. The aspect and the pixel range both
 * come from the target texture, or from the screen without one.
 */
#include "engine/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/engine.h"
#include "engine/render/texture.h"

namespace engine {

void Camera::Describe(Archive& archive) {
    archive.Field("fieldOfView", fieldOfView);
    archive.Field("narrowestAspect", narrowestAspect);
    archive.Field("orthographicSize", orthographicSize);
    archive.Field("nearClip", nearClip);
    archive.Field("farClip", farClip);
    archive.Field("depth", depth);
    archive.Field("clear", clear);
    archive.Field("background", background);
    archive.Field("layers", layerNames);
    archive.Field("offscreenOnly", offscreenOnly);
}

void Camera::OnLoad() {
    if (!layerNames.empty()) cullingMask = GetEngine().layers.Mask(layerNames);
}

void Camera::OnEnable() {
    collecting = GetEngine().graphics.OnCollect.Subscribe([this](DrawList& list) {
        if (offscreenOnly && !targetTexture) return;
        list.cameras.push_back({ViewMatrix(), ProjectionMatrix(), GetNode().Position(), cullingMask, depth,
                                clear == ClearMode::Nothing ? std::nullopt : std::optional(background),
                                clear == ClearMode::Skybox, targetTexture.get()});
    });
}

Vec2 Camera::TargetSize() const {
    return targetTexture ? targetTexture->Size() : GetEngine().screen.size;
}

Mat4 Camera::ViewMatrix() const {
    // The node's scale is left out, so it cannot distort the view.
    return glm::inverse(Compose(GetNode().Position(), GetNode().Rotation()));
}

Mat4 Camera::ProjectionMatrix() const {
    const float aspect = TargetSize().x / TargetSize().y;
    // With narrowestAspect 1.5 and a square view this is 1.5: an orthographicSize of 5 gives a
    // half height and half width of 7.5, as wide as at aspect 1.5. At 0 it stays 1.
    const float taller = std::max(1.f, narrowestAspect / aspect);
    if (orthographicSize > 0) {
        const Vec2 half = Vec2(aspect, 1) * orthographicSize * taller;
        return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip);
    }
    // The tangent is scaled, not the angle, because the visible height grows with the tangent.
    return glm::perspectiveLH_NO(2 * std::atan(std::tan(fieldOfView * DegToRad / 2) * taller), aspect, nearClip,
                                 farClip);
}

Ray Camera::ScreenPointToRay(Vec2 pixel) const {
    const Mat4 toWorld = glm::inverse(ProjectionMatrix() * ViewMatrix());
    const auto at = [&](float clipDepth) {
        const Vec4 point = toWorld * Vec4(pixel / TargetSize() * 2.f - 1.f, clipDepth, 1);
        return Vec3(point) / point.w;
    };
    // Clip depths -1 and 1 are the near and far planes, so the ray starts on the near plane, not
    // at the node.
    return {at(-1), Normalized(at(1) - at(-1))};
}

Vec3 Camera::WorldToScreenPoint(Vec3 point) const {
    const Vec4 seen = ViewMatrix() * Vec4(point, 1);
    const Vec4 clip = ProjectionMatrix() * seen;
    return {(Vec2(clip) / clip.w + 1.f) / 2.f * TargetSize(), seen.z};
}

}  // namespace engine
