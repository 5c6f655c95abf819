#pragma once

#include "core/numbers/super_number.h"
#include "core/saves/saveable_base.h"
#include "services/analytics/analytics_names.h"

namespace services {

/// Whole milliseconds since 1970.
inline std::int64_t NowUnixWithMillis(DateTime time) {
    return std::llround(time.UnixSeconds() * 1e6) / 1000;
}

/// When the game was installed, and which of the events that are sent only once have been raised.
struct AnalyticsData : SaveableBase {
    std::int64_t InstallTime = 0;
    DateTime InstallDateTime;
    bool IsInstallTracked = false;
    bool IsInstallAsoTracked = false;
    bool IsFirstDayTracked = false;
    bool IsIdfaShown = false;

    /// Does nothing to a record that has its install time.
    void StampInstall(DateTime utcNow) {
        if (InstallDateTime != DateTime()) return;
        InstallDateTime = utcNow;
        InstallTime = NowUnixWithMillis(utcNow);
    }

    void Describe(Archive& archive) override {
        archive.Field("installTime", InstallTime);
        archive.Field("installDateTime", InstallDateTime);
        archive.Field("isInstallTracked", IsInstallTracked);
        archive.Field("isInstallAsoTracked", IsInstallAsoTracked);
        archive.Field("isFirstDayTracked", IsFirstDayTracked);
        archive.Field("isIdfaTracked", IsIdfaShown);
    }
};

/// What the milestones count, since installation.
struct UaAnalyticsData : SaveableBase {
    int AdsCount = 0;
    int SessionCount = 0;
    /// The local day of the month.
    int LastSessionDay = 0;
    int ColonyTotalLevel = 0;

    void Describe(Archive& archive) override {
        archive.Field("AdsCount", AdsCount);
        archive.Field("SessionCount", SessionCount);
        archive.Field("LastSessionDay", LastSessionDay);
        archive.Field("ColonyTotalLevel", ColonyTotalLevel);
    }
};

struct UpgradeLocalData {
    /// Sugar spent since the last report.
    SuperNumber MoneyValue;
    int UpgradesCount = 0;

    void Describe(Archive& archive) {
        archive.Field("money_value", MoneyValue);
        archive.Field("UpgradesCount", UpgradesCount);
    }
};

/// Where the battle adds up its upgrade purchases between two reports.
struct UpgradesAnalyticsData : SaveableBase {
    OrderedMap<BattleModeUpgradeTypes, UpgradeLocalData> UpgradesSaves;

    UpgradeLocalData& GetSave(BattleModeUpgradeTypes upgrade) { return UpgradesSaves[upgrade]; }
    void Describe(Archive& archive) override { archive.Field("UpgradesSaves", UpgradesSaves); }
};

}  // namespace services
