#pragma once

#include "colony/resources/game_resource_provider.h"
#include "core/numbers/super_number.h"
#include "core/windows/base_window_controller.h"
#include "shop/popups/close_signal.h"
#include "shop/products/product.h"

namespace shop {

class SpawnAnimator;

/// One offered pack, as the mini-shop shows it.
struct ElementData {
    std::string PriceTerm;
    /// "+100".
    std::string Count;
    double Amount = 0;
    const BaseProduct* Product = nullptr;
};

/// The packs that the provider chose for the mini-shop, and the wait for its closing. One for the interface's scene.
class MiniShopModel : public CloseSignal {
public:
    /// Either may be none.
    void SetData(const BaseProduct* closestProduct, const BaseProduct* biggestProduct) {
        closest = closestProduct;
        biggest = biggestProduct;
    }
    std::pair<std::optional<ElementData>, std::optional<ElementData>> GetData() const;

private:
    const BaseProduct* closest = nullptr;
    const BaseProduct* biggest = nullptr;
};

/// The small gem shop over a window whose price the player cannot pay: up to two packs, the gems held, and a way out.
/// A chosen pack shrinks the panel, flies its gems and counts the balance up before it is bought.
class MiniShopView : public BaseWindowView {
public:
    enum class Buttons { Closest = 0, Biggest = 1, Close = 2 };

    void SetData(const std::optional<ElementData>& closest, const ElementData& biggest, SuperNumber gemsCount);
    void UpdateGems(SuperNumber value);
    Task<Buttons> WaitForButtons();
    /// From `from` to `to` in a straight line over the amounts.
    Task<> AnimateGemsCount(float duration, SuperNumber from, SuperNumber to);

protected:
    void OnLoad() override;

private:
    struct Element {
        Node* node = nullptr;
        Text* priceText = nullptr;
        Text* countText = nullptr;
        Event<> clicked;
    };

    void Init(Element& element, const std::optional<ElementData>& data);
    Task<> Buy(Element* element, double amount);

    Element closestView;
    Element biggestView;
    Event<> closeClicked;
    Text* gemsCountText = nullptr;
    Node* panel = nullptr;
    SpawnAnimator* spawnAnimator = nullptr;
    std::string spawnPrefab = "ui/shop/flying_gem";
    SuperNumber fromGemsCount;
    double closestAmount = 0;
    double biggestAmount = 0;
    bool isNoClosest = true;
};

/// Sells the chosen pack, or nothing, and goes back to the window below.
class MiniShopController : public BaseWindowController<MiniShopView> {
public:
    MiniShopController(MiniShopModel& shopModel, GameAnalytics& gameAnalytics, ShoppingService& shoppingService,
                       GameResourceProvider& gameResourceProvider)
        : shopModel(shopModel),
          shoppingService(shoppingService),
          gameResourceProvider(gameResourceProvider),
          gameAnalytics(gameAnalytics) {}

    Task<> ShowWindow() override;

private:
    Task<> Flow(std::optional<ElementData> closest, ElementData biggest);
    void OnResourceUpdated(const GameResource& resource);

    MiniShopModel& shopModel;
    ShoppingService& shoppingService;
    GameResourceProvider& gameResourceProvider;
    GameAnalytics& gameAnalytics;
    Subscription resourceUpdates;
};

}  // namespace shop
