/*
 * Names the fields that each booster's per-location entry passes to the archive, under string keys
 * that match the member names.
 */
#include "boosters/boosters/booster_save_data.h"

namespace boosters {

void BoosterLocalData::DescribeTimed(Archive& archive) {
    archive.Field("IsSelected", IsSelected);
    archive.Field("SlotIndex", SlotIndex);
    archive.Field("Duration", Duration);
    archive.Field("OfferDuration", OfferDuration);
    archive.Field("Cooldown", Cooldown);
}

// Leaves `Duration` out, so an instant booster's entry keeps whatever that member already holds, 0
// in a new entry.
void BoosterLocalData::DescribeInstant(Archive& archive) {
    archive.Field("IsSelected", IsSelected);
    archive.Field("SlotIndex", SlotIndex);
    archive.Field("OfferDuration", OfferDuration);
    archive.Field("Cooldown", Cooldown);
}

void FullRefillLocalData::Describe(Archive& archive) {
    archive.Field("IsSelected", IsSelected);
    archive.Field("SlotIndex", SlotIndex);
    archive.Field("Cooldown", Cooldown);
    archive.Field("OfferDuration", OfferDuration);
}

// Adds the factor to the timed fields, so that it travels with the seconds for which it applies.
void AntSpeedLocalData::Describe(Archive& archive) {
    DescribeTimed(archive);
    archive.Field("Multiplier", Multiplier);
}

// This entry does not derive from `BoosterLocalData`, so it cannot share the lists above.
void FreeUpgradeLocalData::Describe(Archive& archive) {
    archive.Field("IsSelected", IsSelected);
    archive.Field("IsActivated", IsActivated);
    archive.Field("Upgrade", Upgrade);
    archive.Field("OfferDuration", OfferDuration);
    archive.Field("Cooldown", Cooldown);
}

}  // namespace boosters
