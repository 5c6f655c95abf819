#pragma once

#include "core/fwd.h"
#include "engine/scene/component.h"

namespace core {

/// Anchors its node, which fills a canvas, to the part of the screen that no notch or rounded corner hides.
class SafeArea : public Component {
public:
    /// A notched phone to try layouts on.
    enum class SimDevice { None = 0, iPhoneX = 1 };

    void Describe(Archive& archive) override;

    void Refresh();
    /// In screen pixels.
    Rect GetSafeArea() const;
    void ApplySafeArea(Rect area);

    /// Only development tools set this.
    SimDevice Sim = SimDevice::None;

protected:
    void Start() override { Refresh(); }

private:
    void Update() override { Refresh(); }

    /// Always simulates the notched phone, upright.
    bool isRunInEditor = false;
    /// Which edges follow the safe area.
    bool confirmXmin = true;
    bool confirmXmax = true;
    bool confirmYmin = true;
    bool confirmYmax = true;
    Rect lastSafeArea;
};

}  // namespace core
