#include "core/previews/item_preview_drawer.h"

namespace core {

void ItemPreviewDrawer::DrawPreview(const IPreviewableItem* item) {
    if (std::exchange(currentItem, item) == item) return;
    Invalidate();
    if (!item || item->PreviewTemplate().empty()) return;
    currentView = root->Instantiate(item->PreviewTemplate());
    currentView->SetLocalPosition({});
}

void ItemPreviewDrawer::Invalidate() {
    if (currentView) currentView->Destroy();
    currentView = nullptr;
}

}  // namespace core
