/*
 * Draws the shop and turns its input into events. Init matches each entry view with its product by
 * id, fills or hides it, and passes its clicks on through BuyPressed. SetDiscount then picks which
 * pack variants are visible, and each change of visibility is followed by a check that hides
 * groups left empty. Category buttons scroll the list to their section, and AnimateBuy and
 * ScrollUp are coroutines that the controller awaits. Entries, groups and categories are collected
 * once in OnLoad, so the other methods rely on it having run.
 */
#include "shop/window/shop_window_view.h"

#include "boosters/skins/skins_data.h"
#include "engine/async/when.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/tween/animate.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/rect_transform.h"
#include "shop/popups/popup_view.h"
#include "shop/popups/spawn_animator.h"
#include "shop/products/product.h"
#include "shop/window/shop_widgets.h"
#include "shop/window/shop_window_model.h"

namespace shop {

namespace {

/// Whether a product sells only skins that the player has already.
bool SellsOnlyUnlockedSkins(const BaseProduct& product, const SkinsData& skinsData) {
    // A skin without a progress record counts as locked. A pack stays on sale while even one of
    // its skins is locked: two unlocked out of three still sells.
    const auto unlocked = [&skinsData](AntSkin skin) {
        const SkinProgress* progress = skinsData.SkinsProgress.Find(skin);
        return progress && progress->IsUnlocked;
    };
    if (product.Kind() == ProductKind::Skin) return unlocked(product.Skin());
    if (product.Kind() == ProductKind::SkinPack) return std::ranges::all_of(product.Skins(), unlocked);
    return false;
}

void SetTextOrTerm(Text* text, const std::string& value, bool isTerm) {
    if (!text) return;
    if (isTerm) {
        text->SetTerm(value);
    } else {
        text->SetText(value);
    }
}

}  // namespace

void ShopElementView::Describe(Archive& archive) {
    archive.Field("productId", productId);
    archive.Field("flyingImageTemplate", flyingImageTemplate);
    archive.Field("flyToFood", flyToFood);
}

// Title, price and scale are optional parts of an entry. Without a title or price node
// SetTextOrTerm skips that text, and without a scale node the entry's own node is animated.
void ShopElementView::OnLoad() {
    title = GetNode().TryFind("title") ? Find<Text>("title") : nullptr;
    price = GetNode().TryFind("price") ? Find<Text>("price") : nullptr;
    buyButton = Find<Button>("buyButton");
    scaleTransfrom = GetNode().TryFind("scale") ? Find("scale") : &GetNode();
    subscriptions += buyButton->OnClick.Subscribe([this] { BuyClicked(productId); });
}

// Activates the entry as well, which brings back one that an earlier Init had hidden.
void ShopElementView::SetData(const ProductModel& model) {
    SetTextOrTerm(title, model.Title, model.TitleIsTerm);
    SetTextOrTerm(price, model.Price, model.PriceIsTerm);
    SetActive(true);
}

void ShopWindowCategory::Describe(Archive& archive) {
    archive.Field("categoryType", categoryType);
}

void ShopWindowCategoryButton::Describe(Archive& archive) {
    archive.Field("tabType", tabType);
}

// One tap must give one scroll. A tap on a tab that is off raises the value change, which sets
// switchedOn and reports the tab; the click that follows sees the flag, reports nothing and clears
// it. The next tap changes no value, so the click finds the flag down and reports the tab itself.
// This needs the value change to arrive before the click.
void ShopWindowCategoryButton::OnLoad() {
    toggle = &GetNode().Get<Toggle>();
    subscriptions += toggle->OnValueChanged.Subscribe([this](bool isOn) {
        switchedOn = isOn;
        OnToggleClick(tabType, isOn);
    });
    // A tap on the tab that is on already takes the list back to its section too.
    subscriptions += toggle->OnClick.Subscribe([this] {
        if (toggle->IsOn() && !switchedOn) OnToggleClick(tabType, true);
        switchedOn = false;
    });
}

void ShopWindowCategoryButton::SetToggleOn() {
    if (!toggle->IsOn()) toggle->SetOn(true);
    switchedOn = false;  // That was no tap, so the next one on it scrolls.
}

void EmptyGroupChecker::OnLoad() {
    views = GetNode().GetAllInChildren<ShopElementView>();
}

// Hides the group when none of its entries is visible and shows it again otherwise. A group
// without entries counts as empty.
bool EmptyGroupChecker::CheckEmpty() {
    // An entry inside a hidden part of the group counts as hidden too.
    const auto shown = [this](const ShopElementView* view) {
        // The walk stops below the group's own node, and looks at each node's own flag. Were the
        // group's flag counted, a group hidden once would find all its entries hidden and could
        // never come back.
        for (const Node* node = &view->GetNode(); node && node != &GetNode(); node = node->Parent()) {
            if (!node->IsActiveSelf()) return false;
        }
        return true;
    };
    const bool isEmpty = std::ranges::none_of(views, shown);
    SetActive(!isEmpty);
    return isEmpty;
}

void TutorialView::Describe(Archive& archive) {
    archive.Field("followTransform", followName);
}

// Searched from the topmost node, so the target may lie outside this view's own branch.
void TutorialView::Start() {
    followTransform = GetNode().Topmost().Find(followName);
}

void TutorialView::LateUpdate() {
    // If the target is gone, the node stays at its last position.
    if (const Node* follow = followTransform.Get()) GetNode().SetPosition(follow->Position());
}

// The offset applies to both ways of scrolling; speed and attenuation shape only the scroll to a
// category.
void ShopWindowView::Describe(Archive& archive) {
    archive.Field("scrollOffset", scrollOffset);
    archive.Field("scrollSpeed", scrollSpeed);
    archive.Field("scrollAttenuation", scrollAttenuation);
}

void ShopWindowView::OnLoad() {
    flyAnimator = Find<SpawnAnimator>("flyer");
    gemsCount = Find<Text>("topBar/gems/amount");
    foodCount = Find<Text>("topBar/currency/amount");
    popupView = Find<PopupView>("popup");
    rewardedTimer = GetNode().TryGetInChildren<TimerWidget>();
    if (!rewardedTimer) Fail("The shop window needs a TimerWidget");
    scrollView = Find<ScrollView>("scroll");
    // The order matters, as SetDiscount picks by index: the first two are the variants without a
    // discount, the last two those with one.
    packs = {Find("packNoDiscount"), Find("packNoDiscount2"), Find("packDiscount"), Find("packDiscount2")};
    for (Node* pack : packs) {
        discountTimers.push_back(pack->Find<Text>("timer"));
        // Only plates that are active at load are collected, so ShowDiscountTimers never switches
        // on one that the layout keeps off.
        if (Node* plate = pack->TryFind("timerPlate"); plate && plate->IsActiveSelf()) timerPlates.push_back(plate);
    }
    starterPack = Find("starterPack");
    starterPackDiscount = Find("starterPackDiscount");
    incomeText = Find<Text>("income/label");
    gemBlock = Find("gemsSection");
    categories = GetNode().GetAllInChildren<ShopWindowCategory>();
    categoriesButtons = GetNode().GetAllInChildren<ShopWindowCategoryButton>();
    emptyGroupCheckers = GetNode().GetAllInChildren<EmptyGroupChecker>();
    elementViews = GetNode().GetAllInChildren<ShopElementView>();
}

// The handlers are attached before the first button is switched on, so that its change already
// reaches this view.
void ShopWindowView::OnEnable() {
    tabSubscriptions = {};
    for (ShopWindowCategoryButton* button : categoriesButtons) {
        tabSubscriptions += button->OnToggleClick.Subscribe(
            [this](ShopWindowCategoryType type, bool isOn) { CategoryButtonOnToggleClick(type, isOn); });
    }
    if (!categoriesButtons.empty()) categoriesButtons.front()->SetToggleOn();
}

// Dropping the buy subscriptions here lets the next Init with update false attach them anew
// without doubling them.
void ShopWindowView::OnDisable() {
    tabSubscriptions = {};
    buySubscriptions = {};
}

void ShopWindowView::Init(const ShopWindowData& data, AnalyticsPopupModel& popup, const SkinsData& skinsData,
                          bool update) {
    popupModel = &popup;
    rewardedTimer->Init(popup);
    for (ShopElementView* view : elementViews) {
        const ProductModel* model = data.Find(view->Id());
        if (!model) GetEngine().log.Error("Product with {} not found", view->Id());
        // The null test has to come first, since the other two read the model. An entry without a
        // product is hidden like an owned one.
        if (!model || model->IsPurchased || SellsOnlyUnlockedSkins(model->Product(), skinsData)) {
            view->Hide();
            CheckEmptyGroups();
            continue;
        }
        view->SetData(*model);
        // A refresh must not subscribe again, or one tap would raise BuyPressed twice.
        if (!update) {
            buySubscriptions += view->BuyClicked.Subscribe([this](const std::string& id) { BuyPressed(id); });
        }
    }
}

void ShopWindowView::SetDiscount(bool isDiscount, bool isDiscountBought, const std::string& time, int discountNumber,
                                 bool starterDiscount, bool isStarterBought) {
    const bool second = discountNumber != 0;
    // At most one of the four packs is shown, and none once a pack is bought. With a sale on,
    // nothing bought and a discountNumber of 1, only packs[3] is active. The starter pack chooses
    // between its two variants in the same way.
    packs[0]->SetActive(!isDiscount && !isDiscountBought && !second);
    packs[1]->SetActive(!isDiscount && !isDiscountBought && second);
    packs[2]->SetActive(isDiscount && !isDiscountBought && !second);
    packs[3]->SetActive(isDiscount && !isDiscountBought && second);
    starterPack->SetActive(!isStarterBought && !starterDiscount);
    starterPackDiscount->SetActive(!isStarterBought && starterDiscount);
    for (Text* timer : discountTimers) timer->SetText(time);
    CheckEmptyGroups();
}

void ShopWindowView::ShowDiscountTimers(bool isRunning) {
    for (Node* plate : timerPlates) plate->SetActive(isRunning);
}

void ShopWindowView::UpdateGems(SuperNumber count) {
    gemsCount->SetText(count.ToLine("0.#"));
}

void ShopWindowView::UpdateFood(SuperNumber food) {
    foodCount->SetText(food.ToLine("0.#"));
}

void ShopWindowView::SetIncome(const std::string& income) {
    incomeText->SetText(income);
}

void ShopWindowView::EnableButtons(bool isEnabled) {
    rewardedTimer->SetHeld(!isEnabled);
    // Every button is set first and the rewarded stage checked last, so that the check has the
    // final word on its entry. Before the first Init popupModel is null and the check is left out.
    for (ShopElementView* view : elementViews) view->BuyButton().interactable = isEnabled;
    // The rewarded entry answers only once its stage is ready.
    if (isEnabled && popupModel) rewardedTimer->CheckStage();
}

void ShopWindowView::CheckEmptyGroups() {
    for (EmptyGroupChecker* checker : emptyGroupCheckers) checker->CheckEmpty();
}

bool ShopWindowView::CheckTimer() {
    return rewardedTimer->CheckStage();
}

ShopElementView* ShopWindowView::ElementOf(std::string_view productId) const {
    const auto found = std::ranges::find_if(
        elementViews, [productId](const ShopElementView* view) { return view->Id() == productId; });
    return found == elementViews.end() ? nullptr : *found;
}

// Needs the entry still visible, so the caller refreshes the list only afterwards. An unknown id
// is logged and ends the task at once.
Task<> ShopWindowView::AnimateBuy(std::string productId, int count) {
    ShopElementView* element = ElementOf(productId);
    if (!element) {
        GetEngine().log.Error("Cant animate, wrong id {}", productId);
        co_return;
    }
    Node& scale = element->ScaleTransfrom();
    // A tween left from an earlier purchase would go on changing the same scale.
    tween::Kill(scale);
    // Whatever ends the flight, the entry is left at its full size.
    const ScopeExit restore([handle = Handle<Node>(scale)] {
        if (Node* node = handle.Get()) node->SetLocalScale(1);
    });
    if (element->FlyingImageTemplate().empty()) {
        co_await tween::Scale(scale, 0, 1).SetEase(Ease::OutBounce).Wait();
        co_return;
    }
    const Node& counter = element->FliesToFood() ? *Find("topBar/currency/icon") : *Find("topBar/gems/icon");
    const Node& animator = flyAnimator->GetNode();
    // Button and counter sit in different branches, so both positions are converted into the
    // animator's local space, where the flight takes place.
    const Vec2 from = animator.InverseTransformPoint(element->BuyButton().GetNode().Position());
    const Vec2 to = animator.InverseTransformPoint(counter.Position());
    co_await WhenAll(flyAnimator->Animate(element->FlyingImageTemplate(), count, from, to),
                     tween::PunchScale(scale, Vec3(0.5f), 0.5f, 2, 0.5f).Wait());
}

Task<> ShopWindowView::ScrollUp() {
    const float start = scrollView->Offset();
    const float end = scrollView->OffsetOfTop(gemBlock->GetRect(), scrollOffset);
    // The time is the share of the whole scroll range to be covered: with a maximum of 2000, going
    // from 1500 to 500 gives 0.5. The lower bound of 1 avoids dividing by zero when the list does
    // not scroll.
    const float whole = std::max(scrollView->MaxOffset(), 1.f);
    const float duration = std::abs(start - end) / whole;
    scrollView->StopMovement();
    // If the list is already there, the duration is 0 and the loop never runs, so timer / duration
    // cannot divide by zero. The last frame takes the timer to zero or below, and the clamp then
    // lands exactly on end.
    for (float timer = duration; timer > 0;) {
        co_await tasks.NextFrame();
        timer -= DeltaTime();
        scrollView->SetOffset(start + (end - start) * std::clamp(1 - timer / duration, 0.f, 1.f));
    }
}

Task<> ShopWindowView::ShowPopup(std::string message) {
    co_await popupView->Show(std::move(message), false);
}

void ShopWindowView::ScrollToChild(RectTransform& target) {
    tasks.Run(Scroll(&target));
}

Task<> ShopWindowView::Scroll(RectTransform* target) {
    const Handle<Node> handle(target->GetNode());
    const float start = scrollView->Offset();
    const float to = scrollView->OffsetOfTop(*target, scrollOffset);
    scrollView->StopMovement();
    // Quick at first, then easing out over the last part of the way.
    for (float t = 0; t < 0.99999f;) {
        co_await tasks.NextFrame();
        // The target may have been destroyed during the wait; the list then stays where it is.
        if (!handle.Get()) co_return;
        // With an attenuation of 0.1 the factor is 1 up to t = 0.1, 0.6 at t = 0.5 and close to
        // 0.1 at the end. A positive attenuation keeps the last steps from shrinking towards
        // nothing, so t does reach the limit.
        t += DeltaTime() * scrollSpeed * std::clamp(1 - t + scrollAttenuation, 0.f, 1.f);
        t = std::clamp(t, 0.f, 1.f);
        scrollView->SetOffset(t >= 0.99999f ? to : start + (to - start) * t);
    }
}

void ShopWindowView::CategoryButtonOnToggleClick(ShopWindowCategoryType tabType, bool isSelected) {
    // Changing tabs also reports the one switched off, which must not scroll the list.
    if (!isSelected) return;
    const auto found = std::ranges::find_if(
        categories, [tabType](const ShopWindowCategory* category) { return category->CategoryType() == tabType; });
    if (found != categories.end()) ScrollToChild((*found)->GetNode().GetRect());
}

}  // namespace shop
