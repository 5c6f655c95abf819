/*
 * Moves the arena's camera between two poses taken from scene nodes. The view finds the nodes by
 * name on load and builds a tween for each move; the controller turns that tween into a task that
 * can be awaited.
 */
#include "battle/flow/playable_camera.h"

#include "core/util/task_extensions.h"
#include "engine/assets/archive.h"
#include "engine/engine.h"
#include "engine/tween/animate.h"

namespace battle {

void PlayableCameraView::Describe(Archive& archive) {
    archive.Field("fightCamera", cameraName);
    archive.Field("fightPoint", fightPointName);
    archive.Field("idlePoint", idlePointName);
    archive.Field("transitionTime", transitionTime);
    archive.Field("transitionCurve", transitionCurve);
}

// A missing node fails here, since the moves dereference all three pointers unchecked.
void PlayableCameraView::OnLoad() {
    fightCamera = Find(cameraName);
    fightPoint = Find(fightPointName);
    idlePoint = Find(idlePointName);
    if (!fightCamera || !fightPoint || !idlePoint) Fail("The battle camera needs its camera and both of its poses");
}

Tween PlayableCameraView::MoveCamera(CameraPositionTypes positionTypes, bool animated) {
    switch (positionTypes) {
        case CameraPositionTypes::Fight:
            return MoveTo(*fightPoint, animated);
        case CameraPositionTypes::Idle:
            return MoveTo(*idlePoint, animated);
    }
    // Reached only by a value cast into the enum from outside its two names.
    throw std::out_of_range("positionTypes");
}

Tween PlayableCameraView::MoveTo(Node& point, bool animated) {
    Tween sequence = tween::Sequence(*this);
    Node& camera = *fightCamera;
    const Vec3 position = point.Position();
    const Quat rotation = point.Rotation();
    // Without animation the pose is set before returning, and the sequence goes back with nothing
    // appended, so callers handle both cases alike.
    if (!animated) {
        camera.SetPosition(position);
        camera.SetRotation(rotation);
        return sequence;
    }
    // The starting rotation is read when the tween asks for its setter. From there t = 0 gives
    // that rotation, 0.5 the halfway turn and 1 the target's. The target is captured by value
    // because the tween outlives this call.
    const Tween turn = GetEngine().tweens.Start(camera, transitionTime, [&camera, rotation]() -> Tweens::Setter {
        const Quat from = camera.Rotation();
        return [&camera, from, rotation](float t) { camera.SetRotation(glm::slerp(from, rotation, t)); };
    });
    // Joined, the move and the turn run side by side over the same time.
    sequence.Append(tween::Move(camera, position, transitionTime)).Join(turn);
    sequence.SetEase(transitionCurve);
    return sequence;
}

Task<> PlayableCameraController::MoveCamera(CameraPositionTypes positionTypes, bool animated) {
    const Tween move = playableCameraView.MoveCamera(positionTypes, animated);
    co_await TweenAwaitExtensions::Wait(move, CancellationRoot::Token());
}

}  // namespace battle
