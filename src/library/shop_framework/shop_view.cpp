/*
 * Draws the open shop and turns taps into calls on the controller. Show opens the controller,
 * which lists the goods through FillContentList; that takes pages from one pool and cells from
 * another, and every reload starts again from no pages. A tap goes from a cell's event through its
 * page's event to the view, which moves the mark, draws the preview and tells the controller.
 * Cells point at the model's goods, so they must be refilled after each reload before a good is
 * read. Construct must come before Show, as it supplies the controller and the page pool.
 */
#include "library/shop_framework/shop_view.h"

#include "core/controls/page_indicator.h"
#include "core/previews/item_preview_drawer.h"
#include "engine/assets/archive.h"
#include "engine/engine.h"
#include "engine/ui/controls/pager.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "library/shop_framework/shop_controller.h"

namespace library::shop {

void ShopListElement::OnLoad() {
    lockState = Find("lock");
    priceHolder = Find("price");
    cost = Find<Text>("price/amount");
    selection = Find("selection");
    itemIcon = Find<Image>("icon");
}

ShopListElement& ShopListElement::Factory::Create(const IShopItem& good, Node& parent) const {
    ShopListElement& cell = pool->Spawn();
    cell.Show(good, parent);
    return cell;
}

void ShopListElement::Show(const IShopItem& good, Node& parent) {
    // Set before the price is handled below, since ShouldShowPrice reads it.
    item = &good;
    GetNode().name = good.InventoryId();  // So that a script can tap it.
    GetNode().SetParent(parent, false);
    GetRect().anchoredPosition = {};  // Its page's grid places it; what it had in the pool must not shift it.
    itemIcon->SetSprite(good.Icon());
    lockState->SetActive(good.IsLocked());
    priceHolder->SetActive(ShouldShowPrice());
    cost->SetText(std::to_string(good.Cost()));
    // A reused cell may still carry the mark from its last good.
    Select(false);
    SetActive(true);
}

bool ShopListElement::ShouldShowPrice() const {
    return item && item->IsLocked() && item->CategoryId() == static_cast<int>(ShopCategory::UnlockForCoins);
}

void ShopListElement::Select(bool selected) const {
    selection->SetActive(selected);
}

void ShopListElement::OnPointerClick(const PointerEvent& /*event*/) {
    SelectItem(*this);
}

void ShopListElement::Dispose() {
    // Without this, the cell's next use would still call the handlers of the page it has left.
    SelectItem.Clear();
    // The pool is null until one spawns the cell, and then there is nowhere to return it to.
    if (memoryPool) memoryPool->Despawn(*this);
}

ShopShowroomPage& ShopShowroomPage::ObjectPool::Spawn(Pager& pager) {
    ShopShowroomPage& page = pool.Spawn();
    page.GetNode().SetParent(pager.Content().GetNode(), false);
    page.SetActive(true);
    return page;
}

void ShopShowroomPage::ObjectPool::Despawn(ShopShowroomPage& page) {
    // Sends the page's cells back to their own pool first, so that the page does not wait with old
    // goods on it.
    page.Unbind();
    pool.Despawn(page);
}

void ShopShowroomPage::Construct(ShopListElement::Factory& factory, ShopConfiguration& configuration) {
    shopListElementPool = &factory;
    maxElementsPerPage = configuration.maxItemsPerPage;
}

int ShopShowroomPage::CategoryId() const {
    // All goods of a page share a kind, so the first speaks for them; an empty page gives -1.
    return shopItemViews.empty() ? -1 : shopItemViews.front()->Item().CategoryId();
}

ShopListElement& ShopShowroomPage::AddElement(const IShopItem& good, bool isSelected) {
    ShopListElement& cell = shopListElementPool->Create(good, *cells);
    cell.Select(isSelected);
    // Passes a cell's tap on as the page's own event, so the view subscribes once for each page
    // and not for each cell.
    cellSubscriptions += cell.SelectItem.Subscribe([this](ShopListElement& chosen) { SelectItem(chosen); });
    shopItemViews.push_back(&cell);
    return cell;
}

ShopListElement* ShopShowroomPage::BoundedAddElement(const IShopItem& good, bool isSelected) {
    // With a limit of 6, the seventh good gets null and the caller starts a new page. AddElement
    // itself does not check the limit.
    return std::ssize(shopItemViews) < maxElementsPerPage ? &AddElement(good, isSelected) : nullptr;
}

ShopListElement* ShopShowroomPage::TryGet(const std::string& inventoryId) const {
    for (ShopListElement* cell : shopItemViews) {
        if (cell->Item().InventoryId() == inventoryId) return cell;
    }
    return nullptr;
}

void ShopShowroomPage::Unbind() {
    cellSubscriptions.Clear();
    // The exchange empties the list before the first cell is disposed, so the page never lists a
    // cell that has gone back.
    for (ShopListElement* cell : std::exchange(shopItemViews, {})) cell->Dispose();
    SetActive(false);
    SelectItem.Clear();
}

void ShopViewListener::OnPageChanged(int page, int category) {
    GetEngine().log.Info("Page changed {}, category {}", page, category);
}

void ShopViewListener::OnInventoryCategorySelected(const std::string& categoryInventoryId) {
    GetEngine().log.Info("Category selected {}", categoryInventoryId);
}

void ShopViewListener::OnSelectShopListElement(const std::string& inventoryCategory, const ShopListElement& element) {
    GetEngine().log.Info("Element selected cid:{}, iid:{}", inventoryCategory, element.Item().InventoryId());
}

void ShopViewListener::OnShopInventoryUpdated() {
    // Logged after every fill of the view, reloads included, not just the first.
    GetEngine().log.Info("Shop Initialized");
}

void ShopView::Describe(Archive& archive) {
    archive.Field("itemPreviewDrawerTemplate", itemPreviewDrawerTemplate);
    archive.Field("defaultShopInventoryCategory", defaultShopInventoryCategory);
}

void ShopView::OnLoad() {
    scrollPager = Find<Pager>("pager");
    pageIndicator = Find<PageIndicator>("pageIndicator");
    // Null when the node has no listener, hence the test before each use.
    shopViewListener = GetNode().TryGet<ShopViewListener>();
    itemPreviewDrawer = &Find("preview")->Instantiate<ItemPreviewDrawer>(itemPreviewDrawerTemplate);
    // Set from the default only at load. Hide leaves it alone, so the next Show opens the category
    // last chosen.
    shopInventoryCategory = defaultShopInventoryCategory;
}

void ShopView::Construct(std::unique_ptr<ShopController> controller, ShopShowroomPage::ObjectPool& pagePool) {
    shopController = std::move(controller);
    // The pool is borrowed, not owned, and must outlast every page the view has taken from it.
    shopShowroomPagePool = &pagePool;
}

// Defined here because the header only declares `ShopController`, and the unique pointer needs the
// full type to delete it.
ShopView::~ShopView() = default;

void ShopView::Show() {
    // Fills the pages before paging is subscribed below, so page changes raised during this first
    // fill do not reach OnPageChanged.
    shopController->Open(*this);
    SetActive(true);
    paging = scrollPager->OnPageChanged.Subscribe([this](int page) { OnPageChanged(page); });
}

void ShopView::Hide() {
    // Dropped first, so that taking the pages away cannot call back into a view that is closing.
    paging.Reset();
    RecycleAllPages();
    shopController->Close();
    itemPreviewDrawer->Destroy();
    SetActive(false);
}

void ShopView::RecycleAllPages() {
    for (auto& [kind, pages] : shopShowroomPages) {
        for (ShopShowroomPage* page : pages) shopShowroomPagePool->Despawn(*page);
    }
    pageSubscriptions.Clear();
    pageIndicator->Clear();
    shopShowroomPages.clear();
    // The cell is back in its pool and may soon show another good; a kept pointer would make
    // SelectItem skip or unmark the wrong one.
    selectedShopListElement = nullptr;
}

void ShopView::FillContentList(const ShopModel::Groups& groups, const IShopItem* selectedItem) {
    itemPreviewDrawer->DrawPreview(selectedItem);
    RecycleAllPages();
    int selectedPage = 0;
    for (const auto& [kind, goods] : groups) {
        ShopShowroomPage* page = nullptr;
        for (const IShopItem* good : goods) {
            // Compares addresses, which works because the selected good and the groups come from
            // the same load of the model.
            const bool isSelected = good == selectedItem;
            // The page is null at the start of each kind, so two kinds never share one. With a
            // limit of 6, eight goods of one kind and two of the next make pages of 6, 2 and 2.
            ShopListElement* cell = page ? page->BoundedAddElement(*good, isSelected) : nullptr;
            if (!cell) {
                pageIndicator->AddPage();
                page = &shopShowroomPagePool->Spawn(*scrollPager);
                pageSubscriptions +=
                    page->SelectItem.Subscribe([this](ShopListElement& chosen) { SelectItem(chosen); });
                // The first good of a page skips the limit test, so each good finds a place even
                // if the configured limit is 0.
                cell = &page->AddElement(*good, isSelected);
                // Pages are stored in the order their dots are added, which CurrentCategory relies
                // on to turn a page number into a kind.
                shopShowroomPages[kind].push_back(page);
            }
            if (isSelected) {
                selectedShopListElement = cell;
                // The page being filled is the newest, so its index is the count less one: 2 once
                // three pages exist. If no good is selected, the index stays 0.
                selectedPage = pageIndicator->Count() - 1;
            }
        }
    }
    pageIndicator->SelectPage(selectedPage);
    if (shopViewListener) shopViewListener->OnShopInventoryUpdated();
}

void ShopView::SelectItem(ShopListElement& cell) {
    // A tap on the marked cell ends here, with no new preview, equip or log line.
    if (&cell == selectedShopListElement) return;
    if (selectedShopListElement) selectedShopListElement->Select(false);
    cell.Select(true);
    selectedShopListElement = &cell;
    itemPreviewDrawer->DrawPreview(&cell.Item());
    // The model makes its goods non-const and only the cell views them as const, so the cast may
    // be used to pass one back.
    shopController->OnItemSelected(const_cast<IShopItem*>(&cell.Item()));
    if (shopViewListener) shopViewListener->OnSelectShopListElement(shopInventoryCategory, cell);
}

// Finds the cell by kind and id, because a reload replaces both goods and cells. An unknown kind
// or id leaves the selection as it is.
void ShopView::SelectItem(int kind, const std::string& inventoryId) {
    const auto* pages = shopShowroomPages.Find(kind);
    if (!pages) return;
    for (ShopShowroomPage* page : *pages) {
        if (ShopListElement* cell = page->TryGet(inventoryId)) return SelectItem(*cell);
    }
}

void ShopView::OnInventoryCategorySelected(const std::string& inventoryCategoryId) {
    if (inventoryCategoryId == shopInventoryCategory) return;
    // Switched first: a category that the shop lacks leaves it showing the one it had.
    shopController->SelectInventoryCategory(inventoryCategoryId);
    // The load above has already refilled the pages, so anything called during it still saw the
    // old category here.
    shopInventoryCategory = inventoryCategoryId;
    if (shopViewListener) shopViewListener->OnInventoryCategorySelected(inventoryCategoryId);
}

void ShopView::OnUnlockClicked() {
    // With no cell marked nothing is asked; the controller itself turns down a good that is not
    // locked.
    if (selectedShopListElement) shopController->UnlockItem(&selectedShopListElement->Item());
}

void ShopView::OnUnlockRandomWithReward() {
    shopController->UnlockRandomWithReward();
}

void ShopView::OnPageChanged(int page) {
    pageIndicator->SelectPage(page);
    // Without pages there is no kind to report, so the listener is not called.
    if (shopViewListener && PageCount() > 0) shopViewListener->OnPageChanged(page, CurrentCategory());
}

int ShopView::PageCount() const {
    return pageIndicator->Count();
}

int ShopView::SelectedPage() const {
    return pageIndicator->SelectedPage();
}

int ShopView::CurrentCategory() const {
    // Counts the index down through the kinds. With 2 pages of one kind and 1 of the next, page 2
    // is past the first kind, becomes 0, and falls in the second.
    int index = SelectedPage();
    for (const auto& [kind, pages] : shopShowroomPages) {
        if (index < std::ssize(pages)) return kind;
        index -= static_cast<int>(pages.size());
    }
    // Reached when there are no pages, or when the index lies beyond the last one.
    return -1;
}

}  // namespace library::shop
