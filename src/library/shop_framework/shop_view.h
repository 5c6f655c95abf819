#pragma once

#include <memory>

#include "core/pools/component_pools.h"
#include "engine/ui/ui_component.h"
#include "library/shop_framework/shop_model.h"

namespace library::shop {

class ShopController;
class ShopShowroomPage;

/// One good on a page: its icon, a lock while it is locked, its price if coins unlock it, and a mark when selected.
/// A drag that starts on it goes on to the pager.
class ShopListElement : public UiComponent, public IPoolableComponent {
public:
    /// Makes cells from the cell pool.
    class Factory {
    public:
        explicit Factory(std::unique_ptr<ComponentMemoryPool<ShopListElement>> pool) : pool(std::move(pool)) {}
        ShopListElement& Create(const IShopItem& good, Node& parent) const;

    private:
        std::unique_ptr<ComponentMemoryPool<ShopListElement>> pool;
    };

    const IShopItem& Item() const { return *item; }
    /// Only a locked good that coins unlock shows its price.
    bool ShouldShowPrice() const;
    void Select(bool selected) const;

    bool TakesClicks() const override { return true; }
    void OnPointerClick(const PointerEvent& event) override;
    void OnCreated() override {}
    void OnSpawned(IPoolReturn& poolReturn) override { memoryPool = &poolReturn; }
    void Show(const IShopItem& good, Node& parent);
    void OnDespawned() override { memoryPool = nullptr; }
    /// Back to its pool, with its handlers dropped.
    void Dispose();

    Event<ShopListElement&> SelectItem;

protected:
    void OnLoad() override;

private:
    Node* lockState = nullptr;
    Node* priceHolder = nullptr;
    Text* cost = nullptr;
    Node* selection = nullptr;
    Image* itemIcon = nullptr;
    const IShopItem* item = nullptr;
    IPoolReturn* memoryPool = nullptr;
};

/// A page of cells: at most `maxItemsPerPage`, all of one unlock kind.
class ShopShowroomPage : public Component, public IPoolableComponent {
public:
    /// Pages wait under the holder, and are spawned into the pager.
    class ObjectPool {
    public:
        ObjectPool(std::string templateKey, int initialSize, Node& objectPoolHolder)
            : pool(std::move(templateKey), initialSize, objectPoolHolder) {}

        ShopShowroomPage& Spawn(Pager& pager);
        void Despawn(ShopShowroomPage& page);

    private:
        PrewarmComponentMemoryPool<ShopShowroomPage> pool;
    };

    void Construct(ShopListElement::Factory& shopListElementPool, ShopConfiguration& configuration);

    /// The unlock kind of its first good.
    int CategoryId() const;
    ShopListElement& AddElement(const IShopItem& good, bool isSelected);
    /// Null, with nothing added, when the page is full.
    ShopListElement* BoundedAddElement(const IShopItem& good, bool isSelected);
    /// The cell of a good of that id.
    ShopListElement* TryGet(const std::string& inventoryId) const;
    void Unbind();

    void OnCreated() override {}
    void OnSpawned(IPoolReturn& /*poolReturn*/) override {}
    void OnDespawned() override {}

    Event<ShopListElement&> SelectItem;

protected:
    void OnLoad() override { cells = Find("cells"); }

private:
    std::vector<ShopListElement*> shopItemViews;
    ShopListElement::Factory* shopListElementPool = nullptr;
    int maxElementsPerPage = 0;
    Node* cells = nullptr;
    Subscriptions cellSubscriptions;
};

/// Optional beside a `ShopView`: logs what happens in it.
class ShopViewListener : public Component {
public:
    virtual void OnPageChanged(int page, int category);
    virtual void OnInventoryCategorySelected(const std::string& categoryInventoryId);
    void OnSelectShopListElement(const std::string& inventoryCategory, const ShopListElement& element);
    void OnShopInventoryUpdated();
};

/// The goods of the current inventory category on swiped pages, each unlock kind from a fresh page, with a dot for
/// each page, and the preview of the selected good. The scene's tabs and buttons call its handlers.
class ShopView : public Component {
public:
    void Describe(Archive& archive) override;
    void Construct(std::unique_ptr<ShopController> controller, ShopShowroomPage::ObjectPool& pagePool);
    ~ShopView() override;

    virtual void Show();
    virtual void Hide();
    /// Called by the controller after every load.
    void FillContentList(const ShopModel::Groups& groups, const IShopItem* selectedItem);
    void SelectItem(ShopListElement& cell);
    /// The cell of the good of that kind and id, if there is one.
    void SelectItem(int kind, const std::string& inventoryId);

    void OnInventoryCategorySelected(const std::string& inventoryCategoryId);
    void OnUnlockClicked();
    void OnUnlockRandomWithReward();
    virtual void OnPageChanged(int page);

    const std::string& ShopInventoryCategory() const { return shopInventoryCategory; }
    const ShopListElement* SelectedCell() const { return selectedShopListElement; }
    const ShopController& Controller() const { return *shopController; }
    int PageCount() const;

protected:
    void OnLoad() override;
    /// The unlock kind of the goods on the selected page.
    int CurrentCategory() const;
    int SelectedPage() const;

private:
    void RecycleAllPages();

    std::string itemPreviewDrawerTemplate = "ui/library/shop/preview_drawer";
    Pager* scrollPager = nullptr;
    PageIndicator* pageIndicator = nullptr;
    std::string defaultShopInventoryCategory;
    ShopViewListener* shopViewListener = nullptr;
    ItemPreviewDrawer* itemPreviewDrawer = nullptr;
    std::unique_ptr<ShopController> shopController;
    ShopListElement* selectedShopListElement = nullptr;
    OrderedMap<int, std::vector<ShopShowroomPage*>> shopShowroomPages;
    ShopShowroomPage::ObjectPool* shopShowroomPagePool = nullptr;
    std::string shopInventoryCategory;
    Subscriptions pageSubscriptions;
    Subscription paging;
};

}  // namespace library::shop
