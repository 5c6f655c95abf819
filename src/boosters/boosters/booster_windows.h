#pragma once

#include "boosters/boosters/booster_window_view.h"
#include "core/windows/base_window_controller.h"

namespace boosters {

class BoosterModel;

/// What a booster's popup shows, and where its video is placed.
struct BoosterWindowKind {
    enum class Shows { Times, Food, Gems, Refill, Power };

    /// Both the analytics popup name and the rewarded placement.
    const char* placement;
    BoosterModel& (*model)(BoosterModelContainer&);
    Shows shows;
};

/// Offers a selected booster for a video or for gems, or lets the player decline it. The booster's timers stop while
/// it is open. One accept, or one decline, is handled at a time. booster_windows.h names the seven.
class BoosterWindow : public WindowController {
public:
    explicit BoosterWindow(BoosterWindowKind kind) : kind(kind) {}
    void Construct(BoosterModelContainer& boosters, ScreenFlow& flow, CustomAdsService& ads, GameAnalytics& analytics,
                   GameResourceProvider& resources, VibrationController& vibration, GameAudioController& audio,
                   GameRemoteConfig& remoteConfig);

    Task<> ShowWindow() override;

protected:
    void DoInitialize() override;

private:
    BoosterWindowView& View() const { return static_cast<BoosterWindowView&>(*windowView); }
    bool IsPower() const { return kind.shows == BoosterWindowKind::Shows::Power; }
    bool IsFree() const { return kind.shows == BoosterWindowKind::Shows::Gems; }
    /// The ant-power booster's time stops at its cap: time bought there would be paid for and never given.
    bool HasRoom() const;
    void Fill();
    void LockView(bool isAvailable);
    Task<> TryActivateBooster(bool forAds);
    Task<> Reject();
    Task<> CloseWindow();

    BoosterWindowKind kind;
    BoosterModel* model = nullptr;
    BoosterModelContainer* boosters = nullptr;
    ScreenFlow* flow = nullptr;
    CustomAdsService* ads = nullptr;
    GameAnalytics* analytics = nullptr;
    GameResourceProvider* resources = nullptr;
    VibrationController* vibration = nullptr;
    GameAudioController* audio = nullptr;
    GameRemoteConfig* remoteConfig = nullptr;
    BusyFlag busy;
};

/// A booster window with its own type of view.
template <class ViewT>
class BoosterWindowOf : public BoosterWindow {
public:
    using ViewType = ViewT;
    using BoosterWindow::BoosterWindow;
};

class AutoClickWindowController : public BoosterWindowOf<AutoClickWindowView> {
public:
    AutoClickWindowController();
};
class BonusFoodWindowController : public BoosterWindowOf<BonusFoodWindowView> {
public:
    BonusFoodWindowController();
};
class BonusGemsWindowController : public BoosterWindowOf<BonusGemsWindowView> {
public:
    BonusGemsWindowController();
};
class FullRefillWindowController : public BoosterWindowOf<FullRefillWindowView> {
public:
    FullRefillWindowController();
};
class FreeGrowWindowController : public BoosterWindowOf<FreeGrowWindowView> {
public:
    FreeGrowWindowController();
};
class AntSpeedWindowController : public BoosterWindowOf<AntSpeedWindowView> {
public:
    AntSpeedWindowController();
};
class AntPowerBoosterWindowController : public BoosterWindowOf<AntPowerBoosterWindowView> {
public:
    AntPowerBoosterWindowController();
};

}  // namespace boosters
