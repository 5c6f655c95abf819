/*
 * Polls until a banner is due, asks for it, and shows it when the load event arrives. Showing and
 * hiding both write `AdsData` before the new height goes out through the broadcaster, so listeners
 * can rely on either. After a failed load the polling resumes.
 */
#include "services/ads/banner_show_controller.h"

#include "core/flow/app_events_broadcaster.h"
#include "core/saves/data_container.h"
#include "engine/engine.h"
#include "services/ads/ads_data.h"
#include "services/ads/ads_service.h"
#include "services/ads/custom_ads_service.h"

namespace services {

int BannerHeight(const Screen& screen) {
    constexpr float StandardHeight = 50;
    const float baseDensity = screen.size.y >= 1920 ? 160 : 120;
    // At 320 dpi on a screen 1920 high, 320 * 50 / 160 gives 100 pixels. Fractions are dropped:
    // 420 dpi gives 131.
    return static_cast<int>(screen.dpi * StandardHeight / baseDensity);
}

void BannerShowController::Describe(Archive& archive) {
    archive.Field("delay", delay);
}

void BannerShowController::Construct(AdsService& ads, CustomAdsService& customAds, DataContainer& dataContainer,
                                     AppEventsBroadcaster& events, Lazy<IBannerProgress> colony) {
    adsService = &ads;
    customAdsService = &customAds;
    adsData = &dataContainer.GetData<AdsData>();
    eventsBroadcaster = &events;
    progress = colony;
}

void BannerShowController::Start() {
    timer = delay;
    subscriptions += adsService->OnBannerLoad.Subscribe([this] { ShowBanner(); });
    subscriptions += adsService->OnBannerFailLoad.Subscribe([this](const std::string&) { isLoaded = false; });
    subscriptions += customAdsService->OnNoAds.Subscribe([this] { HideBanner(); });
    // `AdsData` is saved, so values from an earlier session may still claim a banner; this clears
    // them.
    HideBanner();
}

void BannerShowController::Update() {
    if (isLoaded || (timer -= DeltaTime()) > 0) return;
    timer = delay;
    // Set before the load, not after: a failure raised inside `LoadBanner` must be able to clear
    // it. The timer stands still while it is set, so a retry waits the full delay.
    isLoaded = IsBannerDue();
    if (isLoaded) adsService->LoadBanner(BannerFormat::Standard, BannerPosition::Bottom);
}

bool BannerShowController::IsBannerDue() const {
    // `TryGet` has to come before the uses of `progress`, which may not be there yet.
    return adsService->BannerAvailable() && !adsData->NoAds && progress.TryGet() &&
           progress->AntCount() >= progress->MinAntCountForBoosters() &&
           (progress->IsTutorialComplete() || progress->HasCompletedStage("FoodUpgradeTutorial"));
}

void BannerShowController::ShowBanner() {
    if (adsData->NoAds) return;  // Bought while it was loading.
    adsData->IsBannerActive = true;
    adsData->BannerSize = BannerHeight(GetEngine().screen);
    adsService->ShowBanner();
    eventsBroadcaster->WorldIsLoaded(adsData->BannerSize);
}

void BannerShowController::HideBanner() {
    adsData->IsBannerActive = false;
    adsData->BannerSize = 0;
    adsService->HideBanner();
    eventsBroadcaster->WorldIsLoaded(0);
}

}  // namespace services
