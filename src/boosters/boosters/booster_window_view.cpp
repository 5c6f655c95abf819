/*
 * Fills and animates the booster popups and turns their button clicks into events, leaving the
 * decisions to whoever subscribes. `OnLoad` looks up the child nodes by path and has to run before
 * the setters, which use the found pointers unchecked. The ant-power view adds its own texts and a
 * progress bar on top of the shared ones.
 */
#include "boosters/boosters/booster_window_view.h"

#include "core/fitting/ui_content_scaler.h"
#include "core/numbers/number_format.h"
#include "engine/engine.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/panel.h"
#include "engine/ui/graphics/text.h"

namespace boosters {

// Truncates to whole seconds and treats a negative time as 0, giving "0s". Smaller units stay even
// when they are zero: 3600 reads "1h 0m 0s", and 90061 reads "1d 1h 1m 1s".
std::string FormatBoosterTime(float time) {
    const auto total = static_cast<long long>(std::max(0.f, time));
    const long long seconds = total % 60;
    const long long minutes = total / 60;
    if (minutes < 1) return fmt::format("{}s", seconds);
    const long long hours = minutes / 60;
    if (hours < 1) return fmt::format("{}m {}s", minutes % 60, seconds);
    const long long days = hours / 24;
    if (days < 1) return fmt::format("{}h {}m {}s", hours % 24, minutes % 60, seconds);
    return fmt::format("{}d {}h {}m {}s", days, hours % 24, minutes % 60, seconds);
}

void BoosterWindowView::OnLoad() {
    content = Find("frame");
    // The scaler is optional: if the node has none, `Show` goes straight to the animation.
    contentScaler = Find("fitting")->TryGet<UIContentScaler>();
    adsFace = Find<Panel>("adsButton");
    adsLabel = Find<Text>("adsButton/label");
    Node* second = Find("gemButton");
    gemLabel = second->Find<Text>("label");
    gemPrice = second->Find<Text>("price");
    closeButton = Find("noThanksButton");
    subscriptions += closeButton->Get<Button>().OnClick.Subscribe([this] { OnCloseClick(); });
    // Both accept buttons raise one event, and its flag tells the video from the other way.
    subscriptions += adsFace->GetNode().Get<Button>().OnClick.Subscribe([this] { OnActivateForAds(true); });
    subscriptions += second->Get<Button>().OnClick.Subscribe([this] { OnActivateForAds(false); });
}

Task<> BoosterWindowView::Show() {
    if (contentScaler) {
        // Measured at rest: the opening animation then scales the sheet up to the fitting's scale.
        content->SetLocalScale(1);
        contentScaler->ScaleContent();
    }
    co_await BaseAnimatedWindowView::Show();
}

void BoosterWindowView::SetRewards(std::string forAds, std::string forGems, std::string price) {
    adsLabel->SetText(std::move(forAds));
    gemLabel->SetText(std::move(forGems));
    // An empty price leaves the text as it is in the layout.
    if (!price.empty()) gemPrice->SetText(std::move(price));
}

void BoosterWindowView::SetRewardTerm(const std::string& term, std::string price) {
    adsLabel->SetTerm(term);
    gemLabel->SetTerm(term);
    gemPrice->SetText(std::move(price));
}

void BoosterWindowView::SetRewardTimes(float forAds, float forGems, std::string price) {
    adsLabel->SetTerm("boosters.time");
    // Rounded to the nearest second, while `FormatBoosterTime` cuts down: 29.6 gives 30 here and
    // "29s" there.
    adsLabel->SetParameter("v", fmt::format("{}", std::lround(forAds)));
    gemLabel->SetTerm("boosters.time");
    gemLabel->SetParameter("v", fmt::format("{}", std::lround(forGems)));
    gemPrice->SetText(std::move(price));
}

void BoosterWindowView::SetButtonLock(bool isLocked) {
    // Changes the colour alone; a click on a grey button still raises `OnActivateForAds`, so the
    // subscriber must check again.
    adsFace->SetColor(isLocked ? "grey" : "green");
}

void BoosterWindowView::DelayClose(float seconds) {
    // An earlier wait is not cancelled: it shows the button when it ends.
    tasks.Run(RevealClose(seconds));
}

Task<> BoosterWindowView::RevealClose(float seconds) {
    closeButton->SetActive(false);
    // Cuts the wait down to whole milliseconds: 1.2345 s becomes 1.234 s.
    co_await tasks.Delay(std::floor(seconds * 1000) / 1000);
    closeButton->SetActive(true);
}

void AntPowerBoosterWindowView::OnLoad() {
    // The base lookup comes first: it also finds the labels and buttons that the inherited setters
    // use.
    BoosterWindowView::OnLoad();
    leftoverText = Find<Text>("leftover");
    maxTimeText = Find<Text>("maxTime");
    multiplierText = Find<Text>("multiplier");
    progressBar = Find<Graphic>("progress/fill");
}

// Takes both values in seconds. With 150 left of 600, the text reads "2m 30s", the cap is shown as
// 10 minutes and the bar is filled to 0.25.
void AntPowerBoosterWindowView::SetDuration(float remaining, float maxDuration) {
    leftoverText->SetText(FormatBoosterTime(remaining));
    maxTimeText->SetText(FormatNumber(maxDuration / 60, "0.#") + "m");
    // A cap of zero gives an empty bar instead of a division by zero, and time beyond the cap
    // shows as a full bar.
    progressBar->fillAmount = maxDuration > 0 ? std::clamp(remaining / maxDuration, 0.f, 1.f) : 0;
}

void AntPowerBoosterWindowView::SetMultiplier(float multiplier) {
    multiplierText->SetParameter("v", "x" + FormatNumber(multiplier, "0.#"));
}

}  // namespace boosters
