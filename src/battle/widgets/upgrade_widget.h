#pragma once

#include "battle/upgrades/upgrade_purchases.h"
#include "core/hud/widget_controller.h"
#include "engine/scene/component.h"

namespace battle {

class BattleBoosterModelContainer;
class IBattleMainEvents;
class UpgradeButton;

enum class UpgradeButtonStates { Available = 0, Unavailable = 1, Max = 2, Free = 3 };

/// What an upgrade button shows: the price, the level it would buy, the free levels waiting, and whether the upgrade
/// is below its maximum.
struct UpgradeButtonUIData {
    SuperNumber price;
    int level = 0;
    int freeClicks = 0;
    bool canPurchase = false;

    UpgradeButtonUIData() = default;
    UpgradeButtonUIData(SuperNumber price, int level, bool canPurchase, int freeClicks)
        : price(price), level(level), freeClicks(freeClicks), canPurchase(canPurchase) {}
};

/// What a tap on an upgrade button does, and how the button looks meanwhile. Chosen anew at every redraw.
class UpgradeButtonState {
public:
    explicit UpgradeButtonState(UpgradeButton& button) : button(button) {}
    virtual ~UpgradeButtonState() = default;
    virtual void ActivateState() = 0;
    virtual void ButtonClick() = 0;

protected:
    UpgradeButton& button;
};

/// The little button over an upgrade that the player cannot afford: free levels for a video, while its ring drains.
class FreeUpgradeOfferButton : public Component {
public:
    void Construct(AppEventsBroadcaster& eventsBroadcaster);

    void AnimateProgress(float duration, int offer);
    void Hide();
    void FreeOfferClick() { OnFreeOfferClick(); }

    Event<> OnFreeOfferClick;
    Event<> OnOfferTimeOut;

protected:
    void OnLoad() override;

private:
    void CheckTimer(bool hasFocus);
    void StartCountdown();
    Task<> Countdown();

    Button* offerButton = nullptr;
    Graphic* progress = nullptr;
    Text* offerText = nullptr;
    TaskHandle myCountdown;
    float timer = 0;
    float duration = 0;
};

/// One of the three upgrade cards: its level, its price or its free levels, and its look for the state it is in. The
/// "border" and the "priceBox" take the colours of `borderToggleData` and `priceToggleData`.
class UpgradeButton : public Component {
public:
    /// Two colours of the theme: one while it can be bought, one while not.
    struct ToggleImageData {
        std::string active;
        std::string inactive;

        void Describe(Archive& archive);
        const std::string& GetState(bool isAvailable) const { return isAvailable ? active : inactive; }
    };

    void Describe(Archive& archive) override;

    void Configure(UpgradeButtonUIData buttonUIData, std::unique_ptr<ICommand> purchaseCommand);
    const UpgradeButtonUIData& UpgradeUIData() const { return upgradeUIData; }
    ICommand* UpgradePurchase() const { return purchase.get(); }
    void SetButtonState(UpgradeButtonStates state);
    void UpdateButton(bool isAvailable);
    void UpdatePriceLabel(const std::string& text, bool isFree);
    void UpdateLevelLabel(const std::string& text);
    void ChangeButtonState(std::unique_ptr<UpgradeButtonState> state);
    void ShowFreeUpgradeOffer(float duration, int offer);
    void HideFreeUpgradeOffer() { freeOffer->Hide(); }

    Event<> OnOfferActivated;
    Event<> OnOfferTimeOut;

protected:
    void OnLoad() override;

private:
    void ActivateFreeOffer();
    void OfferTimeOut();

    Button* button = nullptr;
    FreeUpgradeOfferButton* freeOffer = nullptr;
    Graphic* borderImage = nullptr;
    ToggleImageData borderToggleData;
    Node* priceBox = nullptr;
    Node* maxBox = nullptr;
    Graphic* priceImage = nullptr;
    ToggleImageData priceToggleData;
    Node* priceIcon = nullptr;
    Text* priceText = nullptr;
    Text* priceFreeText = nullptr;
    Text* levelLabel = nullptr;
    std::unique_ptr<UpgradeButtonState> activeState;
    UpgradeButtonUIData upgradeUIData;
    std::unique_ptr<ICommand> purchase;
};

/// The buttons' data, read from the army. One for the arena.
class UpgradeButtonDataFactory {
public:
    explicit UpgradeButtonDataFactory(PlayerUpgradeProgressModel& playerUpgradeProgressModel)
        : playerUpgradeProgressModel(playerUpgradeProgressModel) {}

