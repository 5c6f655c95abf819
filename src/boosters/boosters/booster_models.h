#pragma once

#include "boosters/boosters/booster_model.h"

namespace boosters {

/// Taps the food button by itself while it runs.
class AutoClickBoosterModel : public BoosterModel {
public:
    AutoClickBoosterModel() : BoosterModel("AutoClick", Kind::Timed) {}
    void Describe(Archive& archive) override;
    void Load(DataContainer& dataContainer);
    /// The wheel's prize: more running time, or a run of its own.
    void AddDuration(float seconds) { AddRunningTime(seconds); }

    /// One automatic tap.
    Event<> OnAutoClick;

private:
    void StartEffect(float seconds) override;
    void WhileRunning(float deltaTime) override;
    void AfterApply() override { clickTimer = Interval(); }
    float Interval() const { return 1 / std::max(clicksPerSecond, 0.001f); }

    float clicksPerSecond = 1;
    float clickTimer = 0;
};

/// Food sized by the dearest upgrade, offered while enough upgrades are out of reach.
class BonusFoodBoosterModel : public BoosterModel {
public:
    BonusFoodBoosterModel() : BoosterModel("BonusFood", Kind::Instant) {}
    void Describe(Archive& archive) override;
    void Load(DataContainer& dataContainer, GameResourceProvider& resourceProvider, EconomyModelContainer& economy);

    /// Worked out anew at every read.
    SuperNumber FoodForAds() const { return BaseFood() * adsMultiplier; }
    SuperNumber FoodForGems() const { return BaseFood() * gemMultiplier; }

private:
    SuperNumber BaseFood() const;
    bool CanBeOffered() const override;
    bool OfferAlwaysRuns() const override { return true; }
    void Grant(bool isForAds) override;

    float adsMultiplier = 50;
    float gemMultiplier = 100;
    int minUpgradesCount = 0;
    GameResourceProvider* resources = nullptr;
    EconomyModelContainer* economy = nullptr;
};

/// Gems, for a video or a smaller amount for free.
class BonusGemsBoosterModel : public BoosterModel {
public:
    BonusGemsBoosterModel() : BoosterModel("BonusGems", Kind::Instant) {}
    void Describe(Archive& archive) override;
    void Load(DataContainer& dataContainer, GameResourceProvider& resourceProvider);

    SuperNumber GemsForAds() const { return gemsForAds; }
    SuperNumber GemsForFree() const { return gemsForFree; }

private:
    void Grant(bool isForAds) override;

    float gemsForAdsValue = 0;
    std::string gemsForAdsNotation;
    float gemsForFreeValue = 0;
    std::string gemsForFreeNotation;
    SuperNumber gemsForAds;
    SuperNumber gemsForFree;
    GameResourceProvider* resources = nullptr;
};

/// Fills the refill to its cap, offered while it runs low.
class FullRefillBoosterModel : public BoosterModel {
public:
    FullRefillBoosterModel() : BoosterModel("FullRefill", Kind::Instant) {}
    void Describe(Archive& archive) override;
    void Load(DataContainer& dataContainer, GameResourceProvider& resourceProvider, EconomyModelContainer& economy);

private:
    bool CanBeOffered() const override;
    bool OfferAlwaysRuns() const override { return true; }
    void Grant(bool isForAds) override;

    int minRefillPercent = 20;
    GameResourceProvider* resources = nullptr;
    EconomyModelContainer* economy = nullptr;
};

/// Growing ants costs no refill while it runs.
class FreeGrowBoosterModel : public BoosterModel {
public:
    FreeGrowBoosterModel() : BoosterModel("FreeGrow", Kind::Timed) {}
    void Describe(Archive& archive) override;
    void Load(DataContainer& dataContainer, EconomyModelContainer& economy);

private:
    void StartEffect(float seconds) override;
    void StopEffect() override;
    /// Growing is free exactly while this location's run lasts.
    void AfterApply() override;

    EconomyModelContainer* economy = nullptr;
};

/// Ants walk faster while it runs. A speed bought in the shop ends it, and keeps it from being offered.
class AntSpeedBoosterModel : public BoosterModel, public IDisposable {
public:
    AntSpeedBoosterModel() : BoosterModel("AntSpeed", Kind::Timed) {}
    void Describe(Archive& archive) override;
    void Construct(RemoteConfigSource& source, Time& frameTime, AntModel& ants);
    void Load(DataContainer& dataContainer);
    void Dispose() override { listening.Reset(); }

    float SpeedMultiplier() const { return speedMultiplier; }
    /// The shop's speed product: more running time, or a run of its own.
    void AddDuration(float seconds) { AddRunningTime(seconds); }

private:
    bool CanBeOffered() const override;
    void StartEffect(float seconds) override;
    void StopEffect() override;
    void BeforeApply() override;
    void AfterApply() override;
    void PurchaseCheck();

    float speedMultiplier = 2;
    AntModel* antModel = nullptr;
    Subscription listening;
};

/// More food for each piece delivered. Time can be added while it runs, up to a cap.
class AntPowerBoosterModel : public BoosterModel {
public:
    AntPowerBoosterModel() : BoosterModel("AntPowerB", Kind::Timed) {}
    void Describe(Archive& archive) override;
    void Load(DataContainer& dataContainer, EconomyModelContainer& economy);

    float MaxDuration() const { return maxDuration; }
    float PowerMultiplier() const { return powerMultiplier; }

private:
    void StartEffect(float seconds) override;
    void StopEffect() override;
    /// A run that goes on after a restart is no new offer.
    bool IsSpent() const override { return BoosterModel::IsSpent() && Entry().Duration <= 0; }
    void BeforeApply() override;
    void AfterApply() override;

    float maxDuration = 600;
    float powerMultiplier = 2;
    EconomyModelContainer* economy = nullptr;
};

}  // namespace boosters
