/*
 * Changes the sugar balance in the save record itself, then fires the update event, so that
 * listeners read the new amount.
 */
#include "battle/flow/battle_currency_progress_model.h"

#include <algorithm>

#include "engine/assets/archive.h"

namespace battle {

void BattleCurrencyProgressData::Describe(Archive& archive) {
    archive.Field("soft_currency", softCurrency);
    archive.Field("soft_currency_multiplier", softCurrencyMultiplier);
}

void BattleCurrencyProgressModel::AddCurrency(SuperNumber add) {
    // A multiplier below 1 counts as 1: adding 10 gives 10 at 0.5 and 20 at 2.
    save->softCurrency += add * SuperNumber(std::max(1.0f, save->softCurrencyMultiplier));
    currencyUpdated();
}

void BattleCurrencyProgressModel::RemoveCurrency(SuperNumber remove) {
    // Taking 30 from 20 leaves zero.
    save->softCurrency = remove > save->softCurrency ? SuperNumber() : save->softCurrency - remove;
    currencyUpdated();
}

void BattleCurrencyProgressModel::SetIncomeMultiplier(float multiplier) {
    save->softCurrencyMultiplier = multiplier;
    currencyUpdated();
}

}  // namespace battle
