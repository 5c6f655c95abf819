#pragma once

#include "colony/fwd.h"
#include "core/flow/scene_loader.h"
#include "core/saves/saveable_base.h"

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

/// What a trigger watches and opens its window with.
struct TriggerServices {
    ScreenFlow& flow;
    const WindowStackQuery& windows;
    GameClock& clock;
    DataContainer& dataContainer;
    AppEventsBroadcaster& events;
    SceneLoader& sceneLoader;
};

/// Measures the time that the player is away from one scene, and opens a window when there is enough to pay for. The
/// reward stays due until the window calls `ResetTimer`, so that not even quitting loses it.
class TimeAwayTrigger : public Component {
public:
    /// Where the player is, as this scene sees it, and what is due to them.
    enum class State {
        /// The colony at launch, until its scene is first entered: the start popup chain opens the window then.
        Launching,
        /// Another scene is active. The time there is time away, from the stamp on.
        Elsewhere,
        /// In this scene, with nothing due. Leaving the game stamps the time.
        Playing,
        /// A reward is due and its window is about to open. The stamp stays, whatever the player does meanwhile.
        Due,
        /// The window is open and offers the time away that it measured. The time in front of it is not away: on
        /// leaving, the stamp is set back from then by the time on offer, so that the next absence adds on to it, even
        /// across a quit.
        Offered,
    };

    /// While the window is open, the time it offers; else up to now, by the game's clock. At most seven days.
    float SecondsAway() const;
    /// Opens the window, over the time away up to now.
    Task<> Open();
    /// The reward has been taken.
    void ResetTimer();

    /// The player has been away once more while the window was open, and `SecondsAway` has grown by that.
    Event<> OnAwayAgain;

protected:
    void Watch(const TriggerServices& services, SceneType scene, SessionStamp& stamp,
               const OfflineIncomeModel& settings, State initial);
    /// Whether there is a reward, which is then due.
    bool IsDue();
    virtual bool IsReady() = 0;
    virtual bool IsWindowOpen() const = 0;
    /// Whether its window may open over what is in front now.
    virtual bool CanOpen() const { return true; }
    virtual Task<> OpenWindow() = 0;

    ScreenFlow* flow = nullptr;
    const WindowStackQuery* windows = nullptr;

private:
    void OnSceneChange(SceneType scene);
    void OnLeaving();
    void OnReturn();
    void Check();
    float SinceStamp() const;
    void StampSecondsAgo(double seconds);
    /// A stamp after now, which only an older build leaves, counts from now, and is saved so.
    void ClampStamp();
    Task<> ShowWindowLater();

    SceneType ownScene = SceneType::Game;
    SessionStamp* data = nullptr;
    const OfflineIncomeModel* model = nullptr;
    const TutorSaveData* tutorData = nullptr;
    GameClock* clock = nullptr;
    State state = State::Elsewhere;
    /// The time on offer, while `Offered`.
    float offered = 0;
};

/// The colony's. At launch it leaves the opening to the start popup chain.
class WelcomeBackController : public TimeAwayTrigger {
public:
    /// An absence up to this long is never paid, whatever the settings say.
    static constexpr float ShortestAbsence = 10;

    void Construct(ScreenFlow& flow, const WindowStackQuery& windows, GameClock& clock, DataContainer& dataContainer,
                   AppEventsBroadcaster& events, SceneLoader& sceneLoader, EconomyModelContainer& economy);

    /// If not, the time is stamped: short absences do not add up.
    bool IsReady() override;
    bool IsWindowOpen() const override;

private:
    Task<> OpenWindow() override;
};

class BattleWelcomeBackController : public TimeAwayTrigger {
public:
    void Construct(ScreenFlow& flow, const WindowStackQuery& windows, GameClock& clock, DataContainer& dataContainer,
                   AppEventsBroadcaster& events, SceneLoader& sceneLoader, EconomyModelContainer& economy);

private:
    bool IsReady() override;
    bool IsWindowOpen() const override;
    /// Only over the battle screen: over a fight or a result its sugar would be lost.
    bool CanOpen() const override;
    Task<> OpenWindow() override;
};

}  // namespace colony
