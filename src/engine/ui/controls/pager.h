#pragma once

#include "engine/ui/controls/scroll_view.h"

namespace engine {

/// A horizontal scroll view whose content's children are pages, each as large as the view, and that always comes to
/// rest on one. Add a page by instantiating it below `Content()`; remove it by deactivating or destroying it.
class Pager : public ScrollView {
public:
    Pager() { horizontal = true; }

    void ArrangeChildren() override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(const PointerEvent& event) override;

    int PageCount() const;
    int CurrentPage() const { return page; }
    void GoToPage(int index, bool animated = true);

    /// With the page it is now heading for.
    Event<int> OnPageChanged;

protected:
    void Coast(float seconds) override;

private:
    int page = 0;
};

}  // namespace engine
