#pragma once

#include "battle/fwd.h"
#include "engine/async/task.h"
#include "engine/scene/component.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"

namespace battle {

enum class CameraPositionTypes { Idle = 0, Fight = 1 };

class IPlayableCamera {
public:
    virtual ~IPlayableCamera() = default;
    /// Ends when the move has ended.
    virtual Task<> MoveCamera(CameraPositionTypes positionTypes, bool animated) = 0;
};

/// The arena's camera and its two poses: the armies waiting, and the fight. In the arena's scene.
class PlayableCameraView : public Component {
public:
    void Describe(Archive& archive) override;

    /// Fails for a pose that is neither.
    Tween MoveCamera(CameraPositionTypes positionTypes, bool animated);
    /// The pose is read now; a point that moves later is not followed.
    Tween MoveTo(Node& point, bool animated);
    Node& Camera() const { return *fightCamera; }

protected:
    void OnLoad() override;

private:
    std::string cameraName = "camera";
    std::string fightPointName = "fightPoint";
    std::string idlePointName = "idlePoint";
    Node* fightCamera = nullptr;
    Node* fightPoint = nullptr;
    Node* idlePoint = nullptr;
    float transitionTime = 1;
    Ease transitionCurve = Ease::InOutSine;
};

class PlayableCameraController final : public IPlayableCamera {
public:
    explicit PlayableCameraController(PlayableCameraView& playableCameraView)
        : playableCameraView(playableCameraView) {}

    Task<> MoveCamera(CameraPositionTypes positionTypes, bool animated) override;

private:
    PlayableCameraView& playableCameraView;
};

}  // namespace battle
