#pragma once

#include "colony/economy/economy_models.h"
#include "core/saves/saveable_base.h"
#include "engine/di/roles.h"
#include "engine/scene/component.h"
#include "services/remote_config/basic_remote_config.h"
#include "shop/fwd.h"

namespace shop {

/// Where the gems-for-ads ladder stands. Times are UTC, in ticks of 100 ns since the year 1.
struct GemsForAdsData : SaveableBase {
    /// The next rung to claim.
    int Step = 0;
    /// The first claim of the current run of the ladder.
    std::int64_t StartTime = 0;
    /// The latest claim.
    std::int64_t PreviousGetTime = 0;

    void Describe(Archive& archive) override;
};

/// The ladder of gems paid for videos in the shop: what each rung pays, the wait after each, and the time from the
/// first claim after which the ladder starts again. It counts down the running wait every frame. One for the
/// colony's scene, whose economy holds it and loads its save.
class GemsForAdsModel : public BasicRemoteConfig, public ITickable, public colony::IGemsForAdsModel {
public:
    static constexpr double LongestElapsedSeconds = 604800;

    void Describe(Archive& archive) override;
    void Construct(RemoteConfigSource& source, GameClock& gameClock);
    void Load(DataContainer& container) override;

    void Tick() override;
    /// A clock set back brings a claim that it left in the future back to now, so that no wait outlasts its own length.
    void ClampTimes();
    /// Counts down a wait of `seconds` on the game's clock, which also runs while the game is away.
    void ActivateTimer(float seconds);
    /// After a rung has been claimed.
    void OnGotGems();

    const std::vector<int>& Gems() const { return gems; }
    const std::vector<int>& Timers() const { return timers; }
    int ResetTime() const { return resetTime; }
    GemsForAdsData& Data() const { return *data; }
    /// Seconds since a saved time, as far as a week.
    double SecondsSince(std::int64_t ticks) const;

    Event<float> OnTimerUpdate;
    Event<> OnTimeOff;
    Event<> OnResetTime;

private:
    std::vector<int> gems;
    std::vector<int> timers;
    int resetTime = 0;
    GemsForAdsData* data = nullptr;
    GameClock* clock = nullptr;
    /// When the running wait ends; none while no wait counts down.
    std::optional<DateTime> timerEnd;
};

/// The row of rungs, the button that plays the video and the wait's countdown.
class GemsForAdsView : public Component {
public:
    void Describe(Archive& archive) override;

    void SetGemsCount(const std::vector<int>& count);
    /// With `isFinished` the whole row is locked, amounts hidden.
    void UpdateItems(int step, bool isFinished);
    void ActivateTimer(bool activateHeader);
    void DisableTimer();
    /// As "mm:ss"; whole hours are not shown.
    void UpdateTimer(int time);
    /// Only the look: the button still answers.
    void SetButtonLock(bool isLocked);

    Event<> OnClick;

protected:
    void OnLoad() override;

private:
    struct Item {
        Text* gemsText = nullptr;
        Panel* plate = nullptr;
        Image* gems = nullptr;
        Node* check = nullptr;
    };
    enum class Look { Locked, Unlocked, Active };
    void SetItem(Item& item, Look look, bool showText);

    std::vector<Item> items;
    Node* active = nullptr;
    Node* inActive = nullptr;
    Panel* buyForAdsImage = nullptr;
    Text* timer = nullptr;
    Node* timerHeader = nullptr;
    std::string lockedColor = "grey";
    std::string unlockedColor = "green";
};

/// Plays the video of the current rung and pays its gems, and keeps the row in step with the ladder. Hidden for good
/// once rewarded videos are free.
class GemsForAdsController : public Component {
public:
    static constexpr float SecondsDelta = 0.1f;

    void Construct(DataContainer& container, GameResourceProvider& resources, CustomAdsService& ads,
                   GemsForAdsModel& ladder);

    /// The ladder was just finished, and its reset time has not passed yet.
    bool ShowLocked() const;

protected:
    void OnLoad() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Task<> TryShowRewarded();
    void OnGotGems();
    void UpdateTimer();
    void Refresh();

    GemsForAdsView* view = nullptr;
    GameResourceProvider* resourceProvider = nullptr;
    CustomAdsService* adsService = nullptr;
    GemsForAdsModel* model = nullptr;
    GemsForAdsData* data = nullptr;
    bool isActivated = false;
    Subscriptions enabledSubscriptions;
};

}  // namespace shop
