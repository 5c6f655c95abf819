#pragma once

#include "boosters/boosters/base_booster.h"
#include "colony/economy/economy_models.h"
#include "core/numbers/super_number.h"
#include "core/saves/saveable_base.h"

namespace boosters {

class WheelPrizeDatabase;

/// The player's spins and the timer of the free one.
struct WheelSaveData : SaveableBase {
    bool IsSelected = false;
    bool IsFreeCooldown = false;
    /// -1 until a new player's spins have been given.
    int Spins = -1;
    bool IsTutorComplete = false;
    /// In UTC.
    DateTime FinishCooldownTime;

    void Describe(Archive& archive) override;
};

/// The wheel's settings, spins and free-spin timer. The scheduler never offers it. The timer runs on the wall clock,
/// so it also passes while the game is closed. One for the colony's scene, whose economy holds it and loads its save.
class WheelWindowModel : public BaseBooster, public colony::IWheelModel {
public:
    void Describe(Archive& archive) override;
    void Construct(RemoteConfigSource& source, GameClock& gameClock, WheelPrizeDatabase& prizes);
    void Load(DataContainer& dataContainer) override;
    void Tick() override;

    void SpendSpin();
    void AddSpins(int spins);
    float Spins() const { return static_cast<float>(save->Spins); }
    /// What is left of the free-spin timer: "02:05" for hours and minutes, "04:30" for minutes and seconds.
    std::string Cooldown() const;
    static std::string ConvertTime(double seconds);
    bool IsOnCooldown() const { return save->IsFreeCooldown; }
    bool IsTutorComplete() const { return save->IsTutorComplete; }
    void CompleteTutor() { save->IsTutorComplete = true; }

    bool IsEnabled() const { return isEnabled; }
    int MinAntCount() const { return minAntCount; }
    int AdsMultiplier() const { return adsMultiplier; }
    int GemMultiplier() const { return gemMultiplier; }
    SuperNumber SpinCost() const { return gemSpinCost; }
    SuperNumber MultiplierCost() const { return gemMultiplierCost; }
    float NoThanksDelay() const { return noThanksDelay; }
    float ResultNoThanksDelay() const { return resultNoThanksDelay; }
    WheelPrizeDatabase& Prizes() const { return *prizeDatabase; }

    bool IsAvailable() const override { return false; }
    bool IsSelected() const override { return save && save->IsSelected; }
    void SelectBooster() override;
    void ChangeSaveData(const std::string& /*location*/) override {}

    Event<> OnBecomeAvailable;
    /// After every change of the spins or the timer.
    Event<> OnModelUpdate;
    /// With the text of the time left.
    Event<const std::string&> OnCooldownUpdate;

private:
    bool isEnabled = true;
    int minAntCount = 0;
    float freeSpinCooldown = 0;
    int defaultFreeSpins = 0;
    int adsMultiplier = 1;
    int gemMultiplier = 1;
    float gemSpinCostValue = 0;
    std::string gemSpinCostNotation;
    float gemMultiplierCostValue = 0;
    std::string gemMultiplierCostNotation;
    float noThanksDelay = 0;
    float resultNoThanksDelay = 0;

    GameClock* clock = nullptr;
    WheelPrizeDatabase* prizeDatabase = nullptr;
    SuperNumber gemSpinCost;
    SuperNumber gemMultiplierCost;
    WheelSaveData* save = nullptr;
};

}  // namespace boosters
