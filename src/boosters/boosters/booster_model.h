#pragma once

#include "boosters/boosters/base_booster.h"
#include "boosters/boosters/booster_save_data.h"
#include "core/numbers/super_number.h"

namespace boosters {

/// What the seven boosters with a window share. One is offered by the scheduler, counts down while its button shows
/// it, is accepted in its window for a video or for gems, then either grants something at once or runs for a while,
/// and afterwards cools down. booster_models.h names the seven; each keeps its state per location.
///
/// States, by the entry: cooling down (`Cooldown` > 0) → armed (`OfferDuration` > 0) → offered (selected) → running
/// (timed ones: `Duration` > 0) → cooling down. Every timer stops while the arena is up and while its window is open.
class BoosterModel : public BaseBooster {
public:
    enum class Kind { Timed, Instant };

    explicit BoosterModel(std::string_view prefix, Kind kind) : prefix(prefix), kind(kind) {}

    void Construct(RemoteConfigSource& source, Time& frameTime);

    bool IsAvailable() const override;
    bool IsSelected() const override { return Entry().IsSelected; }
    void SelectBooster() override;
    void ChangeSaveData(const std::string& location) override;
    void Tick() override;

    bool IsTimed() const { return kind == Kind::Timed; }
    /// Its effect is running.
    bool IsActive() const { return Entry().Duration > 0; }
    SuperNumber Cost() const { return costGems; }
    float NoThanksDelay() const { return noThanksDelay; }
    /// The whole time an offer stays up, not what is left of it.
    float OfferDuration() const { return offerDuration; }
    float DurationAds() const { return boostDurationAds; }
    float DurationGems() const { return boostDurationGems; }
    /// What is left of the running effect.
    float Duration() const { return Entry().Duration; }
    int SlotIndex() const { return Entry().SlotIndex; }
    void SetSlotIndex(int index) { Entry().SlotIndex = index; }

    /// After a video (true) or a payment in gems (false).
    void ActivateBooster(bool isForAds);
    /// Declined, or the offer ran out.
    void Reject();
    /// While its window is open.
    void PauseOffer(bool pause) { onPause = pause; }

    Event<> OnBecomeAvailable;
    Event<> OnActivate;
    /// With the seconds left.
    Event<float> OnDurationUpdate;
    Event<float> OnOfferDurationUpdate;

protected:
    /// A setting whose remote key is "<prefix>_<name>", with the check of a text if it has one.
    template <class T, class... Check>
    void Setting(Archive& archive, std::string_view name, T& value, Check... accepts) {
        archive.Remote(name, value, fmt::format("{}_{}", prefix, name), accepts...);
    }
    void DescribeDurations(Archive& archive);
    void DescribeCost(Archive& archive);
    /// The four settings that every booster ends with.
    void DescribeTimers(Archive& archive);

    /// Takes its state from a record and applies the entry that was open last.
    template <class Record>
    void LoadFrom(Record& record) {
        openEntry = [&record](const std::string& id) -> BoosterLocalData& { return record.GetSave(id); };
        entry = &openEntry(record.LastLocationID);
        costGems = SuperNumber::ConvertToSuperNumber(baseCostValue, baseCostNotation);
        ApplyEntry();
    }
    BoosterLocalData& Entry() const { return *entry; }

    /// The test of its own that `IsAvailable` adds.
    virtual bool CanBeOffered() const { return true; }
    /// Whether an offer that is up keeps counting down when `IsAvailable` has become false.
    virtual bool OfferAlwaysRuns() const { return false; }
    /// An instant booster's gift.
    virtual void Grant(bool /*isForAds*/) {}
    /// A timed one's effect begins, lasting `seconds` more.
    virtual void StartEffect(float seconds) { Entry().Duration = seconds; }
    /// Each frame while it runs.
    virtual void WhileRunning(float /*deltaTime*/) {}
    /// Its effect ends, before it is deselected.
    virtual void StopEffect() {}
    /// Whether an entry that is applied arms its offer again.
    virtual bool IsSpent() const { return Entry().Cooldown <= 0 && Entry().OfferDuration <= 0; }
    /// Before an entry is re-armed, and after it was, when it is applied.
    virtual void BeforeApply() {}
    virtual void AfterApply() {}

    /// Outside an offer: more running time, or a run of this length that selects it first if needed.
    void AddRunningTime(float seconds);
    void DeactivateBooster();

    float boostDurationAds = 50;
    float boostDurationGems = 100;
    float offerDuration = 60;
    float acceptCooldown = 60;
    float rejectCooldown = 60;
    float noThanksDelay = 2;
    Time* time = nullptr;

private:
    void ApplyEntry();
    void Start(float seconds);
    void Deselect();

    std::string_view prefix;
    Kind kind;
    float baseCostValue = 0;
    std::string baseCostNotation;
    SuperNumber costGems;
    std::function<BoosterLocalData&(const std::string&)> openEntry;
    BoosterLocalData* entry = nullptr;
    bool onPause = false;
};

}  // namespace boosters
