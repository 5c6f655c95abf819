/*
 * Carries out upgrade purchases in a fixed order: check the maximum, take the sugar, raise the
 * level, then report. The first two steps can refuse, and until both have passed nothing has
 * changed. The report comes last because it reads the new level and the sugar left after paying.
 */
#include "battle/upgrades/upgrade_purchases.h"

#include "services/analytics/analytics_data.h"
#include "services/analytics/game_analytics.h"

namespace battle {

using services::BattleModeUpgradeTypes;

// A balance equal to the price is enough. Checking first means the balance is touched only when
// the whole price can be taken.
bool UpgradePaymentService::RemoveCurrencyForUpgrade(SuperNumber currency) {
    if (!IsEnoughCurrency(currency)) return false;
    battleCurrencyProgressModel.RemoveCurrency(currency);
    return true;
}

UpgradesAnalyticsController::UpgradesAnalyticsController(DataContainer& dataContainer,
                                                         services::GameAnalytics& gameAnalytics,
                                                         IBattleCurrencyProgress& battleCurrencyProgress)
    : data(dataContainer.GetData<services::UpgradesAnalyticsData>()),
      gameAnalytics(gameAnalytics),
      battleCurrencyProgress(battleCurrencyProgress) {}

void UpgradesAnalyticsController::OnUpgrade(SuperNumber coinsMinus, int upgradeLevel,
                                            BattleModeUpgradeTypes upgradeType) {
    // Each kind of upgrade has its own counters, so spending on one never shows in the report of
    // another.
    services::UpgradeLocalData& counters = data.GetSave(upgradeType);
    ++counters.UpgradesCount;
    counters.MoneyValue += coinsMinus;
    // Levels 1 to 5 are reported, then 10, 15 and so on. At levels 6 to 9 the method ends here and
    // the sum stays, so the report at level 10 carries the price of levels 6 to 10.
    if (upgradeLevel > SendFirstUpgradesCount && upgradeLevel % SendEveryUpgrade != 0) return;
    gameAnalytics.BattleModeUpgrade(counters.MoneyValue.ToLine("0.#"),
                                    battleCurrencyProgress.SoftCurrency().ToLine("0.#"), upgradeLevel, upgradeType);
    // Cleared only after a report; UpgradesCount goes on counting.
    counters.MoneyValue = {};
}

// The price is the caller's and is not compared with the model's: pass the current one, or 0 only
// while a free click waits.
bool UpgradePurchaseService::PurchasePower(SuperNumber price) {
    // At its maximum a level would be paid for and never given.
    if (!playerUpgradeProgressModel.PowerUpgradeAvailable() || !upgradePaymentService.RemoveCurrencyForUpgrade(price))
        return false;
    playerUpgradeProgressModel.IncreasePower();
    // PowerLevel is read after the increase, so the first purchase is reported as level 1.
    upgradesAnalyticsController.OnUpgrade(price, playerUpgradeProgressModel.PowerLevel(),
                                          BattleModeUpgradeTypes::strength);
    return true;
}

bool UpgradePurchaseService::PurchaseHealth(SuperNumber price) {
    // The order within the condition matters: at the maximum the payment is not even tried.
    if (!playerUpgradeProgressModel.HealthUpgradeAvailable() || !upgradePaymentService.RemoveCurrencyForUpgrade(price))
        return false;
    playerUpgradeProgressModel.IncreaseHealth();
    upgradesAnalyticsController.OnUpgrade(price, playerUpgradeProgressModel.HealthLevel(), BattleModeUpgradeTypes::xp);
    return true;
}

bool AntPurchaseService::PurchaseAnt(SuperNumber price) {
    if (!playerUpgradeProgressModel.CountUpgradeAvailable() || !upgradePaymentService.RemoveCurrencyForUpgrade(price))
        return false;
    // Adds the unit along with the level, so one payment gives both.
    playerUpgradeProgressModel.IncreaseAnts();
    upgradesAnalyticsController.OnUpgrade(price, playerUpgradeProgressModel.AntsLevel(), BattleModeUpgradeTypes::ants);
    return true;
}

}  // namespace battle
