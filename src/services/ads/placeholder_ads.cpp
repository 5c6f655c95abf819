/*
 * Shows a cover of the game's own in place of a real ad and reports through the SDK's events.
 * `TryOpen` stops game time, and `Close` restores it before the outcome is raised. `Update` counts
 * the video down in unscaled time, which keeps running meanwhile, and closes it at zero.
 */
#include "services/ads/placeholder_ads.h"

#include "engine/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/graphics/text.h"
#include "services/ads/banner_show_controller.h"

namespace services {

namespace {

AdError NoAd() {
    return {1, "No ad is ready"};
}

}  // namespace

void PlaceholderAds::Describe(Archive& archive) {
    archive.Field("rewardedSeconds", rewardedSeconds);
}

void PlaceholderAds::OnLoad() {
    cover = Find("cover");
    banner = Find("banner");
    for (const char* name : {"closeButton", "continueButton"}) {
        subscriptions += Find<Button>(name)->OnClick.Subscribe([this] { Close(); });
    }
}

void PlaceholderAds::Initialize(const std::string&, const std::vector<std::string>&) {
    initialized = true;
    OnRewardedAvailability(true);
}

void PlaceholderAds::LoadInterstitial() {
    if (initialized) OnInterstitialReady();
}

void PlaceholderAds::ShowInterstitial() {
    if (!TryOpen(Showing::Interstitial)) return OnInterstitialFailed(NoAd());
    OnInterstitialOpened();
}

void PlaceholderAds::ShowRewarded() {
    if (!TryOpen(Showing::Rewarded)) return OnRewardedFailed(NoAd());
    // Set only after `TryOpen`, so a refused request leaves a running countdown alone.
    secondsLeft = rewardedSeconds;
    ShowCountdown();
}

void PlaceholderAds::LoadBanner(BannerFormat, BannerPosition) {
    if (!initialized) return OnBannerFailed(NoAd());
    OnBannerLoaded();
}

void PlaceholderAds::ShowBanner() {
    bannerPixels = BannerHeight(GetEngine().screen);
    banner->SetActive(true);
}

bool PlaceholderAds::TryOpen(Showing kind) {
    // A second opening would save the stopped time scale of 0 as the one to restore.
    if (!initialized || showing != Showing::Nothing) return false;
    showing = kind;
    timeScaleBefore = std::exchange(GetEngine().time.scale, 0);
    Find("rewarded")->SetActive(kind == Showing::Rewarded);
    Find("continueButton")->SetActive(kind == Showing::Interstitial);
    cover->SetActive(true);
    return true;
}

void PlaceholderAds::Close() {
    // Cleared first, so a further click finds nothing to close and a listener may open the next
    // ad.
    const Showing closed = std::exchange(showing, Showing::Nothing);
    if (closed == Showing::Nothing) return;
    cover->SetActive(false);
    GetEngine().time.scale = timeScaleBefore;
    if (closed == Showing::Interstitial) return OnInterstitialClosed();
    // The reward goes out before the close, because the wait in `AdsService` ends with the close.
    // Leaving with seconds left raises the close alone.
    if (secondsLeft <= 0) GetEngine().log.Guarded([&] { OnRewarded(); });
    OnRewardedClosed();
}

void PlaceholderAds::Update() {
    if (banner->IsActiveSelf()) {
        // Pixels become canvas units: 100 pixels at a scale factor of 2 make 50.
        Find("strip")->GetRect().sizeDelta.y = bannerPixels / banner->Get<Canvas>().ScaleFactor();
    }
    if (showing != Showing::Rewarded) return;
    secondsLeft -= GetEngine().time.unscaledDelta;
    if (secondsLeft <= 0) return Close();
    ShowCountdown();
}

void PlaceholderAds::ShowCountdown() {
    // With 2 of 5 seconds left the slider stands at 0.6. The label rounds up, so 1.2 seconds reads
    // 2.
    Find<Slider>("countdown")->SetValue(1 - secondsLeft / rewardedSeconds);
    Find<Text>("countdown/label")->SetParameter("v", std::to_string(static_cast<int>(std::ceil(secondsLeft))));
}

}  // namespace services
