/*
 * Offers a reward in three ways and reports the chosen one through OnClaim, leaving payment and
 * video to the listener. Construct must come before the view is first enabled, since OnEnable asks
 * the ads service for its state. The owner then fills in the labels and price, and may hold back
 * the plain button for a while.
 */
#include "colony/screens/common/claim_buttons_view.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/panel.h"
#include "engine/ui/graphics/text.h"
#include "services/ads/custom_ads_service.h"

namespace colony {

void ClaimButtonsView::OnLoad() {
    adsButton = Find<Panel>("adsButton");
    plainButton = Find("plainButton");
    gemLabel = Find<Text>("gemButton/label");
    adsLabel = Find<Text>("adsButton/label");
    gemPrice = Find<Text>("gemButton/price");
    subscriptions += Find<Button>("plainButton")->OnClick.Subscribe([this] { OnClaim(ClaimKind::Plain); });
    subscriptions += Find<Button>("adsButton")->OnClick.Subscribe([this] { OnClaim(ClaimKind::Video); });
    subscriptions += Find<Button>("gemButton")->OnClick.Subscribe([this] { OnClaim(ClaimKind::Gems); });
}

void ClaimButtonsView::Construct(CustomAdsService& adsService) {
    ads = &adsService;
    subscriptions +=
        ads->RewardedVideoAvailabilityChanged.Subscribe([this](bool available) { SetButtonLock(!available); });
}

void ClaimButtonsView::OnEnable() {
    // The event reports changes only, so the present state is read each time the view is enabled.
    SetButtonLock(!ads->IsRewardedAvailable());
}

void ClaimButtonsView::SetButtonData(int gemBonus, int adsBonus, SuperNumber gemCost) {
    // Only the parameter changes, so the label keeps the term it has. A bonus of 3 puts "3" in
    // place of v.
    gemLabel->SetParameter("v", std::to_string(gemBonus));
    adsLabel->SetParameter("v", std::to_string(adsBonus));
    gemPrice->SetText(gemCost.ToLine());
}

void ClaimButtonsView::SetButtonLabels(std::string gemTerm, std::string gemValue, std::string adsTerm,
                                       std::string adsValue, SuperNumber gemCost) {
    SetLabel(*gemLabel, std::move(gemTerm), std::move(gemValue));
    SetLabel(*adsLabel, std::move(adsTerm), std::move(adsValue));
    gemPrice->SetText(gemCost.ToLine());
}

void ClaimButtonsView::SetButtonTexts(std::string gemText, std::string adsText, SuperNumber gemCost) {
    // An empty term makes SetLabel show the value as plain text instead of looking up a term.
    SetButtonLabels("", std::move(gemText), "", std::move(adsText), gemCost);
}

void ClaimButtonsView::SetLabel(Text& label, std::string term, std::string value) {
    if (term.empty()) return label.SetText(std::move(value));
    label.SetTerm(std::move(term));
    label.SetParameter("v", std::move(value));
}

void ClaimButtonsView::SetButtonLock(bool isLocked) {
    // Recolours the button and nothing more; a click on it still raises OnClaim.
    adsButton->SetColor(isLocked ? "grey" : "green");
}

void ClaimButtonsView::DelayPlainClaim(float seconds) {
    // An earlier wait must end first, or it would show the button too soon. After a call with 3
    // seconds and another with 5 two seconds later, the old wait would reveal it after only one
    // more second.
    revealing.Cancel();
    revealing = tasks.Run(RevealPlainClaim(seconds));
}

Task<> ClaimButtonsView::RevealPlainClaim(float seconds) {
    plainButton->SetActive(false);
    // Zero or less skips the wait, so the button is hidden and shown again without a pause
    // between.
    if (seconds > 0) co_await tasks.Delay(seconds);
    plainButton->SetActive(true);
}

}  // namespace colony
