/*
 * Offers sugar for the time spent away from the battle, to be taken as it is or multiplied for a
 * video or gems. Calculate turns the time away into an amount, keeps it in addedSugar and shows
 * it; Claim later pays from that same field. The amount may be refreshed while the window is open,
 * but the away handler leaves it alone once a claim has begun. A paid claim resets the away timer,
 * so the next offer starts counting anew.
 */
#include "battle/screens/welcome_back/battle_welcome_back_window.h"

#include "battle/flow/battle_currency_progress_model.h"
#include "battle/upgrades/player_upgrade_progress_model.h"
#include "colony/economy/economy_model_container.h"
#include "colony/screens/common/claim_buttons_view.h"
#include "colony/screens/common/screen_flow.h"
#include "colony/screens/welcome_back/welcome_back_controller.h"
#include "colony/screens/welcome_back/welcome_back_window_view.h"
#include "engine/ui/graphics/text.h"
#include "services/ads/placements.h"
#include "services/analytics/game_analytics.h"

namespace battle {

using colony::ClaimKind;

void BattleWelcomeBackWindowView::OnLoad() {
    claim = Find<colony::ClaimButtonsView>("claim");
    awayText = Find<Text>("awayText");
    sugarReward = Find<Text>("sugarReward");
    offer = Find("offer");
}

void BattleWelcomeBackWindowView::SetAwayTimeData(double time) {
    awayText->SetParameter("v", colony::FormatAwayTime(time));
}

void BattleWelcomeBackWindowView::SetOfferData(int gemBonus, int adsBonus, SuperNumber cost, SuperNumber sugar,
                                               bool isBought) {
    claim->SetButtonData(gemBonus, adsBonus, cost);
    // This is the amount of the plain claim; the bonuses appear on the buttons alone.
    sugarReward->SetParameter("v", sugar.ToLine());
    offer->SetActive(!isBought);
}

BattleWelcomeBackWindowController::BattleWelcomeBackWindowController(
    EconomyModelContainer& economy, PlayerUpgradeProgressModel& upgradesModel, colony::ScreenFlow& flow,
    colony::BattleWelcomeBackController& trigger, GameAnalytics& analytics, BattleCurrencyProgressModel& battleCurrency)
    : economy(&economy),
      upgradesModel(&upgradesModel),
      flow(&flow),
      trigger(&trigger),
      analytics(&analytics),
      battleCurrency(&battleCurrency) {}

void BattleWelcomeBackWindowController::DoInitialize() {
    subscriptions += View().Claim().OnClaim.Subscribe([this](ClaimKind chosen) { tasks.Run(Claim(chosen)); });
    // Time away from the open window adds to its offer, as the colony's does; the claim then pays for all of it.
    subscriptions += trigger->OnAwayAgain.Subscribe([this] {
        // Claim reads addedSugar after its payment, so this handler must not change the sum while
        // one is under way or done.
        if (!isActivated && !paying.IsBusy()) Calculate();
    });
}

Task<> BattleWelcomeBackWindowController::ShowWindow() {
    // Back from the mini-shop, the offer stands, with any time away meanwhile.
    const bool isBackFromMiniShop = paying.IsBusy();
    // Runs on a return as well, while Claim still waits, so the claim pays the refreshed amount
    // now on show.
    Calculate();
    if (!isBackFromMiniShop) {
        isActivated = false;
        View().Claim().DelayPlainClaim(economy->BattleWelcomeBackModel().NoThanksDelay());
        analytics->PopUp(PopUpStates::show, Placements::BattleModeWelcomeBack);
    }
    co_await BaseWindowController::ShowWindow();
}

void BattleWelcomeBackWindowController::Calculate() {
    const colony::BattleWelcomeBackModel& model = economy->BattleWelcomeBackModel();
    // A clock set back pays nothing.
    const float away = std::clamp(trigger->SecondsAway(), 0.f, model.MaxTime());
    // The dearest upgrade's price is earned once for every Multiplier() seconds away. With a price
    // of 600 and a Multiplier() of 300, 120 seconds give 600 * 120 / 300 = 240 sugar; time beyond
    // MaxTime() adds nothing.
    addedSugar = upgradesModel->HighestPrice() * away / model.Multiplier();
    View().SetAwayTimeData(away);
    // The factors become whole percentages, with any fraction cut off: 1.5 shows as 150. The offer
    // is hidden when HasExtraTime() is true.
    View().SetOfferData(static_cast<int>(model.GemMultiplier() * 100), static_cast<int>(model.AdsMultiplier() * 100),
                        model.Cost(), addedSugar, model.HasExtraTime());
}

Task<> BattleWelcomeBackWindowController::Claim(ClaimKind chosen) {
    const auto claim = paying.TryEnter();  // A second tap must not pay twice.
    if (!claim || isActivated) co_return;
    const colony::BattleWelcomeBackModel& model = economy->BattleWelcomeBackModel();
    // The plain claim goes through here too, and an empty result leaves the offer open for another
    // try.
    const auto earned = co_await flow->PayForClaim(chosen, Placements::BattleModeWelcomeBack, model.Cost());
    if (!earned) co_return;
    // Set before the sugar is added, so that no later tap or away event touches a paid offer.
    isActivated = true;

    // Goes by what was earned, so Plain keeps the factor 1. With 240 sugar and an AdsMultiplier()
    // of 2, a video pays 480.
    float multiplier = 1;
    if (*earned == ClaimKind::Video) multiplier = model.AdsMultiplier();
    if (*earned == ClaimKind::Gems) multiplier = model.GemMultiplier();
    battleCurrency->AddCurrency(addedSugar * multiplier);
    // Reached by paid claims only; without it, the time just paid for would count towards the next
    // offer.
    trigger->ResetTimer();
    co_await Close();
    if (chosen == ClaimKind::Plain) analytics->PopUp(PopUpStates::skip, Placements::BattleModeWelcomeBack);
}

}  // namespace battle
