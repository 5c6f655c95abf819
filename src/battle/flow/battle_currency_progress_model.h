#pragma once

#include "battle/flow/base_model.h"
#include "colony/screens/common/screen_services.h"
#include "engine/base/event.h"

namespace battle {

/// Sugar: what battles pay and army upgrades cost.
class IBattleCurrencyProgress : public colony::IBattleCurrencyProgress {
public:
    virtual void AddCurrency(SuperNumber add) = 0;
    virtual void RemoveCurrency(SuperNumber remove) = 0;
};

class IBattleCurrencyInfo {
public:
    virtual ~IBattleCurrencyInfo() = default;
    virtual SuperNumber SoftCurrency() const = 0;
    virtual const Event<>& OnCurrencyUpdateEvent() const = 0;
};

struct BattleCurrencyProgressData : SaveableBase {
    SuperNumber softCurrency;
    float softCurrencyMultiplier = 1;

    void InitDefaultData() override {
        softCurrency = {};
        softCurrencyMultiplier = 1;
    }
    void Describe(Archive& archive) override;
};

/// The sugar balance and its income multiplier, shared by the colony's screens, the shop and the arena. One for the
/// project.
class BattleCurrencyProgressModel final : public BaseSaveModel<BattleCurrencyProgressData>,
                                          public IBattleCurrencyProgress,
                                          public IBattleCurrencyInfo {
public:
    void Describe(Archive&) {}

    SuperNumber SoftCurrency() const override { return save->softCurrency; }
    float Multiplier() const { return save->softCurrencyMultiplier; }
    /// Multiplied by the income multiplier, when that is above 1.
    void AddCurrency(SuperNumber add) override;
    /// Never below zero.
    void RemoveCurrency(SuperNumber remove) override;
    void SetIncomeMultiplier(float multiplier);
    void UpdateModel() { OnModelLoad(); }
    const Event<>& OnCurrencyUpdateEvent() const override { return currencyUpdated; }

protected:
    void OnModelLoad() override { softCurrency = save->softCurrency; }

private:
    SuperNumber softCurrency;
    Event<> currencyUpdated;
};

}  // namespace battle
