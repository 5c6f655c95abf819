/*
 * Fades the influence of a movement on the eyes in and out, and runs UpdateHandler each frame
 * while it lasts. StartMovement and StopMovement each launch a blend of `weight`, which passes
 * every step on to the handler.
 */
#include "visual/eyes/base_eyes_movement.h"

#include "engine/engine.h"

namespace visual {

void EyesMovementSettings::Describe(Archive& archive) {
    archive.Field("startDuration", startDuration);
    archive.Field("startCurve", startCurve);
    archive.Field("movementDuration", movementDuration);
    archive.Field("movementCurve", movementCurve);
}

void BaseEyesMovement::Describe(Archive& archive) {
    archive.Field("settings", settingsKey);
}

void BaseEyesMovement::OnLoad() {
    settings = GetEngine().assets.Get<EyesMovementSettings>(settingsKey);
    handler = GetNode().TryGet<EyesHandler>();
}

void BaseEyesMovement::Init(EyesHandler& eyes) {
    handler = eyes;
    moving = false;
    weight = 0;
}

void BaseEyesMovement::SetTarget(Vec3 target) {
    targetFocusPos = target;
    // Reads the focus at the time of the call, so the handler must be set by then.
    currFocusPos = handler->FocusPos();
}

void BaseEyesMovement::StartMovement() {
    moving = true;
    // Starts from the present weight, so a movement restarted while fading out at 0.6 goes on from
    // 0.6 without a jump.
    LerpWeight(weight, 1);
    OnStart();
}

void BaseEyesMovement::StopMovement() {
    OnStop();
    // `moving` stays true until the fade ends, so the eyes are still updated while their weight
    // falls.
    LerpWeight(weight, 0, [this] { moving = false; });
}

void BaseEyesMovement::Update() {
    if (moving) UpdateHandler();
}

void BaseEyesMovement::LerpWeight(float from, float to, std::function<void()> callback) {
    // Two blends at once would both write `weight`, and the callback of an old fade-out would end
    // a movement just restarted.
    KillLerping();
    lerpingWeight = tasks.Run(Blend(from, to, std::move(callback)));
}

Task<> BaseEyesMovement::Blend(float from, float to, std::function<void()> callback) {
    co_await DoProgress(settings->StartDuration(), [this, from, to](float progress) {
        weight = Lerp(from, to, settings->EvaluateStart(progress));
        handler->SetWeight(weight);
    });
    if (callback) callback();
}

Task<> BaseEyesMovement::DoProgress(float duration, std::function<void(float)> onProgress) {
    for (float elapsed = 0; elapsed < duration;) {
        elapsed += DeltaTime();
        // Capped so that the last report is exactly 1: a duration of 0.1 with frames of 0.04
        // reports 0.4, 0.8 and 1.
        onProgress(std::min(1.f, elapsed / duration));
        co_await tasks.NextFrame();
    }
}

}  // namespace visual
