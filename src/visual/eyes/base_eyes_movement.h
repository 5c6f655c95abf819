#pragma once

#include <functional>

#include "engine/math/curve.h"
#include "visual/eyes/eyes_handler.h"

namespace visual {

/// How eyes take up a movement, and how they travel from one point to the next.
struct EyesMovementSettings {
    float startDuration = 0.5f;
    Curve startCurve;
    float movementDuration = 0.3f;
    Curve movementCurve;

    void Describe(Archive& archive);
    float StartDuration() const { return startDuration; }
    float MovementDuration() const { return movementDuration; }
    float EvaluateStart(float t) const { return startCurve.Evaluate(t); }
    float EvaluateMovement(float t) const { return movementCurve.Evaluate(t); }
};

/// Drives the focus of an `EyesHandler`: the one on its own node, until `Init` gives it another. It blends the
/// handler's weight in when it starts and out when it stops.
class BaseEyesMovement : public Component {
public:
    void Describe(Archive& archive) override;

    virtual void Init(EyesHandler& eyes);
    virtual void SetTarget(Vec3 target);
    virtual void StartMovement();
    virtual void StopMovement();
    /// Until the blend after a stop has ended.
    bool IsMoving() const { return moving; }

protected:
    void OnLoad() override;

    virtual void UpdateHandler() { handler->SetFocusTarget(currFocusPos); }
    virtual void OnStart() = 0;
    virtual void OnStop() = 0;

    void LerpWeight(float from, float to, std::function<void()> callback = {});
    void KillLerping() { lerpingWeight.Cancel(); }
    /// Reports the fraction done once a frame; never, for a duration of 0.
    Task<> DoProgress(float duration, std::function<void(float)> onProgress);

    std::shared_ptr<const EyesMovementSettings> settings;
    Handle<EyesHandler> handler;
    Vec3 currFocusPos;
    Vec3 targetFocusPos;

private:
    void Update() override;
    Task<> Blend(float from, float to, std::function<void()> callback);

    std::string settingsKey = "settings/eyes_movement";
    TaskHandle lerpingWeight;
    float weight = 0;
    bool moving = false;
};

}  // namespace visual
