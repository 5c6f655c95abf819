/*
 * Keeps a timed offer's period, cooldown and purchase state in its saved record. Construct loads
 * that record and must come first, since the other methods read through the record and the clock.
 * SelectBooster then starts a period, Tick reports the time left and closes the period at its end,
 * and ActivateOffer marks the purchase.
 */
#include "shop/offers/offer_models.h"

#include "core/flow/game_clock.h"
#include "core/saves/data_container.h"
#include "core/util/extensions.h"

namespace shop {

namespace {

constexpr double SecondsPerHour = 3600;

}  // namespace

void OfferData::Describe(Archive& archive) {
    archive.Field("IsSelected", IsSelected);
    archive.Field("IsPurchased", IsPurchased);
    archive.Field("IsSale", IsSale);
    archive.Field("SlotIndex", SlotIndex);
    archive.Field("FinishOfferTime", FinishOfferTime);
    archive.Field("FinishCooldownTime", FinishCooldownTime);
}

void StarterPackData::Describe(Archive& archive) {
    archive.Field("IsTutorComplete", IsTutorComplete);
    OfferData::Describe(archive);
}

// A remote name is the prefix, an underscore and the setting's name, or its separate remote name
// where one is given: the sale reads `isEnabled` from "SaleOffer_enabled" and `minLevel` from
// "SaleOffer_minLevel".
void OfferModel::Describe(Archive& archive) {
    BaseBooster::Describe(archive);
    Setting(archive, "isEnabled", isEnabled, "enabled");
    Setting(archive, "minLevel", minLevel);
    Setting(archive, "offerDuration", offerDuration, {}, RemoteRange::Positive());
    Setting(archive, "offerCooldown", offerCooldown);
}

void StarterPackModel::Describe(Archive& archive) {
    OfferModel::Describe(archive);
    Setting(archive, "minAntCount", minAntCount);
    Setting(archive, "offerSaleDuration", offerSaleDuration, "saleDuration", RemoteRange::Positive());
}

OfferData& SaleOfferModel::LoadRecord(DataContainer& dataContainer) {
    return dataContainer.GetData<SaleOfferData>();
}

OfferData& StarterPackModel::LoadRecord(DataContainer& dataContainer) {
    // The same record the base class holds, kept by its own type so that the tutor flag can be
    // reached.
    data = &dataContainer.GetData<StarterPackData>();
    return *data;
}

void OfferModel::Construct(RemoteConfigSource& source, GameClock& gameClock, DataContainer& dataContainer) {
    clock = &gameClock;
    BaseBooster::Construct(source);
    save = &LoadRecord(dataContainer);
    // An unset time marks a new record. With both ends at this moment no period is running, and an
    // enabled offer becomes available as soon as the clock moves on.
    if (save->FinishOfferTime == DateTime()) save->FinishOfferTime = save->FinishCooldownTime = clock->UtcNow();
    SetSavedData();
}

void OfferModel::SetSavedData() {
    isLoaded = true;
    if (save->IsPurchased) return;
    // Clamped first, because a period's full length can depend on `IsSale`, which EndPeriod
    // changes.
    ClampTimes();
    // A period that ended while the game was closed cools down from its end, not from now.
    if (save->IsSelected && !IsActive()) EndPeriod(save->FinishOfferTime);
    save->IsSelected = IsActive();
}

bool OfferModel::IsActive() const {
    return save->FinishOfferTime > clock->UtcNow();
}

bool OfferModel::IsAvailable() const {
    return !save->IsPurchased && isEnabled && save->FinishCooldownTime < clock->UtcNow();
}

void OfferModel::SelectBooster() {
    save->IsSelected = true;
    save->FinishOfferTime = clock->UtcNow().AddSeconds(PeriodHours() * SecondsPerHour);
    OnBecomeAvailable();
}

void OfferModel::ClampTimes() {
    const DateTime now = clock->UtcNow();
    save->FinishOfferTime =
        DateTimeExtensions::ClampWaitEnd(save->FinishOfferTime, now, PeriodHours() * SecondsPerHour);
    save->FinishCooldownTime =
        DateTimeExtensions::ClampWaitEnd(save->FinishCooldownTime, now, offerCooldown * SecondsPerHour);
}

void OfferModel::Tick() {
    if (IsIdle()) return;
    ClampTimes();
    if (IsActive()) {
        OnDurationUpdate(Duration());
        return;
    }
    // Cleared once the end has been handled, so later frames do not start the cooldown again.
    if (!save->IsSelected) return;
    // Seen ending now, it cools down from now; a clock moved forward past its end counts as time that has passed.
    EndPeriod(clock->UtcNow());
    Deselect();
}

// With the default cooldown of 10 hours, a period end of 12:00 gives 22:00. No event is raised
// here: Tick follows with Deselect, loading does not.
void OfferModel::EndPeriod(DateTime periodEnd) {
    save->IsSale = saleOnEnd == SaleOnEnd::Invert ? !save->IsSale : true;
    save->FinishCooldownTime = periodEnd.AddSeconds(offerCooldown * SecondsPerHour);
    save->IsSelected = false;
}

void OfferModel::Deselect() {
    save->IsSelected = false;
    OnTimeOut(*this);
}

void OfferModel::ActivateOffer() {
    save->IsPurchased = true;
    if (!KeepsPlaceWhenBought()) save->IsSelected = false;
    OnActivate();
}

std::string OfferModel::Duration() const {
    return ConvertTime(save->FinishOfferTime - clock->UtcNow());
}

// Drops fractions and takes a negative time as zero: 125.9 gives "02:05" in minutes and seconds,
// 3725 gives "01:02" in hours and minutes.
std::string OfferModel::ConvertTime(double seconds) {
    const auto whole = static_cast<long long>(std::max(0.0, seconds));
    const long long hours = whole / 3600 % 24;
    if (hours <= 0) return fmt::format("{:02}:{:02}", whole / 60 % 60, whole % 60);
    return fmt::format("{:02}:{:02}", hours, whole / 60 % 60);
}

}  // namespace shop
