#pragma once

#include "colony/screens/common/screen_services.h"
#include "colony/screens/level_up/level_up_window_view.h"
#include "core/windows/base_window_controller.h"

namespace colony {

class RateUsController;
class ScreenFlow;

/// Rewards a new colony level with food and a full refill, and on some levels asks for a review.
class LevelUpWindowController : public BaseWindowController<LevelUpWindowView> {
public:
    LevelUpWindowController(ScreenFlow& flow, EconomyModelContainer& economy, GameResourceProvider& resources,
                            CustomAdsService& ads, GameAnalytics& analytics, RateUsController& rateUs,
                            VibrationController& vibration, GameAudioController& audio, IDevice& device,
                            Lazy<ISocialReward> social);

    Task<> ShowWindow() override;

protected:
    void DoInitialize() override;

private:
    Task<> Claim(ClaimKind chosen);
    void ApplyReward(ClaimKind earned);
    void OnInstagramClicked();

    ScreenFlow* flow = nullptr;
    EconomyModelContainer* economy = nullptr;
    GameResourceProvider* resources = nullptr;
    CustomAdsService* ads = nullptr;
    GameAnalytics* analytics = nullptr;
    RateUsController* rateUs = nullptr;
    VibrationController* vibration = nullptr;
    GameAudioController* audio = nullptr;
    IDevice* device = nullptr;
    Lazy<ISocialReward> socialReward;

    /// The plain reward, and the level that it is for until it has been paid.
    SuperNumber food;
    std::optional<int> unpaidLevel;
    BusyFlag paying;
};

}  // namespace colony
