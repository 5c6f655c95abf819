#pragma once

#include "colony/fwd.h"
#include "core/flow/scene_loader.h"
#include "core/saves/saveable_base.h"
#include "core/windows/windows_controller.h"

namespace colony {

class OfflineIncomeModel;
class ScreenFlow;
struct TutorSaveData;

/// When the player was last in a scene.
struct SessionStamp : SaveableBase {
    /// UTC, in ticks of 100 ns since the year 1. Zero until the first run has set it.
    std::int64_t SessionSavedTime = 0;

    void Describe(Archive& archive) override { archive.Field("SessionSavedTime", SessionSavedTime); }
};

struct ComeBackData : SessionStamp {};
struct BattleComeBackData : SessionStamp {};

/// Measures the time that the player is away from one scene, and opens a window when there is enough to pay for. From
/// then until the window calls `ResetTimer` the reward is pending: the stamp stays, so that not even quitting loses it.
class TimeAwayTrigger : public Component {
public:
    /// At most seven days; negative if the clock has been set back.
    float SecondsAway() const;
    /// The reward has been taken.
    void ResetTimer();

    /// The player has been away once more while the reward was pending.
    Event<> OnAwayAgain;

protected:
    void Watch(Container& container, SceneType scene, SessionStamp& stamp, const OfflineIncomeModel& settings);
    /// Whether there is a reward, which is then pending.
    bool IsDue();
    void Check();
    virtual bool IsReady() = 0;
    virtual void OnSceneEntered() { Check(); }
    virtual bool IsWindowOpen() const = 0;
    /// Whether its window may open over what is in front now.
    virtual bool CanOpen() const { return true; }
    virtual Task<> OpenWindow() = 0;

    ScreenFlow* flow = nullptr;
    WindowsController* windows = nullptr;

private:
    void ShowPopupCheck(SceneType scene);
    void Stamp();
    Task<> ShowWindowLater();

    SceneType ownScene = SceneType::Game;
    SessionStamp* data = nullptr;
    const OfflineIncomeModel* model = nullptr;
    const TutorSaveData* tutorData = nullptr;
    IClock* clock = nullptr;
    bool isSceneActive = false;
    bool hasLeft = false;
    bool isPending = false;
};

/// The colony's. At launch it leaves the opening to the start popup chain.
class WelcomeBackController : public TimeAwayTrigger {
public:
    /// An absence up to this long is never paid, whatever the settings say.
    static constexpr float ShortestAbsence = 10;

    void Construct(Container& container);

    /// If not, the time is stamped: short absences do not add up.
    bool IsReady() override;
    bool IsWindowOpen() const override;
    Task<> OpenWindow() override;

private:
    void OnSceneEntered() override;

    bool isLaunching = true;
};

class BattleWelcomeBackController : public TimeAwayTrigger {
public:
    void Construct(Container& container);

private:
    bool IsReady() override;
    bool IsWindowOpen() const override;
    /// Only over the battle screen: over a fight or a result its sugar would be lost.
    bool CanOpen() const override;
    Task<> OpenWindow() override;
};

}  // namespace colony
