/*
 * Lays pages side by side and steers the scroll view to one of them. `GoToPage` picks the page,
 * and `Coast` moves the content there in the frames without a drag, in place of the base class's
 * inertia.
 */
#include "engine/ui/controls/pager.h"

namespace engine {

int Pager::PageCount() const {
    const auto& pages = Content().GetNode().Children();
    return static_cast<int>(std::count_if(pages.begin(), pages.end(), [](auto& each) { return each->IsActiveSelf(); }));
}

void Pager::ArrangeChildren() {
    const auto span = [&](RectTransform& rect, int first, int count) {
        rect.anchorMin = {0, 0};
        rect.anchorMax = {0, 1};
        rect.pivot = {0, 0.5f};
        rect.sizeDelta = {ViewLength() * count, 0};
        // The content's own position is the scroll offset, so laying out must not reset it.
        if (&rect != &Content()) rect.anchoredPosition = {ViewLength() * first, 0};
    };
    int index = 0;
    for (const auto& each : Content().GetNode().Children()) {
        if (each->IsActiveSelf()) span(each->GetRect(), index++, 1);
    }
    span(Content(), 0, index);
}

void Pager::GoToPage(int index, bool animated) {
    // With no pages the index is 0; the inner `max` keeps the clamp's bounds in order.
    index = std::clamp(index, 0, std::max(PageCount() - 1, 0));
    if (!animated) MoveTo(ViewLength() * index);
    // `page` is updated before the event, so a listener sees the new one.
    if (std::exchange(page, index) != index) OnPageChanged(page);
}

void Pager::OnEndDrag(const PointerEvent& event) {
    // A flick counts for where it would be a moment later, but turns one page at most.
    constexpr float LookAhead = 0.2f;
    ScrollView::OnEndDrag(event);
    // In a view 1000 wide, offset 300 at speed 1500 gives 0.6, which rounds to page 1.
    const float heading = (Offset() + velocity * LookAhead) / std::max(ViewLength(), 1.f);
    GoToPage(std::clamp(static_cast<int>(std::lround(heading)), page - 1, page + 1));
}

void Pager::OnWheel(const PointerEvent& event) {
    if (interactable && event.wheel != 0) GoToPage(page + (event.wheel < 0 ? 1 : -1));
}

void Pager::Coast(float seconds) {
    constexpr float SnapRate = 14;
    GoToPage(page);  // Pages may have been removed.
    const float rest = ViewLength() * page;
    // The exponential makes the approach independent of frame rate; the last half unit is skipped,
    // as it would never quite arrive.
    MoveTo(std::abs(Offset() - rest) < 0.5f ? rest : Lerp(rest, Offset(), std::exp(-SnapRate * seconds)));
}

}  // namespace engine
