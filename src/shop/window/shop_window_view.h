#pragma once

#include "colony/screens/common/full_screen_view.h"
#include "core/numbers/super_number.h"
#include "shop/fwd.h"

namespace boosters {
struct SkinsData;
}

namespace shop {

class AnalyticsPopupModel;
class PopupView;
class ProductModel;
class ShopWindowData;
class SpawnAnimator;
class TimerWidget;

/// The sections of the shop's list, and the tabs that scroll to them. Templates store these numbers.
enum class ShopWindowCategoryType { Offers = 256, Skins = 512, Gems = 768, Sugar = 1024, Food = 1280 };

/// One entry of the shop's list: the product it sells, its "title" and "price" where it has them, and its
/// "buyButton". Its "scale" node, or else its own, pulses when it is bought.
class ShopElementView : public Component {
public:
    void Describe(Archive& archive) override;

    const std::string& Id() const { return productId; }
    const std::string& FlyingImageTemplate() const { return flyingImageTemplate; }
    /// Its icons fly to the food counter, not to the gems.
    bool FliesToFood() const { return flyToFood; }
    Node& ScaleTransfrom() const { return *scaleTransfrom; }
    Button& BuyButton() const { return *buyButton; }

    /// Shows it with the entry's texts.
    void SetData(const ProductModel& model);
    void Hide() { SetActive(false); }

    Event<const std::string&> BuyClicked;

protected:
    void OnLoad() override;

private:
    std::string productId;
    std::string flyingImageTemplate;
    bool flyToFood = false;
    Text* title = nullptr;
    Text* price = nullptr;
    Button* buyButton = nullptr;
    Node* scaleTransfrom = nullptr;
};

/// A section of the shop's list.
class ShopWindowCategory : public Component {
public:
    void Describe(Archive& archive) override;
    ShopWindowCategoryType CategoryType() const { return categoryType; }

private:
    ShopWindowCategoryType categoryType = ShopWindowCategoryType::Offers;
};

/// A tab over the shop's list, on a node with a `Toggle`.
class ShopWindowCategoryButton : public Component {
public:
    void Describe(Archive& archive) override;
    ShopWindowCategoryType Category() const { return tabType; }
    /// A tab already on raises nothing.
    void SetToggleOn();

    Event<ShopWindowCategoryType, bool> OnToggleClick;

protected:
    void OnLoad() override;

private:
    ShopWindowCategoryType tabType = ShopWindowCategoryType::Offers;
    Toggle* toggle = nullptr;
    /// The tap that is under way has just switched it on.
    bool switchedOn = false;
};

/// Hides a group of entries whose entries are all hidden, so that the list closes up.
class EmptyGroupChecker : public Component {
public:
    /// True if it is empty, and so hidden.
    bool CheckEmpty();

protected:
    void OnLoad() override;

private:
    std::vector<ShopElementView*> views;
};

/// Keeps its node over another, such as a pointer over a button that scrolls with its list.
class TutorialView : public Component {
public:
    void Describe(Archive& archive) override;

protected:
    void Start() override;

private:
    void LateUpdate() override;

    std::string followName;
    Handle<Node> followTransform;
};

/// The shop screen: one scrolling list of sections with tabs that scroll to them, the gems and food held, the no-ads
/// pack in four guises and the starter pack in two, the bought income, the bottom bar, a message panel and the flight
/// of what was bought.
class ShopWindowView : public colony::FullScreenView {
public:
    void Describe(Archive& archive) override;

    /// Shows each entry that is on sale; without `update` it also connects their buttons.
    void Init(const ShopWindowData& data, AnalyticsPopupModel& popupModel, const SkinsData& skinsData, bool update);
    /// `discountNumber` above 0 chooses the second variant of the no-ads pack.
    void SetDiscount(bool isDiscount, bool isDiscountBought, const std::string& time, int discountNumber,
                     bool starterDiscount, bool isStarterBought);
    /// The countdown of the discounted guises shows only while the sale runs; between its periods it would stand at
    /// nought.
    void ShowDiscountTimers(bool isRunning);
    void UpdateGems(SuperNumber count);
    void UpdateFood(SuperNumber food);
    void SetIncome(const std::string& income);
    void EnableButtons(bool isEnabled);
    void CheckEmptyGroups();
    bool CheckTimer();
    /// Flies `count` icons of the entry to its counter while it pulses; with no icon it shrinks away and comes back.
    Task<> AnimateBuy(std::string productId, int count);
    /// Brings the gems into view, in a second for the whole list.
    Task<> ScrollUp();
    Task<> ShowPopup(std::string message);
    void ScrollToChild(RectTransform& target);
    void CategoryButtonOnToggleClick(ShopWindowCategoryType tabType, bool isSelected);

    Event<const std::string&> BuyPressed;

protected:
    void OnLoad() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Task<> Scroll(RectTransform* target);
    ShopElementView* ElementOf(std::string_view productId) const;

    SpawnAnimator* flyAnimator = nullptr;
    Text* gemsCount = nullptr;
    Text* foodCount = nullptr;
    PopupView* popupView = nullptr;
    TimerWidget* rewardedTimer = nullptr;
    ScrollView* scrollView = nullptr;
    std::array<Node*, 4> packs{};
    Node* starterPack = nullptr;
    Node* starterPackDiscount = nullptr;
    std::vector<Text*> discountTimers;
    std::vector<Node*> timerPlates;
    Text* incomeText = nullptr;
    Node* gemBlock = nullptr;
    std::vector<ShopWindowCategory*> categories;
    std::vector<ShopWindowCategoryButton*> categoriesButtons;
    float scrollOffset = 24;
    float scrollSpeed = 5;
    float scrollAttenuation = 0.2f;
    std::vector<EmptyGroupChecker*> emptyGroupCheckers;
    std::vector<ShopElementView*> elementViews;
    AnalyticsPopupModel* popupModel = nullptr;
    Subscriptions buySubscriptions;
    Subscriptions tabSubscriptions;
};

}  // namespace shop
