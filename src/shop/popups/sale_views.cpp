/*
 * Keeps two sale-related pieces of interface in step with their state. RewardButtonIcon follows
 * the adverts service and hides itself when rewards are free, while MainScreenSaleView animates in
 * and out and passes on clicks only while it is enabled.
 */
#include "shop/popups/sale_views.h"

#include "engine/assets/archive.h"
#include "engine/tween/animate.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/rect_transform.h"
#include "services/ads/custom_ads_service.h"

namespace shop {

void RewardButtonIcon::Describe(Archive& archive) {
    archive.Field("rebuildLayout", rebuildLayout);
}

void RewardButtonIcon::Construct(CustomAdsService& ads) {
    adsService = &ads;
}

// Construct must have run by now, since adsService is null until then. The direct call sets the
// icon right without waiting for a change.
void RewardButtonIcon::OnEnable() {
    availability = adsService->RewardedVideoAvailabilityChanged.Subscribe([this](bool) { OnUpdated(); });
    OnUpdated();
}

void RewardButtonIcon::OnUpdated() {
    Component::SetActive(!adsService->IsRewardFree());
    // The row of the button closes the gap at once, not at the next layout.
    if (rebuildLayout && GetNode().Parent()) GetNode().Parent()->GetRect().ForceLayout();
}

void MainScreenSaleView::OnLoad() {
    button = Find<Button>("button");
    timerText = Find<Text>("button/timer");
    subscriptions += button->OnClick.Subscribe([this] {
        // The button stays active for the half second it takes to shrink; clicks in that time are
        // dropped.
        if (isEnabled) Clicked();
    });
}

void MainScreenSaleView::SetActive(bool isActive) {
    if (isActive == isEnabled) return;
    isEnabled = isActive;
    // A shrink left running would switch the node off at its end, even if the button had been
    // shown again in the meantime.
    tween::Kill(GetNode());
    if (isActive) {
        Component::SetActive(true);
        tween::Scale(GetNode(), 1, 0.5f).SetEase(Ease::InBounce);
        return;
    }
    tween::Scale(GetNode(), 0, 0.5f).OnComplete([this] { Component::SetActive(false); });
}

void MainScreenSaleView::SetTimer(const std::string& timeToNext) {
    timerText->SetText(timeToNext);
}

}  // namespace shop
