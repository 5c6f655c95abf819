#pragma once

#include "battle/fwd.h"
#include "colony/screens/common/choices.h"
#include "core/numbers/super_number.h"
#include "core/windows/base_window_controller.h"

namespace colony {
class ClaimButtonsView;
class ScreenFlow;
}  // namespace colony

namespace battle {

class BasicBattleBooster;
class BattleBoosterModelContainer;
class PlayerUpgradeProgressModel;

/// The booster's picture, its two prices and the way out, which shows only after the booster's delay.
class BattleBoosterWindowView : public BaseAnimatedWindowView {
public:
    colony::ClaimButtonsView& Claim() const { return *claim; }
    void SetViewInteractable(bool isInteractable) override;

protected:
    void OnLoad() override;

private:
    colony::ClaimButtonsView* claim = nullptr;
    CanvasGroup* canvasGroup = nullptr;
};

/// What the three booster windows share: a booster bought for a video or gems, which the booster's model then
/// activates; or declined, which may be followed by an interstitial. One outcome for each showing.
class BattleBoosterWindowController : public WindowController {
public:
    /// The term of each of the two rewards, with its "{v}". With no term, the value reads as it stands.
    struct RewardText {
        std::string term;
        std::string value;
    };

    explicit BattleBoosterWindowController(const char* placement) : placement(placement) {}
    void Construct(BattleBoosterModelContainer& boosters, colony::ScreenFlow& flow, GameAnalytics& analytics,
                   VibrationController& vibration, GameAudioController& audio, GameRemoteConfig& remoteConfig);

    Task<> ShowWindow() override;

protected:
    void DoInitialize() override;
    virtual const BasicBattleBooster& Booster() const = 0;
    virtual RewardText Reward(bool forAds) const = 0;
    virtual void Activate(bool forAds) = 0;

    BattleBoosterModelContainer* boosters = nullptr;

private:
    BattleBoosterWindowView& View() const { return static_cast<BattleBoosterWindowView&>(*windowView); }
    Task<> TryActivateBooster(bool forAds);
    Task<> Reject();

    const char* placement;
    colony::ScreenFlow* flow = nullptr;
    CustomAdsService* ads = nullptr;
    GameAnalytics* analytics = nullptr;
    GameResourceProvider* resources = nullptr;
    VibrationController* vibration = nullptr;
    GameAudioController* audio = nullptr;
    GameRemoteConfig* remoteConfig = nullptr;
    /// A purchase is under way or done, or the window was declined; cleared by the next opening.
    bool isActivated = false;
};

/// "{v} ant" for one, and the plural terms for the rest: a count's unit in the three languages.
std::string CountTerm(int count, const char* one, const char* few, const char* many);

class BattleAntCountBoosterView final : public BattleBoosterWindowView {};
class BattleStrengthBoosterView final : public BattleBoosterWindowView {};
class BattleSugarBoosterView final : public BattleBoosterWindowView {};

/// Extra ants that join the army for the coming fight.
class BattleAntCountBoosterController final : public BattleBoosterWindowController {
public:
    using ViewType = BattleAntCountBoosterView;
    BattleAntCountBoosterController();

private:
    const BasicBattleBooster& Booster() const override;
    RewardText Reward(bool forAds) const override;
    void Activate(bool forAds) override;
};

/// The army's strength, multiplied for some battles.
class BattleStrengthBoosterController final : public BattleBoosterWindowController {
public:
    using ViewType = BattleStrengthBoosterView;
    BattleStrengthBoosterController();

private:
    const BasicBattleBooster& Booster() const override;
    RewardText Reward(bool forAds) const override;
    void Activate(bool forAds) override;
};

/// Sugar worth a multiple of the dearest army upgrade.
class BattleSugarBoosterController final : public BattleBoosterWindowController {
public:
    using ViewType = BattleSugarBoosterView;
    explicit BattleSugarBoosterController(PlayerUpgradeProgressModel& army);

private:
    const BasicBattleBooster& Booster() const override;
    RewardText Reward(bool forAds) const override;
    void Activate(bool forAds) override;

    PlayerUpgradeProgressModel* playerNestProgressModel = nullptr;
};

}  // namespace battle
