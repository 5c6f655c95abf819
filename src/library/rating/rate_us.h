#pragma once

#include <string>

#include "core/saves/saveable_base.h"
#include "engine/base/event.h"
#include "library/fwd.h"

/// Asks the player once to rate the app, when a condition of the game's choosing has reached a threshold.
namespace library::rating {

/// Authored in a settings file.
struct RateUsConfig {
    /// The condition value from which the player is asked.
    int Value = 3;
    /// The app's store page.
    std::string RateUrl;

    void Describe(Archive& archive) {
        archive.Field("Value", Value);
        archive.Field("RateUrl", RateUrl);
    }
};

/// Whether the player has rated. Its file has the same name as the colony's rate-us record, so a program keeps only
/// one of the two in a data folder.
class RateUsData : public SaveableBase {
public:
    static constexpr auto Module = CommonModule;

    bool WasRated() const { return wasRated; }
    void MarkRated() { wasRated = true; }

    void InitDefaultData() override { wasRated = false; }
    void Describe(Archive& archive) override { archive.Field("wasRated", wasRated); }

private:
    bool wasRated = false;
};

/// What the game measures the threshold against, such as the player's level.
class IRateConditionalProvider {
public:
    virtual ~IRateConditionalProvider() = default;
    virtual int GetConditionalValue() = 0;
};

class RateUsModel {
public:
    RateUsModel(DataContainer& dataContainer, RateUsConfig& rateUsConfig,
                IRateConditionalProvider& rateConditionalProvider)
        : dataContainer(dataContainer), rateUsConfig(rateUsConfig), rateConditionalProvider(rateConditionalProvider) {}

    /// Not rated yet, and the condition has reached the threshold. Once rated, the condition is not asked.
    bool CanShowRateWindow() const;
    void MarkRated() const;

private:
    DataContainer& dataContainer;
    const RateUsConfig& rateUsConfig;
    IRateConditionalProvider& rateConditionalProvider;
};

/// The platform's way of asking for a rating.
class IRateUs {
public:
    virtual ~IRateUs() = default;
    /// The player has rated.
    virtual Event<>& OnRateApp() = 0;
    /// Asks the player to rate.
    virtual void MarkRated() = 0;
};

/// What a game calls when it would like a rating.
class RateUsService {
public:
    RateUsService(RateUsModel& rateUsModel, IRateUs& rateUs);

    /// Asks, if the player may be asked now.
    void ShowRateWindow() const;
    void MarkRated() const {
        rateUsModel.MarkRated();
        OnRated();
    }

    /// The player has just rated.
    Event<> OnRated;

private:
    RateUsModel& rateUsModel;
    IRateUs& rateUs;
    Subscription rating;
};

class RateUsPopupController;

/// Asks with the module's own star popup.
class AndroidRateUs : public IRateUs {
public:
    explicit AndroidRateUs(RateUsPopupController& rateUsPopupController);

    Event<>& OnRateApp() override { return onRateApp; }
    void MarkRated() override;

private:
    RateUsPopupController& rateUsPopupController;
    Event<> onRateApp;
    Subscription relay;
};

/// Counts every request as a rating, with nothing shown: the platform's own sheet decides for itself.
class IosRateUs : public IRateUs {
public:
    Event<>& OnRateApp() override { return onRateApp; }
    void MarkRated() override { onRateApp(); }

private:
    Event<> onRateApp;
};

}  // namespace library::rating
