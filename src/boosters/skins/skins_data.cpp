/*
 * Saves the progress of each skin and the times of the draws for videos, and answers questions
 * about both. SaveAdsTime trims the list as it appends, so that GetSavedAdsTime can compare its
 * length with the capacity.
 */
#include "boosters/skins/skins_data.h"

#include "core/util/extensions.h"

namespace boosters {

void SkinProgress::Describe(Archive& archive) {
    archive.Field("IsUnlocked", IsUnlocked);
    archive.Field("IsUnlockedTemporary", IsUnlockedTemporary);
    archive.Field("CardsForAds", CardsForAds);
    archive.Field("CardsForGems", CardsForGems);
}

void SkinsData::InitDefaultData() {
    for (const AntSkin skin : EnumValues<AntSkin>()) SkinsProgress[skin] = {.IsUnlocked = skin == AntSkin::Default};
}

void SkinsData::Describe(Archive& archive) {
    archive.Field("SkinsProgress", SkinsProgress);
    archive.Field("SelectedSkin", SelectedSkin);
    archive.Field("TimerTime", TimerTime);
    archive.Field("AdsSavedTime", AdsSavedTime);
}

void SkinsData::ClampTimes(DateTime now) {
    if (TimerTime) TimerTime = DateTimeExtensions::ClampWaitStartTicks(*TimerTime, now);
    // Order matters here, as the last element is taken for the newest.
    for (std::int64_t& time : AdsSavedTime) time = DateTimeExtensions::ClampWaitStartTicks(time, now);
}

void SkinsData::SaveAdsTime(std::int64_t time, int capacity) {
    AdsSavedTime.push_back(time);
    // More than one is over when the capacity has been lowered remotely.
    const auto surplus = std::ssize(AdsSavedTime) - std::max(capacity, 0);
    // With 5 times and a capacity of 3 the surplus is 2, and the two oldest go. A capacity of zero
    // or less empties the list.
    if (surplus > 0) AdsSavedTime.erase(AdsSavedTime.begin(), AdsSavedTime.begin() + surplus);
}

std::int64_t SkinsData::GetSavedAdsTime(int capacity) const {
    // With a capacity of 3, two times give 0 and three give the last one.
    return capacity > 0 && std::ssize(AdsSavedTime) == capacity ? AdsSavedTime.back() : 0;
}

bool SkinsData::HasLockedFreeSkins(std::span<const AntSkin> paidSkins) const {
    return std::any_of(SkinsProgress.begin(), SkinsProgress.end(), [&](const auto& entry) {
        const auto& [skin, progress] = entry;
        // A save may hold a value that the enum does not name; such a skin does not count as one
        // left to unlock.
        const bool isKnown = !EnumName(skin).empty();
        return isKnown && progress.IsLocked() && std::find(paidSkins.begin(), paidSkins.end(), skin) == paidSkins.end();
    });
}

}  // namespace boosters
