/*
 * Fits interface to screen in two ways. One component compares the screen's size with the last
 * fitted one every frame and, on a change, picks a new width-or-height match from its rules. The
 * other waits for the banner's height to be broadcast and lifts its rectangle's bottom edge.
 */
#include "core/fitting/canvas_scaler_helper.h"

#include "core/flow/app_events_broadcaster.h"
#include "engine/engine.h"
#include "engine/ui/canvas.h"

namespace core {

void MatchRule::Describe(Archive& archive) {
    archive.Field("ScreenRatioFrom", ScreenRatioFrom);
    archive.Field("MatchWidthOrHeightValueFrom", MatchWidthOrHeightValueFrom);
    archive.Field("ScreenRatioTo", ScreenRatioTo);
    archive.Field("MatchWidthOrHeightValueTo", MatchWidthOrHeightValueTo);
}

void CanvasScalerHelper::Describe(Archive& archive) {
    archive.Field("defaultMatchWidthOrHeight", defaultMatchWidthOrHeight);
    archive.Field("matchRules", matchRules);
}

void CanvasScalerHelper::OnLoad() {
    canvasScaler = &GetNode().Get<Canvas>();
}

void CanvasScalerHelper::LateUpdate() {
    if (fittedSize != GetEngine().screen.size) UpdateCanvasScaler();
}

void CanvasScalerHelper::UpdateCanvasScaler(int minusHeight) {
    // The full size is stored, not the reduced one, so that LateUpdate does not see a call with
    // `minusHeight` as a change.
    fittedSize = GetEngine().screen.size;
    // At least 1 on each axis, which keeps the division below from dividing by zero.
    const Vec2 size = glm::max(fittedSize - Int2(0, minusHeight), 1);
    // Orientation does not matter: 1080 by 1920 and 1920 by 1080 both give about 1.78.
    const float ratio = std::max(size.x, size.y) / std::min(size.x, size.y);

    canvasScaler->matchWidthOrHeight = defaultMatchWidthOrHeight;
    for (const MatchRule& rule : matchRules) {
        // The upper bound is excluded, so neighbouring rules can share a limit. The first match
        // wins; with none, the default set above stays.
        if (ratio < rule.ScreenRatioFrom || ratio >= rule.ScreenRatioTo) continue;
        const float match = (rule.ScreenRatioTo - rule.ScreenRatioFrom) / ratio;
        canvasScaler->matchWidthOrHeight =
            glm::clamp(match, rule.MatchWidthOrHeightValueFrom, rule.MatchWidthOrHeightValueTo);
        return;
    }
}

void HudCanvasScaler::Start() {
    subscriptions += eventsBroadcaster->OnScreenSizeChange.Subscribe([this](int height) { UpdateSize(height); });
}

void HudCanvasScaler::UpdateSize(int bannerSize) {
    // The banner is measured in pixels, the rectangle in the canvas's units.
    const Canvas* canvas = GetNode().TryGetInParents<Canvas>();
    RectTransform& rect = GetNode().GetRect();
    // A banner of 150 pixels at a scale factor of 3 puts the bottom offset at 50 units; a height
    // of 0 puts it back to 0.
    rect.SetOffsetMin({rect.OffsetMin().x, static_cast<float>(bannerSize) / (canvas ? canvas->ScaleFactor() : 1)});
}

}  // namespace core
