/*
 * Supplies the focus that the base class hands to the `EyesHandler`, either along one path or as
 * an endless wandering. The straight movement writes `currFocusPos` itself. The random one moves
 * only `targetFocusPos` from its coroutine, and `UpdateHandler` lets the current focus chase it at
 * a speed that differs between glancing and idling. Each start cancels the running task first, so
 * two tasks never steer the same focus.
 */
#include "visual/eyes/eyes_movements.h"

#include "engine/engine.h"
#include "visual/geometry/noise.h"

namespace visual {

void EyesStraightMovement::OnStart() {
    KillMovement();
    // The start is captured once, but `targetFocusPos` is read at each step, so changing it midway
    // bends the path.
    movement = tasks.Run(DoProgress(settings->MovementDuration(), [this, start = handler->FocusPos()](float progress) {
        currFocusPos = Lerp(start, targetFocusPos, settings->EvaluateMovement(progress));
    }));
}

void EyesRandomMovement::Describe(Archive& archive) {
    BaseEyesMovement::Describe(archive);
    archive.Field("innerConeAngle", innerConeAngle);
    archive.Field("idleDuration", idleDuration);
    archive.Field("chanceForChange", chanceForChange);
    archive.Field("idleMovementSpeed", idleMovementSpeed);
}

void EyesRandomMovement::OnStart() {
    KillMovement();
    movement = tasks.Run(LookAround());
}

void EyesRandomMovement::UpdateHandler() {
    if (!movement.IsRunning()) return;
    // Covers a share of the remaining way: at speed 10 and a frame of 0.02 s a fifth of it, at
    // speed 0.5 a hundredth.
    currFocusPos = Lerp(currFocusPos, targetFocusPos, currMovementSpeed * DeltaTime());
    BaseEyesMovement::UpdateHandler();
}

Task<> EyesRandomMovement::LookAround() {
    currFocusPos = handler->FocusPos();
    // Taken once, because the handler measures its distance anew with each focus it is given; all
    // targets of this run stay equally far.
    originalDistance = handler->FocusDistance();
    Vec2 angles;
    targetFocusPos = GetNewTarget(angles);
    co_await Change(currFocusPos, targetFocusPos);
    while (true) {
        co_await Idle(angles);
        // `GetNewTarget` also overwrites `angles`, so the next idling drifts around the new point.
        if (GetEngine().random.Value() < chanceForChange) co_await Change(currFocusPos, GetNewTarget(angles));
    }
}

Task<> EyesRandomMovement::Change(Vec3 from, Vec3 to) {
    constexpr float GlanceSpeed = 10;
    SetCurrSpeed(GlanceSpeed);
    // Captures copies, because this is no coroutine: its parameters are gone by the time progress
    // is reported.
    return DoProgress(settings->MovementDuration(), [this, from, to](float progress) {
        targetFocusPos = Lerp(from, to, settings->EvaluateMovement(progress));
    });
}

Task<> EyesRandomMovement::Idle(Vec2 angles) {
    SetCurrSpeed(idleMovementSpeed);
    // With no time to idle, the loop around this would never hand the frame back.
    if (idleDuration <= 0) co_await tasks.NextFrame();
    co_await DoProgress(idleDuration, [this, angles](float progress) {
        // A distant part of the noise, so that the two directions do not move together.
        const Vec2 elsewhere(37.3f, 91.7f);
        const auto now = static_cast<float>(GetEngine().time.unscaledNow);
        const Vec2 place = Vec2(now + progress, now - progress) * idleMovementSpeed;
        targetFocusPos = GetIdleTarget(angles, PerlinNoise(place), PerlinNoise(place + elsewhere));
    });
}

Vec3 EyesRandomMovement::GetNewTarget(Vec2& angles) const {
    const float limit = handler->Constraint();
    // Each axis has the full range, so a corner such as (20, 20) lies about 27 degrees off the
    // axis; `ClampDirection` brings the eyes back to the rim.
    for (int i = 0; i < 2; ++i) angles[i] = GetEngine().random.Range(-limit, limit);
    return TargetAt(angles);
}

Vec3 EyesRandomMovement::GetIdleTarget(Vec2 angles, float randomX, float randomY) const {
    // Noise of 0.5 means no offset; with an inner angle of 10, 0.75 adds 5 degrees and 0 takes
    // away 10.
    return TargetAt(angles + (Vec2(randomX, randomY) * 2.f - 1.f) * innerConeAngle);
}

Vec3 EyesRandomMovement::TargetAt(Vec2 angles) const {
    const Vec3 direction = Normalized(Vec3(glm::tan(angles * DegToRad), 1));
    return handler->EyesPos() + TransformVector(handler->Transform().WorldMatrix(), direction) * originalDistance;
}

void EyesMovementTest::Describe(Archive& archive) {
    archive.Field("target", target);
}

void EyesMovementTest::OnLoad() {
    handler = &GetNode().Get<EyesHandler>();
    movement = &GetNode().Get<BaseEyesMovement>();
}

void EyesMovementTest::StartMovement() {
    movement->SetTarget(target);
    movement->StartMovement();
}

}  // namespace visual
