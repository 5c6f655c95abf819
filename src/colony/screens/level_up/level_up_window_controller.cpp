/*
 * Runs the level-up window from its numbers to the payment of its reward. `ShowWindow` works out
 * the food, fills the view and marks the level as unpaid; `Claim` has `ScreenFlow` collect the
 * price, pays through `ApplyReward`, then closes the window with whatever advert is due.
 * `unpaidLevel` ties these together: it lets a level be paid once, and it tells a fresh level from
 * the same window coming back.
 */
#include "colony/screens/level_up/level_up_window_controller.h"

#include "colony/economy/economy_model_container.h"
#include "colony/resources/game_resource_provider.h"
#include "colony/screens/common/screen_flow.h"
#include "colony/screens/rate_us/rate_us_controller.h"
#include "core/audio/game_audio_controller.h"
#include "core/haptics/vibration_controller.h"
#include "engine/host/device.h"
#include "services/ads/custom_ads_service.h"
#include "services/ads/placements.h"
#include "services/analytics/game_analytics.h"

namespace colony {

class RateUsWindowController;

namespace {

/// A half goes to the even neighbour.
int Percent(float multiplier) {
    // Rounds before the cast, which alone would cut 37.5 to 37. So 0.375 gives 38, and 0.125, a
    // 12.5, gives 12.
    return static_cast<int>(std::nearbyint(multiplier * 100));
}

}  // namespace

LevelUpWindowController::LevelUpWindowController(ScreenFlow& flow, EconomyModelContainer& economy,
                                                 GameResourceProvider& resources, CustomAdsService& ads,
                                                 GameAnalytics& analytics, RateUsController& rateUs,
                                                 VibrationController& vibration, GameAudioController& audio,
                                                 IDevice& device, Lazy<ISocialReward> social)
    : flow(&flow),
      economy(&economy),
      resources(&resources),
      ads(&ads),
      analytics(&analytics),
      rateUs(&rateUs),
      vibration(&vibration),
      audio(&audio),
      device(&device) {
    socialReward = social;
}

void LevelUpWindowController::DoInitialize() {
    subscriptions += View().Claim().OnClaim.Subscribe([this](ClaimKind chosen) { tasks.Run(Claim(chosen)); });
    subscriptions += View().InstagramClicked.Subscribe([this] { OnInstagramClicked(); });
}

Task<> LevelUpWindowController::ShowWindow() {
    const ExperienceModel& experience = economy->ExperienceModel();
    const int level = experience.Level();
    // Kept in the field, so that `ApplyReward` pays the amount that was shown even if prices have
    // moved since.
    food = resources->ApplyFoodMultiplier(economy->GetHighestUpgradePrice()) * experience.FreeMultiplier();
    View().SetParameters(level, food);
    View().Claim().SetButtonData(Percent(experience.GemMultiplier()), Percent(experience.AdsMultiplier()),
                                 experience.GemCost());
    // The social service may be absent; its part of the view is then left as it is.
    if (const ISocialReward* social = socialReward.TryGet())
        View().ShowSocialReward(social->RewardGemsCount(), social->IsAccepted());

    // Stores the new level and compares the old one in a single step. If 7 is still unpaid and the
    // level is 7, the window is only returning; an empty value or a 6 makes it a new level. A
    // return skips the delay of the plain claim, the analytics and the review prompt, which the
    // first showing has dealt with.
    const bool isBackFromMiniShop = std::exchange(unpaidLevel, level) == level;
    if (!isBackFromMiniShop) View().Claim().DelayPlainClaim(experience.NoThanksDelay());
    co_await BaseWindowController::ShowWindow();
    if (isBackFromMiniShop) co_return;

    analytics->ColonyLevelUp(level);
    analytics->PopUp(PopUpStates::show, Interstitial::LevelUp);
    co_await tasks.Delay(0.05);
    if (rateUs->TakePrompt()) co_await flow->ShowModal<RateUsWindowController>(this);
}

Task<> LevelUpWindowController::Claim(ClaimKind chosen) {
    auto claim = paying.TryEnter();
    // The flag stops a second tap during a payment, and the empty level stops one after it.
    if (!claim || !unpaidLevel) co_return;
    const auto earned = co_await flow->PayForClaim(chosen, Interstitial::LevelUp, economy->ExperienceModel().GemCost());
    // Nothing was paid, so the level stays unpaid and the window stays open for another choice.
    if (!earned) co_return;
    ApplyReward(*earned);
    claim.reset();  // The next level may come while the ad below is still up.

    // Looks at what was chosen, not at what was earned: an abandoned video pays the plain food,
    // yet still counts as a video here and is not reported as a skip below.
    if (chosen == ClaimKind::Video && ads->IsRewardFree() && flow->InterReady())
        co_await flow->ShowInterstitial(Interstitial::LevelUp, this);
    co_await Close();
    if (chosen != ClaimKind::Plain) co_return;
    analytics->PopUp(PopUpStates::skip, Interstitial::LevelUp);
    // The window has closed by now, so there is none to pass for the no-ads popup to open over.
    if (flow->InterReady()) co_await flow->ShowInterstitial(Interstitial::LevelUp, nullptr);
}

void LevelUpWindowController::ApplyReward(ClaimKind earned) {
    const ExperienceModel& experience = economy->ExperienceModel();
    float multiplier = 1;
    if (earned == ClaimKind::Video) multiplier = experience.AdsMultiplier();
    if (earned == ClaimKind::Gems) multiplier = experience.GemMultiplier();

    // Cleared before the resources change, so that no further claim can pay this level again.
    unpaidLevel.reset();
    // With 200 food and a multiplier of 3 the player gets 600; the plain claim gives the 200. The
    // refill is set to its limit, not added to.
    resources->AddResource(ResourceType::food, food * multiplier);
    resources->SetResource(ResourceType::refill, economy->RefillLimitModel().Limit());
    if (earned == ClaimKind::Plain) return;
    vibration->PlayVibration(HapticType::Success);
    audio->PlayBonusSound();
}

void LevelUpWindowController::OnInstagramClicked() {
    // The gems are granted as soon as the link has been opened. `SetAccepted` pays only the first
    // time, so later taps just open the page.
    device->OpenLink(socialReward->Url());
    socialReward->SetAccepted();
}

}  // namespace colony
