/*
 * Swaps the one preview node under the root whenever an item asks for a different template.
 */
#include "core/previews/item_preview_drawer.h"

namespace core {

void ItemPreviewDrawer::DrawPreview(const IPreviewableItem* item) {
    const std::string key = item ? item->PreviewTemplate() : std::string();
    // An unchanged key still redraws if the view is gone; an empty key needs no view.
    if (key == currentTemplate && (currentView || key.empty())) return;
    Invalidate();
    currentTemplate = key;
    if (key.empty()) return;
    currentView = root->Instantiate(key);
    currentView->SetLocalPosition({});
}

void ItemPreviewDrawer::Invalidate() {
    if (currentView) currentView->Destroy();
    currentView = nullptr;
    currentTemplate.clear();
}

}  // namespace core
