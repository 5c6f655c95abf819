/*
 * Offers up to two gem packs, waits for a choice and requests the chosen purchase. The controller
 * passes the model's packs to the view, and Flow awaits the view's answer before it calls the
 * shopping service. GoBack then closes the window and releases whoever waits on the model. The gem
 * label is written both by the view's own count-up and by resource updates from the controller.
 */
#include "shop/popups/mini_shop.h"

#include "core/numbers/number_format.h"
#include "engine/async/when.h"
#include "engine/engine.h"
#include "engine/tween/animate.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/text.h"
#include "services/analytics/game_analytics.h"
#include "shop/popups/spawn_animator.h"
#include "shop/purchase/shopping_service.h"

namespace shop {

namespace {

// A pack without a product or a price yields nothing. For the closest pack that hides its element;
// for the biggest it keeps the shop from opening.
std::optional<ElementData> DataOf(const BaseProduct* product) {
    if (!product || product->PriceTerm().empty()) return std::nullopt;
    return ElementData{product->PriceTerm(), "+" + FormatNumber(product->Count(), "0.#"), product->Count(), product};
}

/// A tenth of the gems fly, at least one and at most a hundred.
int IconsFor(double count) {
    // Whole tens are counted before the limits apply: 5 gems give 0 and so 1 icon, 250 give 25,
    // and 5000 give 500 and so 100.
    return std::clamp(static_cast<int>(count) / 10, 1, 100);
}

}  // namespace

std::pair<std::optional<ElementData>, std::optional<ElementData>> MiniShopModel::GetData() const {
    return {DataOf(closest), DataOf(biggest)};
}

void MiniShopView::OnLoad() {
    for (auto [element, name] : {std::pair{&closestView, "closest"}, std::pair{&biggestView, "biggest"}}) {
        element->node = Find(name);
        element->priceText = element->node->Find<Text>("buyButton/label");
        element->countText = element->node->Find<Text>("count");
        // Captures the pointer to the view's member, not the loop's pair, which is gone after the
        // loop.
        subscriptions += element->node->Find<Button>("buyButton")->OnClick.Subscribe([element] { element->clicked(); });
    }
    subscriptions += Find<Button>("closeButton")->OnClick.Subscribe([this] { closeClicked(); });
    gemsCountText = Find<Text>("gems/amount");
    panel = Find("frame");
    spawnAnimator = Find<SpawnAnimator>("spawner");
}

void MiniShopView::Init(Element& element, const std::optional<ElementData>& data) {
    element.node->SetActive(data.has_value());
    if (!data) return;
    element.priceText->SetTerm(data->PriceTerm);
    element.countText->SetText(data->Count);
}

void MiniShopView::SetData(const std::optional<ElementData>& closest, const ElementData& biggest,
                           SuperNumber gemsCount) {
    // The balance at opening, from which Buy counts up.
    fromGemsCount = gemsCount;
    Init(closestView, closest);
    Init(biggestView, biggest);
    isNoClosest = !closest;
    UpdateGems(gemsCount);
    // Starts the panel invisible; WaitForButtons grows it to full size.
    panel->SetLocalScale(0);
    biggestAmount = biggest.Amount;
    closestAmount = closest ? closest->Amount : 0;
}

void MiniShopView::UpdateGems(SuperNumber value) {
    gemsCountText->SetText(value.ToLine("0.#"));
}

Task<MiniShopView::Buttons> MiniShopView::WaitForButtons() {
    co_await tween::Scale(*panel, 1, 0.3f).SetEase(Ease::OutBack).Wait();
    // With two buttons to wait for, the indexes shift: 0 is the biggest pack and 1 is close, where
    // below they are 1 and 2.
    if (isNoClosest) {
        const int chosen = co_await WhenAny(WhenRaised(biggestView.clicked), WhenRaised(closeClicked));
        co_return chosen == 0 ? Buttons::Biggest : Buttons::Close;
    }
    const int chosen =
        co_await WhenAny(WhenRaised(closestView.clicked), WhenRaised(biggestView.clicked), WhenRaised(closeClicked));
    if (chosen == 2) co_return Buttons::Close;
    const bool isClosest = chosen == 0;
    co_await Buy(isClosest ? &closestView : &biggestView, isClosest ? closestAmount : biggestAmount);
    co_return isClosest ? Buttons::Closest : Buttons::Biggest;
}

// Plays the animation only; requesting the purchase is left to Flow. The start point is the pack's
// position converted to the spawner's local space, and the task ends when the count, the icons and
// the shrinking panel have all finished.
Task<> MiniShopView::Buy(Element* element, double amount) {
    const Vec2 from = spawnAnimator->GetNode().InverseTransformPoint(element->node->Position());
    co_await WhenAll(AnimateGemsCount(0.5f, fromGemsCount, fromGemsCount + SuperNumber(amount)),
                     spawnAnimator->Animate(spawnPrefab, IconsFor(amount), from),
                     tween::Scale(*panel, 0, 0.5f).SetEase(Ease::InBack).Wait());
}

Task<> MiniShopView::AnimateGemsCount(float duration, SuperNumber from, SuperNumber to) {
    const double startTime = GetEngine().time.now;
    for (;;) {
        co_await tasks.NextFrame();
        const auto t = std::clamp(static_cast<float>(GetEngine().time.now - startTime) / duration, 0.f, 1.f);
        // Blending the amounts, not their mantissas, keeps 900 to 1.4K counting up.
        UpdateGems(t >= 1 ? to : from + (to - from) * SuperNumber(t));
        if (t >= 1) co_return;
    }
}

Task<> MiniShopController::ShowWindow() {
    const auto [closest, biggest] = shopModel.GetData();
    if (!biggest) {
        // No pack to show: go straight back, as a closed mini-shop would.
        tasks.Run(GoBack());
        co_return;
    }
    gameAnalytics.ShopOpen();
    // Held until Flow has its answer and the purchase request has ended, so gems granted meanwhile
    // reach the label.
    resourceUpdates = gameResourceProvider.ResourceUpdated.Subscribe(
        [this](const GameResource& resource) { OnResourceUpdated(resource); });
    View().SetData(closest, *biggest, gameResourceProvider.GetResourceValue(ResourceType::gem));
    co_await BaseWindowController::ShowWindow();
    // Flow takes the packs by value, because it outlives this method's locals.
    tasks.Run(Flow(closest, *biggest));
}

Task<> MiniShopController::Flow(std::optional<ElementData> closest, ElementData biggest) {
    // Shown again while its answer is awaited, it must not ask, and pay, a second time.
    const auto running = flowing.TryEnter();
    if (!running) co_return;
    const MiniShopView::Buttons choice = co_await View().WaitForButtons();
    // Whatever happens to the purchase, the window closes and whoever waits goes on.
    std::exception_ptr error;
    try {
        // The dereference relies on WaitForButtons answering Closest only when SetData was given a
        // closest pack.
        if (choice == MiniShopView::Buttons::Closest) co_await shoppingService.RequestPurchaseAsync(closest->Product);
        if (choice == MiniShopView::Buttons::Biggest) co_await shoppingService.RequestPurchaseAsync(biggest.Product);
    } catch (const Cancelled&) {
        // A cancelled task leaves at once, without the closing steps below. Other errors are kept
        // and thrown again after those steps have been started.
        throw;
    } catch (...) {
        error = std::current_exception();
    }
    resourceUpdates = {};
    gameAnalytics.ShopClose();
    tasks.Run(GoBack());
    if (error) std::rethrow_exception(error);
}

Task<> MiniShopController::GoBack() {
    // Whoever waits goes on only once the window below is back, so that it can tell that return from an opening.
    const ScopeExit closed([this] { shopModel.Close(); });
    co_await CloseAndShowPrevious();
}

void MiniShopController::OnResourceUpdated(const GameResource& resource) {
    if (resource.Type == ResourceType::gem) View().UpdateGems(resource.Value);
}

}  // namespace shop
