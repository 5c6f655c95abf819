/*
 * Pays a reward by finding the mapper of its type, which passes the amount to its wallet currency.
 */
#include "library/quests/currency_mappers.h"

#include "core/profile/base_user_profile_model.h"

namespace library::quests {

void WalletCurrencyMapper::Apply(const RewardData& data) {
    if (_profile.TryUpdateWallet(currency, data.Amount)) return;
    if (refusalLevel == LogLevel::Error) {
        log.Error("{}", refusal);
    } else {
        log.Info("{}", refusal);
    }
}

ICurrencyMapper& CurrencyMappersContainer::Get(const std::string& type) const {
    const auto mapper = _mappers.find(type);
    if (mapper == _mappers.end()) Fail("not found mapper from : {}", type);
    // The map holds plain pointers, so the mappers must outlive the container.
    return *mapper->second;
}

}  // namespace library::quests
