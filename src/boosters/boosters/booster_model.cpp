/*
 * Drives one booster's saved entry from cooldown through offer and run and back, a frame at a time
 * in `Tick`. Nearly everything reads and writes through `entry`, so `Construct` and a load must
 * come before ticking or activating. Subclasses plug in what the booster does through the virtual
 * hooks, while events tell listeners of each change.
 */
#include "boosters/boosters/booster_model.h"

#include "engine/base/time.h"

namespace boosters {

void BoosterModel::Construct(RemoteConfigSource& source, Time& frameTime) {
    time = &frameTime;
    BaseBooster::Construct(source);
}

void BoosterModel::DescribeDurations(Archive& archive) {
    Setting(archive, "boostDurationAds", boostDurationAds, RemoteRange::Positive());
    Setting(archive, "boostDurationGems", boostDurationGems, RemoteRange::Positive());
}

void BoosterModel::DescribeCost(Archive& archive) {
    Setting(archive, "baseCostValue", baseCostValue);
    Setting(archive, "baseCostNotation", baseCostNotation, SuperNumber::IsKnownNotation);
}

void BoosterModel::DescribeTimers(Archive& archive) {
    Setting(archive, "offerDuration", offerDuration, RemoteRange::Positive());
    Setting(archive, "acceptCooldown", acceptCooldown);
    Setting(archive, "rejectCooldown", rejectCooldown);
    Setting(archive, "noThanksDelay", noThanksDelay);
}

bool BoosterModel::IsAvailable() const {
    // Testing `entry` first lets this be asked before a load; `CanBeOffered` may use models that
    // are set only then.
    return entry && Entry().OfferDuration > 0 && Entry().Cooldown <= 0 && CanBeOffered();
}

void BoosterModel::SelectBooster() {
    Entry().IsSelected = true;
    OnBecomeAvailable();
}

void BoosterModel::ChangeSaveData(const std::string& location) {
    // The address is kept until the next change, so the record must not move its entries
    // meanwhile. The entry left behind stops counting.
    entry = &openEntry(location);
    ApplyEntry();
    OnLocationChange();
}

void BoosterModel::ApplyEntry() {
    onPause = false;
    BeforeApply();
    if (IsSpent()) Entry().OfferDuration = offerDuration;
    isLoaded = true;
    AfterApply();
}

void BoosterModel::Tick() {
    if (IsIdle() || onPause) return;
    const float deltaTime = time->delta;
    BoosterLocalData& state = Entry();
    if (state.Cooldown > 0) {
        state.Cooldown -= deltaTime;
        // With 0.01 s left and a 0.016 s frame, the cooldown ends at -0.006 and the offer is
        // refilled to its full length. It then waits there until the booster is selected.
        if (state.Cooldown <= 0) state.OfferDuration = offerDuration;
    }
    if (!state.IsSelected) return;

    // A run comes before the offer, so an offer armed by a cooldown that ends mid-run does not
    // count down; `DeactivateBooster` clears it.
    if (IsTimed() && state.Duration > 0) {
        state.Duration = std::max(0.f, state.Duration - deltaTime);
        WhileRunning(deltaTime);
        OnDurationUpdate(state.Duration);
        if (state.Duration <= 0) DeactivateBooster();
    } else if (OfferAlwaysRuns() || IsAvailable()) {
        state.OfferDuration = std::max(0.f, state.OfferDuration - deltaTime);
        OnOfferDurationUpdate(state.OfferDuration);
        if (state.OfferDuration <= 0) Reject();
    }
}

void BoosterModel::ActivateBooster(bool isForAds) {
    if (!IsTimed()) {
        Entry().OfferDuration = 0;
        Grant(isForAds);
        OnActivate();
        DeactivateBooster();
        return;
    }
    Start(isForAds ? boostDurationAds : boostDurationGems);
}

void BoosterModel::Start(float seconds) {
    Entry().OfferDuration = 0;
    StartEffect(seconds);
    OnActivate();
}

void BoosterModel::AddRunningTime(float seconds) {
    // Lengthens the run without `StartEffect` or `OnActivate`: 20 s left plus 30 gives 50.
    if (Entry().Duration > 0) {
        Entry().Duration += seconds;
        return;
    }
    // An offer already up keeps its button and slot; selecting it again would take a second slot.
    if (!Entry().IsSelected) SelectBooster();
    Start(seconds);
}

void BoosterModel::DeactivateBooster() {
    StopEffect();
    Entry().Cooldown = acceptCooldown;
    Entry().OfferDuration = 0;
    Entry().Duration = 0;
    Deselect();
}

void BoosterModel::Reject() {
    Entry().Cooldown = rejectCooldown;
    Deselect();
}

void BoosterModel::Deselect() {
    // Cleared before the event, so that listeners asking `IsSelected` already get false.
    Entry().IsSelected = false;
    OnTimeOut(*this);
}

}  // namespace boosters
