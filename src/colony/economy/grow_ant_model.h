#pragma once

#include "colony/economy/base_upgrade.h"
#include "colony/resources/location_save_data.h"

namespace colony {

struct AntGrowLocalData {
    bool IsFree = false;
    /// All taps made, and those towards the ant in progress.
    int Level = 0;
    int Parts = 0;
    int Ants = 0;
    /// Running products for the price, the pause and the taps an ant needs. Zero while they have not been filled in.
    SuperNumber CostMultiplier;
    float ClickMultiplier = 0;
    float StageMultiplier = 0;

    void Describe(Archive& archive);
};

struct AntGrowSaveData : LocationSaveData<AntGrowLocalData> {};

/// Growing ants: a run of taps, each paid with refill, completes one and raises `OnLevelUp`. Every tap makes the next
/// dearer and the pause before it longer; every ant makes the next need more taps.
class GrowAntModel : public BaseUpgrade {
public:
    void Describe(Archive& archive) override;
    void Load(DataContainer& dataContainer);
    void LoadData(const std::string& id) override;

    int AntCount() const { return data->Ants; }
    /// Seconds that the button waits after a tap.
    float ClickCooldown() const { return currentCooldown; }
    /// The percentage of an ant that one tap adds.
    float Fill() const { return 100.f / static_cast<float>(std::max(1, totalPartCount)); }
    /// How much of the next ant is done, from 0 to 1.
    float Progress() const { return static_cast<float>(data->Parts) / static_cast<float>(std::max(1, totalPartCount)); }

    bool IsFree() const override { return data->IsFree; }
    void SetFree(bool isFree);
    /// It has no count of free levels.
    void SetFree(int) override {}

    /// One tap. The caller has checked `Cost` and pays it.
    void LevelUp();
    void SetLevel(int index);
    void UpdateSaveData();

private:
    void Open(const std::string& id);

    int baseStageCount = 1;
    float stageMultiplier = 1;
    float clickCooldown = 0;
    float cooldownMultiplier = 1;
    int maxCount = 1;
    float maxCooldown = 0;

    AntGrowSaveData* saveContainer = nullptr;
    AntGrowLocalData* data = nullptr;
    float currentCooldown = 0;
    int totalPartCount = 0;
};

}  // namespace colony
