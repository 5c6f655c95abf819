#pragma once

#include "battle/fwd.h"
#include "colony/screens/common/choices.h"
#include "core/haptics/vibration_controller.h"
#include "core/numbers/super_number.h"
#include "core/shared_enums.h"
#include "core/windows/base_window_controller.h"

namespace colony {
class ClaimButtonsView;
class IPopupProvider;
class FlyingIcons;
class ScreenFlow;
}  // namespace colony

namespace battle {

class BattleCurrencyProgressModel;
class BattleGameWindowController;
class IBattleLevelInfo;
class IBattleMainController;
class IBattleMainModelInfo;

/// What sets one result window apart from the others.
struct BattleResultKind {
    const char* placement;
    /// The claim for a video, and for gems; a gem factor of 0 offers no gem claim.
    int adsMultiplier;
    int gemMultiplier;
    int gemCost;
    /// The plain claim waits this long, and comes after an interstitial.
    float plainDelay;
    bool plainAfterInterstitial;
    /// Won: the next level follows, else the same one again.
    bool isVictory;
    HapticType haptic;
};

/// The reward of the fight just finished, in sugar or in gems, and what each claim of a window pays.
class BattleResultWindowModel {
public:
    BattleResultWindowModel(const BattleResultKind& kind, const IBattleMainModelInfo& info,
                            BattleCurrencyProgressModel& currency, GameResourceProvider& resources)
        : kind(kind), info(info), currency(currency), resources(resources) {}

    /// Read afresh at every use: the base of every claim.
    SuperNumber Reward() const;
    bool IsGems() const;
    SuperNumber AdsReward() const { return Reward() * kind.adsMultiplier; }
    SuperNumber GemReward() const { return Reward() * kind.gemMultiplier; }
    SuperNumber RewardFor(colony::ClaimKind claim) const;
    /// What a claim of `reward` will credit: sugar grows with the income multiplier, gems do not.
    SuperNumber Credited(SuperNumber reward) const;
    void ApplyReward(SuperNumber reward);

private:
    const BattleResultKind& kind;
    const IBattleMainModelInfo& info;
    BattleCurrencyProgressModel& currency;
    GameResourceProvider& resources;
};

/// The models of the three windows, one of each for the run, bound in the interface's scene.
class BattleVictoryNormalWindowModel final : public BattleResultWindowModel {
public:
    BattleVictoryNormalWindowModel(const IBattleMainModelInfo& info, BattleCurrencyProgressModel& currency,
                                   GameResourceProvider& resources);
};

class BattleVictoryBossWindowModel final : public BattleResultWindowModel {
public:
    BattleVictoryBossWindowModel(const IBattleMainModelInfo& info, BattleCurrencyProgressModel& currency,
                                 GameResourceProvider& resources);
};

class BattleLoseWindowModel final : public BattleResultWindowModel {
public:
    BattleLoseWindowModel(const IBattleMainModelInfo& info, BattleCurrencyProgressModel& currency,
                          GameResourceProvider& resources);
};

/// The reward's showcase, its three claims, the gems held and the icons that fly when it is claimed. The template
/// says which claims it offers.
class BattleResultWindowView : public BaseAnimatedWindowView {
public:
    colony::ClaimButtonsView& Claim() const { return *claim; }
    void SetReward(SuperNumber reward, bool isGems);
    void SetSugar(SuperNumber sugar);
    void SetViewInteractable(bool isInteractable) override;
    /// Icons fly from the showcase to the counter of what is paid.
    Task<> AnimateClaim(int rewardCount);

protected:
    void OnLoad() override;

private:
    colony::ClaimButtonsView* claim = nullptr;
    CanvasGroup* canvasGroup = nullptr;
    Text* rewardText = nullptr;
    Text* sugarText = nullptr;
    Node* showcase = nullptr;
    Node* sugarIcon = nullptr;
    Node* gemIcon = nullptr;
    colony::FlyingIcons* flyingSugar = nullptr;
    colony::FlyingIcons* flyingGems = nullptr;
    bool isGems = false;
};

/// The logic that the victory and lose windows share: each claim flies the reward's icons, pays, closes the window,
/// sets up the next fight and opens the battle screen again. One outcome for each showing.
class BattleResultWindowController : public WindowController {
public:
    /// Each kind of result comes with its own model; the services they share come through `Construct`.
    BattleResultWindowController(const BattleResultKind& kind, BattleResultWindowModel& model)
        : kind(kind), model(&model) {}
    void Construct(colony::ScreenFlow& flow, ShowWindowCommandProvider& showWindow, CustomAdsService& ads,
                   GameAnalytics& analytics, IBattleMainController& battle, IBattleLevelInfo& levelInfo,
                   BattleCurrencyProgressModel& currency, VibrationController& vibration, GameAudioController& audio,
                   colony::IPopupProvider& popups);

    Task<> ShowWindow() override;
    const BattleResultWindowModel& Model() const { return *model; }

protected:
    void DoInitialize() override;

private:
    BattleResultWindowView& View() const { return static_cast<BattleResultWindowView&>(*windowView); }
    Task<> Claim(colony::ClaimKind chosen);
    Task<> ShowInterstitial();
    Task<> ClaimRewardAndContinue(SuperNumber reward);

    const BattleResultKind& kind;
    BattleResultWindowModel* model;
    colony::ScreenFlow* flow = nullptr;
    ShowWindowCommandProvider* showWindow = nullptr;
    CustomAdsService* ads = nullptr;
    GameAnalytics* analytics = nullptr;
    colony::IPopupProvider* popups = nullptr;
    IBattleMainController* battle = nullptr;
    IBattleLevelInfo* levelInfo = nullptr;
    BattleCurrencyProgressModel* currency = nullptr;
    VibrationController* vibration = nullptr;
    GameAudioController* audio = nullptr;
    BusyFlag claiming;
    /// Set by a claim that pays; cleared by the next opening, not by a return from the mini-shop.
    bool isClaimed = false;
};

class BattleVictoryNormalWindowView final : public BattleResultWindowView {};
class BattleVictoryBossWindowView final : public BattleResultWindowView {};
class BattleLoseWindowView final : public BattleResultWindowView {};

/// A won fight that pays sugar.
class BattleVictoryNormalWindowController final : public BattleResultWindowController {
public:
    using ViewType = BattleVictoryNormalWindowView;
    static const BattleResultKind Kind;
    explicit BattleVictoryNormalWindowController(BattleVictoryNormalWindowModel& model)
        : BattleResultWindowController(Kind, model) {}
};

/// A won boss level, which pays gems.
class BattleVictoryBossWindowController final : public BattleResultWindowController {
public:
    using ViewType = BattleVictoryBossWindowView;
    static const BattleResultKind Kind;
    explicit BattleVictoryBossWindowController(BattleVictoryBossWindowModel& model)
        : BattleResultWindowController(Kind, model) {}
};

/// A lost fight, which still pays the damage dealt in sugar, and sets up the same level again.
class BattleLoseWindowController final : public BattleResultWindowController {
public:
    using ViewType = BattleLoseWindowView;
    static const BattleResultKind Kind;
    explicit BattleLoseWindowController(BattleLoseWindowModel& model) : BattleResultWindowController(Kind, model) {}
};

}  // namespace battle
