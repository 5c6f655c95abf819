#pragma once

#include "colony/economy/base_upgrade.h"

namespace colony {

/// What the save entries of the four upgrades share. The factors are products of the steps bought and are never worked
/// out again, so a remote change of a growth factor affects later steps only.
struct UpgradeLocalData {
    int Level = 0;
    int FreeClicks = 0;
    /// Zero while they have not been filled in.
    SuperNumber CostMultiplier;
    SuperNumber ValueMultiplier;

protected:
    void DescribeFactors(Archive& archive, std::string_view valueName) {
        archive.Field("CostMultiplier", CostMultiplier);
        archive.Field(valueName, ValueMultiplier);
    }
};

/// One of the four upgrades bought with food: each level multiplies its price and its value. level_upgrades.h names
/// them.
class LevelUpgrade : public BaseUpgrade {
public:
    void Describe(Archive& archive) override;

    int Level() const { return data->Level; }
    bool IsFree() const override { return data->FreeClicks > 0; }
    void SetFree(int clicks) override;
    void LoadData(const std::string& id) override;
    /// The caller has checked `Cost` and pays it.
    void LevelUp();
    void SetLevel(int index);
    void UpdateSaveData();

protected:
    /// With "TapFood" and "Food", the settings are "baseFoodValue", "baseFoodNotation" and "foodMultiplier", and their
    /// remote keys begin with "TapFood_".
    LevelUpgrade(std::string_view remotePrefix, std::string_view valueName)
        : remotePrefix(remotePrefix), valueName(valueName) {}

    /// Takes its progress from a `LocationSaveData`, beginning with the entry that was open last.
    template <class Record>
    void LoadFrom(Record& record) {
        openEntry = [&record](const std::string& id) -> UpgradeLocalData& { return record.GetSave(id); };
        Begin(record.LastLocationID);
    }
    virtual SuperNumber WithExtraFactors(SuperNumber value) const { return value; }
    /// Sets an extra factor, which is at least 1.
    void SetFactor(float& factor, float multiplier);

    UpgradeLocalData* data = nullptr;
    SuperNumber currentValue;
    SuperNumber nextValue;

private:
    void Begin(const std::string& id);
    void Open(const std::string& id);

    std::string_view remotePrefix;
    std::string_view valueName;
    float baseValueMantissa = 0;
    std::string baseValueNotation;
    float valueMultiplier = 1;
    SuperNumber baseValue;
    std::function<UpgradeLocalData&(const std::string&)> openEntry;
};

}  // namespace colony
