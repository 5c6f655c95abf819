#pragma once

#include "visual/eyes/base_eyes_movement.h"

namespace visual {

/// Moves the focus once, to the target that was set.
class EyesStraightMovement : public BaseEyesMovement {
public:
    void KillMovement() { movement.Cancel(); }

protected:
    void OnStart() override;
    void OnStop() override { KillMovement(); }

private:
    TaskHandle movement;
};

/// Keeps glancing at random points, and lets the gaze drift a little in between.
class EyesRandomMovement : public BaseEyesMovement {
public:
    void Describe(Archive& archive) override;

    void SetCurrSpeed(float speed) { currMovementSpeed = speed; }
    /// `angles` are in degrees to the right and up.
    Vec3 GetNewTarget(Vec2& angles) const;
    /// The two values run from 0 to 1.
    Vec3 GetIdleTarget(Vec2 angles, float randomX, float randomY) const;
    void KillMovement() { movement.Cancel(); }

protected:
    void UpdateHandler() override;
    void OnStart() override;
    void OnStop() override { KillMovement(); }

private:
    Task<> LookAround();
    Task<> Change(Vec3 from, Vec3 to);
    Task<> Idle(Vec2 angles);
    Vec3 TargetAt(Vec2 angles) const;

    float innerConeAngle = 10;
    float idleDuration = 2;
    float chanceForChange = 0.5f;
    float idleMovementSpeed = 0.5f;
    float originalDistance = 0;
    float currMovementSpeed = 0;
    TaskHandle movement;
};

/// For trying the movement on its node with the handler there.
class EyesMovementTest : public Component {
public:
    void Describe(Archive& archive) override;

    void StartMovement();
    void StopMovement() { movement->StopMovement(); }

protected:
    void OnLoad() override;
    void Awake() override { movement->Init(*handler); }

private:
    EyesHandler* handler = nullptr;
    BaseEyesMovement* movement = nullptr;
    Vec3 target;
};

}  // namespace visual