    UpgradeButtonUIData CreateAntUpgradeData() const;
    UpgradeButtonUIData CreatePowerUpgradeData() const;
    UpgradeButtonUIData CreateHealthUpgradeData() const;

private:
    PlayerUpgradeProgressModel& playerUpgradeProgressModel;
};

/// A new state over a button. One for the arena.
class UpgradeButtonStateFactory {
public:
    std::unique_ptr<UpgradeButtonState> CreateAvailableState(UpgradeButton& button) const;
    std::unique_ptr<UpgradeButtonState> CreateUnavailableState(UpgradeButton& button) const;
    std::unique_ptr<UpgradeButtonState> CreateMaxState(UpgradeButton& button) const;
    std::unique_ptr<UpgradeButtonState> CreateFreeState(UpgradeButton& button) const;
};

/// Chooses a button's state from its data and the sugar held. One for the arena.
class UpgradeButtonRefreshService {
public:
    UpgradeButtonRefreshService(IUpgradeAvailableService& upgradeAvailableService,
                                UpgradeButtonStateFactory& upgradeButtonStateFactory)
        : upgradeAvailableService(upgradeAvailableService), upgradeButtonStateFactory(upgradeButtonStateFactory) {}

    void RefreshButton(UpgradeButton& button) const;

private:
    IUpgradeAvailableService& upgradeAvailableService;
    UpgradeButtonStateFactory& upgradeButtonStateFactory;
};

/// The three upgrade cards above the fight button.
class BattleUpgradeWidgetView : public AnimatedWidgetView {
public:
    UpgradeButton& AntPurchase() const { return *antButton; }
    UpgradeButton& PowerPurchase() const { return *powerButton; }
    UpgradeButton& HealthPurchase() const { return *hpButton; }
    /// "count", "power" or "health"; any other title shows nothing.
    void SetFreeUpgrade(const std::string& title, float duration, int offer);
    void HideFreeOffers();
    void SetWidgetInteractable(bool isInteractable) override;

protected:
    void OnLoad() override;

private:
    CanvasGroup* canvasGroup = nullptr;
    UpgradeButton* antButton = nullptr;
    UpgradeButton* powerButton = nullptr;
    UpgradeButton* hpButton = nullptr;
};

/// Gives each button its data and a purchase command at the price shown, or free while free levels wait. One for the
/// interface's scene.
class BattleUpgradeWidgetModel {
public:
    BattleUpgradeWidgetModel(UpgradeButtonDataFactory& upgradeButtonDataFactory,
                             UpgradePurchaseCommandFactory& upgradePurchaseCommandFactory)
        : upgradeButtonDataFactory(upgradeButtonDataFactory),
          upgradePurchaseCommandFactory(upgradePurchaseCommandFactory) {}

    void ConfigureAntUpgradeButton(UpgradeButton& button);
    void ConfigurePowerUpgradeButton(UpgradeButton& button);
    void ConfigureHealthUpgradeButton(UpgradeButton& button);

private:
    UpgradeButtonDataFactory& upgradeButtonDataFactory;
    UpgradePurchaseCommandFactory& upgradePurchaseCommandFactory;
};

class BattleUpgradeWidgetController : public WidgetController<BattleUpgradeWidgetView> {
public:
    BattleUpgradeWidgetController(CustomAdsService& adsService, BattleUpgradeWidgetModel& model,
                                  UpgradeButtonRefreshService& upgradeButtonRefreshService,
                                  PlayerUpgradeProgressModel& playerUpgrades, IBattleCurrencyInfo& battleCurrencyEvents,
                                  BattleBoosterModelContainer& battleBoosterContainer,
                                  IBattleMainEvents& battleMainEvents)
        : adsService(adsService),
          model(model),
          upgradeButtonRefreshService(upgradeButtonRefreshService),
          playerUpgrades(playerUpgrades),
          battleCurrencyEvents(battleCurrencyEvents),
          battleBoosterContainer(battleBoosterContainer),
          battleMainEvents(battleMainEvents) {}

    Task<> ShowWidget(bool animated) override;
    void RefreshUpgrades();

protected:
    void DoInitialize() override;

private:
    void UpdateAntUpgrade();
    void UpdatePowerUpgrade();
    void UpdateHealthUpgrade();
    void ShowFreeUpgrade(const std::string& freeUpgrade);
    Task<> TryActivate(void (PlayerUpgradeProgressModel::*grant)(int));
    Task<bool> TryActivateOffer();
    void OnBattleComplete(bool win);

    CustomAdsService& adsService;
    BattleUpgradeWidgetModel& model;
    UpgradeButtonRefreshService& upgradeButtonRefreshService;
    PlayerUpgradeProgressModel& playerUpgrades;
    IBattleCurrencyInfo& battleCurrencyEvents;
    BattleBoosterModelContainer& battleBoosterContainer;
    IBattleMainEvents& battleMainEvents;
};

}  // namespace battle
