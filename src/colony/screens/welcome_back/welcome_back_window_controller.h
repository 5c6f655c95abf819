#pragma once

#include "colony/screens/welcome_back/welcome_back_window_view.h"
#include "core/windows/base_window_controller.h"

namespace colony {

class ScreenFlow;
class WelcomeBackController;

/// Pays the food that the ants would have gathered while the player was away, and the refill.
class WelcomeBackWindowController : public BaseWindowController<WelcomeBackWindowView> {
public:
    WelcomeBackWindowController(ScreenFlow& flow, WelcomeBackController& trigger, EconomyModelContainer& economy,
                                GameResourceProvider& resources, GameAnalytics& analytics,
                                GameRemoteConfig& remoteConfig, PopUpCallbacks& popUpCallbacks);

    Task<> ShowWindow() override;

protected:
    void DoInitialize() override;

private:
    void Calculate();
    Task<> Claim(ClaimKind chosen);
    void ApplyReward(ClaimKind earned);
    Task<> CloseAndReport();

    ScreenFlow* flow = nullptr;
    WelcomeBackController* trigger = nullptr;
    EconomyModelContainer* economy = nullptr;
    GameResourceProvider* resources = nullptr;
    GameAnalytics* analytics = nullptr;
    GameRemoteConfig* remoteConfig = nullptr;
    PopUpCallbacks* popUpCallbacks = nullptr;

    /// The seconds on offer; zero once they have been paid for.
    float offline = 0;
    SuperNumber addedFood;
    SuperNumber addedRefill;
    BusyFlag paying;
};

}  // namespace colony
