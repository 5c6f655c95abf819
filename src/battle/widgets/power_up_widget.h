#pragma once

#include "battle/fwd.h"
#include "core/hud/widget_controller.h"

namespace services {
struct AdsData;
}

namespace battle {

class AntPowerUpActivator;
class BattleBoosterModelContainer;
class IBattleCurrencyProgress;
class IBattleLevelProgress;
class IBattleMainEvents;
class PlayerUpgradeProgressModel;
class SoftCurrencyPowerUpActivator;

/// The strength button: its offer look, or the look of a booster in force for some battles.
class BattlePowerUpDamageButtonView : public Component {
public:
    Button& DamageButton() const { return *damageButton; }
    void SetActivatedState(int times);
    void SetDeactivatedState();
    void Hide();

protected:
    void OnLoad() override;

private:
    Button* damageButton = nullptr;
    Node* activated = nullptr;
    Text* activateText = nullptr;
    Node* deactivated = nullptr;
};

/// Three buttons beside the arena between fights, each of which opens its booster's window.
class BattlePowerUpWidgetView : public AnimatedWidgetView {
public:
    void ShowAntButton(bool show);
    void ShowSoftButton(bool show);
    /// Some battles left give the activated look; otherwise the offer look, or none.
    void ShowDamageButton(bool show, int activatedForBattlesCount);
    void ShowAll(bool show);
    void SetWidgetInteractable(bool isInteractable) override;
    BattlePowerUpDamageButtonView& DamageButtonView() const { return *damageButtonView; }

    Event<> OnAntButtonClick;
    Event<> OnDamageButtonClick;
    Event<> OnSoftButtonClick;

protected:
    void OnLoad() override;

private:
    Node* antButton = nullptr;
    BattlePowerUpDamageButtonView* damageButtonView = nullptr;
    Node* softButton = nullptr;
    CanvasGroup* canvasGroup = nullptr;
};

/// Offers the three battle boosters, each once a battle from the boosters' level on, and applies what their windows
/// sell: extra ants, sugar, strength. It also raises the free-upgrade offer once a battle, and spends a strength
/// charge at the end of each. Made on its first show, it lives until the game ends.
class BattlePowerUpWidgetController final : public WidgetController<BattlePowerUpWidgetView> {
public:
    BattlePowerUpWidgetController(DataContainer& dataContainer, AntPowerUpActivator& antPowerUpActivator,
                                  SoftCurrencyPowerUpActivator& softCurrencyPowerUpActivator,
                                  IBattleMainEvents& battleMainEvents, IBattleLevelProgress& battleProgress,
                                  IBattleCurrencyProgress& currencyProgress,
                                  PlayerUpgradeProgressModel& playerNestProgressModel,
                                  BattleBoosterModelContainer& battleBoosterContainer,
                                  ShowModalWindowCommandProvider& modalWindowCommandProvider);

    Task<> ShowWidget(bool animated) override;

protected:
    void DoInitialize() override;

private:
    bool IsLocked() const;
    void FreeUpgradeBoosterCheck();
    void ApplyAntBoosterBooster(bool isForAds);
    void ApplySugarBooster(bool isForAds);
    void ApplyStrengthBooster(bool isActive);
    void OnBattleComplete(bool win);
    template <class Window>
    void Open();

    DataContainer& dataContainer;
    AntPowerUpActivator& antPowerUpActivator;
    SoftCurrencyPowerUpActivator& softCurrencyPowerUpActivator;
    IBattleMainEvents& battleMainEvents;
    IBattleLevelProgress& battleProgress;
    IBattleCurrencyProgress& currencyProgress;
    PlayerUpgradeProgressModel& playerNestProgressModel;
    BattleBoosterModelContainer& battleBoosterContainer;
    ShowModalWindowCommandProvider& modalWindowCommandProvider;
    const services::AdsData* adsData = nullptr;
    bool isStrengthActive = false;
    bool isCountActive = false;
    bool isSugarActive = false;
    bool isFreeActive = false;
};

}  // namespace battle
