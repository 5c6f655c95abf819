#pragma once

#include "boosters/fwd.h"
#include "engine/math/curve.h"
#include "engine/scene/component.h"

namespace boosters {

/// Turns the wheel a few whole turns onto a sector, slowing by `speedCurve`, and says when it has stopped. A spin that
/// has been paid for runs to its end: hidden meanwhile, the wheel goes on when it is shown again.
class WheelSpinner : public Component {
public:
    void Describe(Archive& archive) override;

    /// Ignored while a spin runs.
    void SpinWheel(int sectorNumber, bool forGems);
    /// Degrees, anticlockwise.
    float Angle() const { return angle; }

    /// With whether the spin was paid in gems.
    Event<bool> OnSpinComplete;

protected:
    void OnLoad() override;

private:
    struct Spin {
        float start = 0;
        float finish = 0;
        float total = 0;
        float timer = 0;
        bool forGems = false;
        bool stopped = false;
    };

    void Update() override;
    Task<> Complete(bool forGems);
    void SetAngle(float degrees);

    float circleTime = 1;
    float completeDelay = 0.5f;
    int circleCount = 5;
    Curve speedCurve;

    Node* wheelRoot = nullptr;
    std::optional<Spin> spinning;
    float angle = 0;
};

}  // namespace boosters
