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
    /// Null shows nothing. Items are told apart by their address.
    void DrawPreview(const IPreviewableItem* item);
    /// Removes the preview, but still remembers whose it was.
    void Invalidate();
    void Destroy() { Invalidate(); }

protected:
    void OnLoad() override { root = Find("root"); }

private:
    Node* root = nullptr;
    Handle<Node> currentView;
    const IPreviewableItem* currentItem = nullptr;
};

}  // namespace core
