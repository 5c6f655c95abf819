/*
 * Splits buying an upgrade into small parts: one answers what it costs and whether a level is
 * left, one takes the sugar, one reports, and the purchase services join these with the army's
 * model. Buttons get commands from the factory; running one calls the matching purchase service
 * with the price stored in it. The parts hold references to one another and own nothing they refer
 * to, so the models and services must outlive them, and the commands too.
 */
#pragma once

#include "battle/command.h"
#include "battle/flow/battle_currency_progress_model.h"
#include "battle/upgrades/player_upgrade_progress_model.h"
#include "services/analytics/analytics_names.h"

namespace services {
class GameAnalytics;
struct UpgradesAnalyticsData;
}  // namespace services

namespace battle {

// The question without the payment, for code that only needs to know whether the price can be met.
class IUpgradeAvailableService {
public:
    virtual ~IUpgradeAvailableService() = default;
    virtual bool IsEnoughCurrency(SuperNumber price) const = 0;
};

class IUpgradePaymentService : public IUpgradeAvailableService {
public:
    /// False, changing nothing, when the sugar does not reach.
    virtual bool RemoveCurrencyForUpgrade(SuperNumber currency) = 0;
};

// Pays from the arena's soft currency. A price of 0 passes the same check as any other, which is
// how free clicks go through the normal purchase.
class UpgradePaymentService final : public IUpgradePaymentService {
public:
    explicit UpgradePaymentService(BattleCurrencyProgressModel& battleCurrencyProgressModel)
        : battleCurrencyProgressModel(battleCurrencyProgressModel) {}

    bool IsEnoughCurrency(SuperNumber price) const override {
        // Reaching the price exactly is enough: 50 buys at 50.
        return battleCurrencyProgressModel.SoftCurrency() >= price;
    }
    bool RemoveCurrencyForUpgrade(SuperNumber currency) override;

private:
    BattleCurrencyProgressModel& battleCurrencyProgressModel;
};

// The two parts are independent: canPurchase says that the maximum is not reached, not that the
// sugar reaches. A maxed upgrade still carries a price.
struct UpgradePriceData {
    SuperNumber price;
    bool canPurchase = false;
};

class IUpgradePriceService {
public:
    virtual ~IUpgradePriceService() = default;
    virtual UpgradePriceData GetAntPrice(int level) const = 0;
    virtual UpgradePriceData GetPowerPrice(int level) const = 0;
    virtual UpgradePriceData GetHealthPrice(int level) const = 0;
};

// Pairs price and permission in one answer. Only the permission depends on the level passed; the
// price is that of the model's present level.
class UpgradePriceService final : public IUpgradePriceService {
public:
    explicit UpgradePriceService(PlayerUpgradePriceModel& model) : model(model) {}

    UpgradePriceData GetAntPrice(int level) const override {
        return {model.GetAntPriceFor(level), model.CanPurchaseAnt(level)};
    }
    UpgradePriceData GetPowerPrice(int level) const override {
        return {model.GetPowerPriceFor(level), model.CanPurchasePower(level)};
    }
    UpgradePriceData GetHealthPrice(int level) const override {
        return {model.GetHealthPriceFor(level), model.CanPurchaseHealth(level)};
    }

private:
    PlayerUpgradePriceModel& model;
};

/// Reports upgrade purchases: the first five levels of each kind one by one, then every fifth, each with the sugar
/// spent on that kind since the report before. The sums are saved between runs.
class UpgradesAnalyticsController {
public:
    // Levels up to and including this one are each reported.
    static constexpr int SendFirstUpgradesCount = 5;
    // Past the first levels, only multiples of this are reported.
    static constexpr int SendEveryUpgrade = 5;

    // Keeps a reference to the counters inside the container, which therefore has to outlive this
    // object.
    UpgradesAnalyticsController(DataContainer& dataContainer, services::GameAnalytics& gameAnalytics,
                                IBattleCurrencyProgress& battleCurrencyProgress);

