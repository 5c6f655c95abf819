#pragma once

#include "battle/fwd.h"
#include "colony/screens/common/choices.h"
#include "core/numbers/super_number.h"
#include "core/windows/base_window_controller.h"

namespace colony {
class BattleWelcomeBackController;
class ClaimButtonsView;
class ScreenFlow;
}  // namespace colony

namespace battle {

class BattleCurrencyProgressModel;
class PlayerUpgradeProgressModel;

/// The time away, the sugar it pays, and the three ways to take it.
class BattleWelcomeBackWindowView : public BaseAnimatedWindowView {
public:
    colony::ClaimButtonsView& Claim() const { return *claim; }
    void SetAwayTimeData(double time);
    /// `isBought` hides the offer of more time.
    void SetOfferData(int gemBonus, int adsBonus, SuperNumber cost, SuperNumber sugar, bool isBought);

protected:
    void OnLoad() override;

private:
    colony::ClaimButtonsView* claim = nullptr;
    Text* awayText = nullptr;
    Text* sugarReward = nullptr;
    Node* offer = nullptr;
};

/// Pays the sugar of the time away from the arena: the more, the dearer the army's upgrades. Exactly one claim pays
/// for each showing, and restarts the offline clock.
class BattleWelcomeBackWindowController final : public BaseWindowController<BattleWelcomeBackWindowView> {
public:
    BattleWelcomeBackWindowController(EconomyModelContainer& economy, PlayerUpgradeProgressModel& upgradesModel,
                                      colony::ScreenFlow& flow, colony::BattleWelcomeBackController& trigger,
                                      GameAnalytics& analytics, BattleCurrencyProgressModel& battleCurrency);

    Task<> ShowWindow() override;

protected:
    void DoInitialize() override;

private:
    void Calculate();
    Task<> Claim(colony::ClaimKind chosen);

    EconomyModelContainer* economy = nullptr;
    PlayerUpgradeProgressModel* upgradesModel = nullptr;
    colony::ScreenFlow* flow = nullptr;
    colony::BattleWelcomeBackController* trigger = nullptr;
    GameAnalytics* analytics = nullptr;
    BattleCurrencyProgressModel* battleCurrency = nullptr;
    BusyFlag paying;
    /// A claim has paid in this showing.
    bool isActivated = false;
    SuperNumber addedSugar;
};

}  // namespace battle
