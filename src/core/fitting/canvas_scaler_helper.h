#pragma once

#include <vector>

#include "core/fwd.h"
#include "engine/scene/component.h"

namespace core {

/// For screens whose long side over their short side is from `ScreenRatioFrom` up to `ScreenRatioTo`.
struct MatchRule {
    float ScreenRatioFrom = 0;
    float MatchWidthOrHeightValueFrom = 0;
    float ScreenRatioTo = 0;
    float MatchWidthOrHeightValueTo = 0;

    void Describe(Archive& archive);
};

/// Chooses by the screen's shape whether the canvas of its node keeps its width or its height.
class CanvasScalerHelper : public Component {
public:
    void Describe(Archive& archive) override;

    /// `minusHeight` pixels of the screen's height are left out of its shape.
    void UpdateCanvasScaler(int minusHeight = 0);

protected:
    void OnLoad() override;
    void Start() override { UpdateCanvasScaler(); }

private:
    /// A desktop window can change its shape at any time.
    void LateUpdate() override;

    Canvas* canvasScaler = nullptr;
    float defaultMatchWidthOrHeight = 0;
    std::vector<MatchRule> matchRules;
    Int2 fittedSize;
};

/// Keeps the bottom of its rectangle clear of the ad banner.
class HudCanvasScaler : public Component {
public:
    void Construct(AppEventsBroadcaster& broadcaster) { eventsBroadcaster = &broadcaster; }

    void UpdateSize(int bannerSize);

protected:
    void Start() override;

private:
    AppEventsBroadcaster* eventsBroadcaster = nullptr;
};

}  // namespace core
