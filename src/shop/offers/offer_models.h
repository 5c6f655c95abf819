#pragma once

#include "boosters/boosters/base_booster.h"
#include "core/saves/saveable_base.h"
#include "shop/popups/close_signal.h"

namespace shop {

/// The state of one timed offer. Times are in UTC, so an offer runs on while the game is closed.
struct OfferData : SaveableBase {
    /// Shown now, in a slot of the main screen.
    bool IsSelected = false;
    /// Bought: it never comes again.
    bool IsPurchased = false;
    /// The discounted presentation.
    bool IsSale = false;
    int SlotIndex = 0;
    /// End of the current or last period, and the earliest time it may be selected again. A new record holds the
    /// moment it was first loaded in both.
    DateTime FinishOfferTime;
    DateTime FinishCooldownTime;

    void Describe(Archive& archive) override;
};

struct SaleOfferData : OfferData {};

struct StarterPackData : OfferData {
    /// The window has opened by itself once.
    bool IsTutorComplete = false;

    void Describe(Archive& archive) override;
};

/// What the two timed offers share: the scheduler selects one, it is shown for a number of hours, then cools down for
/// some hours before it may be selected again, until it is bought. `Tick` does nothing before its save is applied or
/// while paused. The sale offer and the starter pack differ only in their settings and in how a period's end changes
/// `IsSale`. Both live for the whole run.
class OfferModel : public BaseBooster {
public:
    void Describe(Archive& archive) override;
    void Construct(RemoteConfigSource& source, GameClock& gameClock, DataContainer& dataContainer);

    bool IsAvailable() const override;
    bool IsSelected() const override { return save->IsSelected; }
    void SelectBooster() override;
    void ChangeSaveData(const std::string& /*location*/) override {}
    void Tick() override;

    int MinLevel() const { return minLevel; }
    bool IsEnabled() const { return isEnabled; }
    bool IsPurchased() const { return save->IsPurchased; }
    /// Its period has not ended.
    bool IsActive() const;
    bool IsSale() const { return save->IsSale; }
    /// What is left of the period: "mm:ss" under an hour, else "HH:mm".
    std::string Duration() const;
    static std::string ConvertTime(double seconds);
    OfferData& Save() const { return *save; }

    /// Bought.
    void ActivateOffer();
    void Deselect();

    Event<> OnActivate;
    Event<> OnBecomeAvailable;
    /// Every frame of a period, with the time left.
    Event<const std::string&> OnDurationUpdate;

protected:
    enum class SaleOnEnd { Invert, Keep };

    OfferModel(std::string_view prefix, SaleOnEnd saleOnEnd) : prefix(prefix), saleOnEnd(saleOnEnd) {}

    virtual OfferData& LoadRecord(DataContainer& dataContainer) = 0;
    virtual float PeriodHours() const { return offerDuration; }
    /// A bought starter pack is saved as no longer selected, so it leaves the scheduler at the next start and holds its
    /// place among the selected offers until then; a bought sale stays selected and runs its period out.
    virtual bool KeepsPlaceWhenBought() const { return true; }
    template <class T>
    void Setting(Archive& archive, std::string_view name, T& value, std::string_view remoteName = {},
                 RemoteRange range = RemoteRange::Count()) {
        archive.Remote(name, value, fmt::format("{}_{}", prefix, remoteName.empty() ? name : remoteName), range);
    }

    bool isEnabled = true;
    int minLevel = 0;
    float offerDuration = 4;
    float offerCooldown = 10;

private:
    void SetSavedData();
    /// A clock set back leaves neither the period nor the cooldown longer than a whole one.
    void ClampTimes();
    void EndPeriod(DateTime periodEnd);

    std::string prefix;
    SaleOnEnd saleOnEnd;
    GameClock* clock = nullptr;
    OfferData* save = nullptr;
};

/// The timed sale of the no-ads pack, whose button opens the sale popup. `IsSale` flips at the end of every period.
class SaleOfferModel : public OfferModel {
public:
    SaleOfferModel() : OfferModel("SaleOffer", SaleOnEnd::Invert) {}

private:
    OfferData& LoadRecord(DataContainer& dataContainer) override;
};

/// The one-time bundle of gems, food and speed, sold in its own window. Once its first period has passed unbought,
/// the discounted variant is offered for good.
class StarterPackModel : public OfferModel, public CloseSignal {
public:
    StarterPackModel() : OfferModel("StarterPack", SaleOnEnd::Keep) {}

    void Describe(Archive& archive) override;

    int MinAntCount() const { return minAntCount; }
    bool IsTutorComplete() const { return data->IsTutorComplete; }
    void CompleteTutor() { data->IsTutorComplete = true; }

private:
    OfferData& LoadRecord(DataContainer& dataContainer) override;
    float PeriodHours() const override { return IsSale() ? offerSaleDuration : offerDuration; }
    bool KeepsPlaceWhenBought() const override { return false; }

    int minAntCount = 0;
    float offerSaleDuration = 5;
    StarterPackData* data = nullptr;
};

}  // namespace shop
