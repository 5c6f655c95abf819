#pragma once

#include <array>

#include "engine/base/guards.h"
#include "engine/scene/component.h"
#include "shop/fwd.h"

namespace shop {

class AnalyticsPopupModel;
class ShopWindowModel;

/// The rewarded gems entry of the shop window: its button rests, showing the wait, while the stage cools down, and
/// says "free" when it is ready. Its pointer invites the first tap.
class TimerWidget : public Component {
public:
    void Describe(Archive& archive) override;
    void Construct(RewardedStageManager& stages, CustomAdsService& ads);

    /// On every show of the window: checks now, and then every `checkFrameSkip` frames.
    void Init(AnalyticsPopupModel& popup);
    /// True if the stage can be taken.
    bool CheckStage();
    /// While a purchase of the window is under way the button stays off, ready or not.
    void SetHeld(bool isHeld) { held = isHeld; }

protected:
    void OnLoad() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Update() override;

    std::string tutorialName;
    int checkFrameSkip = 30;
    Text* timerText = nullptr;
    Button* buyButton = nullptr;
    Handle<Node> tutorial;
    RewardedStageManager* stageManager = nullptr;
    CustomAdsService* adsService = nullptr;
    AnalyticsPopupModel* popupModel = nullptr;
    int framesSkipped = 0;
    bool isInited = false;
    bool isClicked = false;
    bool held = false;
};

/// The offer of more hours of offline earnings, with its hours, its price and a button. It is not offered once owned.
class WelcomeBackInAppWidget : public Component {
public:
    void Describe(Archive& archive) override;
    void Construct(ShoppingService& shop, ShopWindowModel& shopWindow, ProductCatalogue& catalogue);

protected:
    void OnLoad() override;
    void OnEnable() override;

private:
    Task<> Buy();
    void OnUpdated();

    std::string productId = "offlinethreehours";
    Button* buyButton = nullptr;
    Text* price = nullptr;
    Text* timeText = nullptr;
    const BaseProduct* product = nullptr;
    ShoppingService* shoppingService = nullptr;
    ShopWindowModel* shopWindowModel = nullptr;
    BusyFlag busy;
};

/// What a starter pack of the shop holds: its gems, its food at today's prices and its speed boost.
class StarterPackContents : public Component {
public:
    void Describe(Archive& archive) override;
    void Construct(ProductCatalogue& catalogue, EconomyModelContainer& economy);

protected:
    void OnEnable() override;

private:
    std::string productId;
    const BaseProduct* product = nullptr;
    EconomyModelContainer* economyModels = nullptr;
};

/// The no-ads and free-rewards pack on the schedule of its discount: one of four presentations, regular or discounted,
/// first or second variant, each with its own button and product, and the countdown of the discount.
class BoosterInAppFreeRewardWidget : public Component {
public:
    void Describe(Archive& archive) override;
    void Construct(SaleManager& sales, ShoppingService& shop, CustomAdsService& ads, ShopRemoteConfig& remote,
                   ProductCatalogue& catalogue);

protected:
    void OnLoad() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Presentation {
        Node* view = nullptr;
        Button* button = nullptr;
        Text* price = nullptr;
        Text* timer = nullptr;
        const BaseProduct* product = nullptr;
    };

    Task<> Buy(const BaseProduct* product);
    void SetButtonsEnabled(bool isEnabled);
    void OnUpdated();

    /// Regular and discounted, each in the first and the second variant.
    std::array<std::string, 4> productIds;
    std::array<Presentation, 4> presentations{};
    Node* rewardButtonIcon = nullptr;
    SaleManager* saleManager = nullptr;
    ShoppingService* shoppingService = nullptr;
    CustomAdsService* adsService = nullptr;
    ShopRemoteConfig* shopRemoteConfig = nullptr;
    bool isDiscount = false;
    BusyFlag busy;
    Subscriptions enabledSubscriptions;
};

}  // namespace shop
