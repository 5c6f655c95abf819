#pragma once

#include "core/fwd.h"
#include "engine/scene/component.h"

namespace core {

class IPreviewableItem {
public:
    virtual ~IPreviewableItem() = default;
    /// The key of the template that shows it; empty for none.
    virtual std::string PreviewTemplate() const = 0;
};

/// Shows one item at a time below its node "root".
class ItemPreviewDrawer : public Component {
public:
    /// Null shows nothing. An item is told apart by the preview it shows, not by its address: whoever hands out
    /// items may free them and make others where they were, as a shop does when it reloads.
    void DrawPreview(const IPreviewableItem* item);
    /// Removes the preview; the next item is drawn anew.
    void Invalidate();
    void Destroy() { Invalidate(); }

protected:
    void OnLoad() override { root = Find("root"); }

private:
    Node* root = nullptr;
    Handle<Node> currentView;
    /// The template of the preview shown.
    std::string currentTemplate;
};

}  // namespace core