    // Call it after the level was raised and the price paid. The level has to be the new one,
    // since it alone decides whether a report goes out now or the sum waits.
    void OnUpgrade(SuperNumber coinsMinus, int upgradeLevel, services::BattleModeUpgradeTypes upgradeType);

private:
    services::UpgradesAnalyticsData& data;
    services::GameAnalytics& gameAnalytics;
    // Read only when a report is sent, for the sugar left at that moment.
    IBattleCurrencyProgress& battleCurrencyProgress;
};

/// Buys a level of power or health when the sugar reaches, and reports it. A price of 0 spends a free click.
class UpgradePurchaseService {
public:
    // Takes the payment by its interface, so another way of paying can be put in without touching
    // the purchases.
    UpgradePurchaseService(PlayerUpgradeProgressModel& playerUpgradeProgressModel,
                           IUpgradePaymentService& upgradePaymentService,
                           UpgradesAnalyticsController& upgradesAnalyticsController)
        : playerUpgradeProgressModel(playerUpgradeProgressModel),
          upgradePaymentService(upgradePaymentService),
          upgradesAnalyticsController(upgradesAnalyticsController) {}

    // True once the level is given. False means that the maximum is reached or the sugar falls
    // short, and then nothing is changed or reported.
    bool PurchasePower(SuperNumber price);
    bool PurchaseHealth(SuperNumber price);

private:
    PlayerUpgradeProgressModel& playerUpgradeProgressModel;
    IUpgradePaymentService& upgradePaymentService;
    UpgradesAnalyticsController& upgradesAnalyticsController;
};

/// The same for one more ant.
class AntPurchaseService {
public:
    AntPurchaseService(PlayerUpgradeProgressModel& playerUpgradeProgressModel,
                       IUpgradePaymentService& upgradePaymentService,
                       UpgradesAnalyticsController& upgradesAnalyticsController)
        : playerUpgradeProgressModel(playerUpgradeProgressModel),
          upgradePaymentService(upgradePaymentService),
          upgradesAnalyticsController(upgradesAnalyticsController) {}

    // Refuses for the same reasons as the other purchases, and on success adds a unit to the army
    // besides the level.
    bool PurchaseAnt(SuperNumber price);

private:
    PlayerUpgradeProgressModel& playerUpgradeProgressModel;
    IUpgradePaymentService& upgradePaymentService;
    UpgradesAnalyticsController& upgradesAnalyticsController;
};

/// A purchase at the price of the moment it was made, for a button to run.
template <class Service, bool (Service::*Purchase)(SuperNumber)>
class UpgradePurchaseCommand final : public ICommand {
public:
    // The price is stored and not looked up again, so make a new command once the level, and with
    // it the price, has changed.
    UpgradePurchaseCommand(Service& service, SuperNumber price) : service(service), price(price) {}
    // The result is dropped: a refused purchase changes nothing and tells the button nothing.
    void Execute() override { (service.*Purchase)(price); }

private:
    // Not owned; the service must still exist when the button is pressed.
    Service& service;
    SuperNumber price;
};

using UpgradeAntPurchaseCommand = UpgradePurchaseCommand<AntPurchaseService, &AntPurchaseService::PurchaseAnt>;
using UpgradePowerPurchaseCommand =
    UpgradePurchaseCommand<UpgradePurchaseService, &UpgradePurchaseService::PurchasePower>;
using UpgradeHealthPurchaseCommand =
    UpgradePurchaseCommand<UpgradePurchaseService, &UpgradePurchaseService::PurchaseHealth>;

// Spares buttons from knowing the services: they ask for a command by kind and price and then
// simply run it.
class UpgradePurchaseCommandFactory {
public:
    UpgradePurchaseCommandFactory(UpgradePurchaseService& upgradePurchaseService,
                                  AntPurchaseService& antPurchaseService)
        : upgradePurchaseService(upgradePurchaseService), antPurchaseService(antPurchaseService) {}

    // The caller owns the command. Nothing is checked or paid until it is executed, so creating
    // one in advance costs nothing.
    std::unique_ptr<ICommand> CreatePurchaseAnt(SuperNumber price) {
        return std::make_unique<UpgradeAntPurchaseCommand>(antPurchaseService, price);
    }
    std::unique_ptr<ICommand> CreatePurchasePower(SuperNumber price) {
        return std::make_unique<UpgradePowerPurchaseCommand>(upgradePurchaseService, price);
    }
    // Power and health share one service and differ only in the method bound into the command's
    // type.
    std::unique_ptr<ICommand> CreatePurchaseHealth(SuperNumber price) {
        return std::make_unique<UpgradeHealthPurchaseCommand>(upgradePurchaseService, price);
    }

private:
    UpgradePurchaseService& upgradePurchaseService;
    AntPurchaseService& antPurchaseService;
};

}  // namespace battle
