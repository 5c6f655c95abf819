#pragma once

#include "colony/fwd.h"
#include "core/numbers/super_number.h"
#include "core/saves/saveable_base.h"

namespace colony {

/// Seconds of paid time away that the shop has granted.
struct ExtraTimeData : SaveableBase {
    float ExtraTime = 0;

    void Describe(Archive& archive) override { archive.Field("ExtraTime", ExtraTime); }
};

struct WelcomeBackData : ExtraTimeData {};
struct BattleWelcomeBackData : ExtraTimeData {};

/// What time away pays, as far as the colony and the battle agree. The economy container owns one for each.
class OfflineIncomeModel {
public:
    SuperNumber Cost() const { return costGems; }
    float AdsMultiplier() const { return adsMultiplier; }
    float GemMultiplier() const { return gemMultiplier; }
    /// These are all in seconds. No more than `MaxTime` is paid for.
    float MaxTime() const { return maxHours * 3600 + save->ExtraTime; }
    float MinOfflineTime() const { return minOfflineTime; }
    float Delay() const { return appearDelay; }
    float NoThanksDelay() const { return noThanksDelay; }

    bool HasExtraTime() const { return save->ExtraTime > 0; }
    void AddMaxTime(float seconds) { save->ExtraTime += seconds; }

protected:
    void Describe(Archive& archive);

    ExtraTimeData* save = nullptr;

private:
    SuperNumber costGems;
    float adsMultiplier = 1;
    float gemMultiplier = 1;
    float maxHours = 0;
    float minOfflineTime = 0;
    float appearDelay = 0;
    float noThanksDelay = 0;
};

class WelcomeBackModel : public OfflineIncomeModel {
public:
    void Describe(Archive& archive);
    void Load(DataContainer& dataContainer);

    /// Seconds that an ant is taken to need for one piece while the player is away.
    float LoweringCoef() const { return averageCollectTime * loweringCoef; }

private:
    float loweringCoef = 1;
    float averageCollectTime = 10;
};

class BattleWelcomeBackModel : public OfflineIncomeModel {
public:
    void Describe(Archive& archive);
    void Load(DataContainer& dataContainer);

    float Multiplier() const { return loweringMultiplier; }

private:
    float loweringMultiplier = 1;
};

}  // namespace colony
