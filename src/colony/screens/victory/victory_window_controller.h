#pragma once

#include "colony/screens/victory/victory_window_view.h"
#include "core/windows/base_window_controller.h"

namespace colony {

class ScreenFlow;

struct VictoryWindowModel {};

/// Pays gems for a finished level, sends the ants to the next, and closes once that is loaded.
class VictoryWindowController : public BaseWindowController<VictoryWindowView> {
public:
    VictoryWindowController(ScreenFlow& flow, AntWorldController& world, GameResourceProvider& resources,
                            CustomAdsService& ads, GameRemoteConfig& remoteConfig, GameAnalytics& analytics,
                            VibrationController& vibration);

    /// Ends when the window has closed.
    Task<> ShowWindow() override;

private:
    /// Opens the window, and gives the gems that the player's choice has earned.
    Task<SuperNumber> OfferBonus();

    ScreenFlow* flow = nullptr;
    AntWorldController* world = nullptr;
    GameResourceProvider* resources = nullptr;
    CustomAdsService* ads = nullptr;
    GameRemoteConfig* remoteConfig = nullptr;
    GameAnalytics* analytics = nullptr;
    VibrationController* vibration = nullptr;
    BusyFlag running;
};

}  // namespace colony
