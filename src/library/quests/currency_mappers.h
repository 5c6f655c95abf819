#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/profile/profile_records.h"
#include "library/quests/quest_config.h"

namespace library::quests {

/// Pays one kind of reward.
class ICurrencyMapper {
public:
    virtual ~ICurrencyMapper() = default;
    virtual void Apply(const RewardData& data) = 0;
};

/// Pays a reward into one wallet currency of the profile. A refused update is logged and otherwise ignored.
class WalletCurrencyMapper : public ICurrencyMapper {
public:
    void Apply(const RewardData& data) override;

protected:
    WalletCurrencyMapper(BaseUserProfileModel& profile, Log& log, std::string currency, LogLevel refusalLevel,
                         std::string refusal)
        : _profile(profile),
          log(log),
          currency(std::move(currency)),
          refusalLevel(refusalLevel),
          refusal(std::move(refusal)) {}

private:
    BaseUserProfileModel& _profile;
    Log& log;
    std::string currency;
    LogLevel refusalLevel;
    std::string refusal;
};

/// Rewards of the type "coins".
class GoldCurrencyMapper : public WalletCurrencyMapper {
public:
    GoldCurrencyMapper(BaseUserProfileModel& profile, Log& log)
        : WalletCurrencyMapper(profile, log, Currencies::COINS, LogLevel::Info, "Can't added coins") {}
};

/// Rewards of the type "keys".
class KeysCurrencyMapper : public WalletCurrencyMapper {
public:
    KeysCurrencyMapper(BaseUserProfileModel& profile, Log& log)
        : WalletCurrencyMapper(profile, log, Currencies::KEYS, LogLevel::Error, "Can't added keys") {}
};

/// The mapper of each reward type.
class CurrencyMappersContainer {
public:
    CurrencyMappersContainer(KeysCurrencyMapper& keys, GoldCurrencyMapper& gold)
        : _mappers{{Currencies::COINS, &gold}, {Currencies::KEYS, &keys}} {}

    /// Throws "not found mapper from : " and the type if none pays it.
    ICurrencyMapper& Get(const std::string& type) const;

private:
    std::map<std::string, ICurrencyMapper*, std::less<>> _mappers;
};

/// Pays rewards through their mappers.
class CurrencyContentMapper {
public:
    explicit CurrencyContentMapper(CurrencyMappersContainer& container) : _container(container) {}

    /// Throws, paying nothing, if the type has no mapper. A claim asks this before it marks itself taken.
    ICurrencyMapper& MapperOf(const RewardData& reward) const { return _container.Get(reward.Type); }
    void ApplyContent(const RewardData& reward) const { MapperOf(reward).Apply(reward); }
    void ApplyContent(const std::vector<RewardData>& rewards) const {
        for (const RewardData& reward : rewards) ApplyContent(reward);
    }

private:
    const CurrencyMappersContainer& _container;
};

}  // namespace library::quests
