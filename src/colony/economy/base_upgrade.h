#pragma once

#include "colony/fwd.h"
#include "core/numbers/super_number.h"
#include "services/remote_config/basic_remote_config.h"

namespace colony {

/// Something that the player levels up for a rising price. Each is a settings object that lives for the whole run and
/// keeps its progress in a save record, one entry for each economy.
class BaseUpgrade : public BasicRemoteConfig {
public:
    /// The price of the next level; zero while it is free.
    SuperNumber Cost() const { return IsFree() ? SuperNumber() : currentCost; }
    /// The price as its button shows it.
    std::string CostUI() const;
    virtual bool IsFree() const = 0;
    /// Makes this many levels free, whatever was free before.
    virtual void SetFree(int clicks) = 0;
    /// Switches to the entry of another economy.
    virtual void LoadData(const std::string& id) = 0;

    void Construct(RemoteConfigSource& source, Localization& texts) {
        localization = &texts;
        BasicRemoteConfig::Construct(source);
    }

    Event<> OnDataChange;
    Event<> OnLevelUp;

protected:
    /// A setting whose remote key is "<prefix>_<name>", with the check of a text if it has one.
    template <class T, class... Check>
    static void Setting(Archive& archive, std::string_view prefix, std::string_view name, T& value, Check... accepts) {
        archive.Remote(name, value, fmt::format("{}_{}", prefix, name), accepts...);
    }
    /// The start of every field list.
    void DescribeCost(Archive& archive, std::string_view prefix);
    /// Takes the base price as it is now; a later remote change counts from the next start.
    void LoadBaseCost() { baseCost = SuperNumber::ConvertToSuperNumber(baseCostValue, baseCostNotation); }

    float costMultiplier = 1;
    SuperNumber baseCost;
    SuperNumber currentCost;

private:
    Localization* localization = nullptr;
    float baseCostValue = 0;
    std::string baseCostNotation;
};

/// A counter of a save record plus one. A damaged record may already hold the largest int.
inline int NextCount(int count) {
    return count == std::numeric_limits<int>::max() ? count : count + 1;
}

/// `factor` to the power `exponent`, for a saved factor that is missing.
inline SuperNumber Accumulated(float factor, int exponent) {
    return std::pow(static_cast<double>(factor), exponent);
}

}  // namespace colony
