/*
 * Keeps a pool of toggles whose first `pagesCount` entries are the pages in use. Clear resets the
 * count but not the pool, and AddPage takes from the pool before it instantiates more.
 */
#include "core/controls/page_indicator.h"

#include "engine/assets/archive.h"

namespace core {

void PageIndicator::Describe(Archive& archive) {
    archive.Field("pageIndicatorTemplate", pageIndicatorTemplate);
}

void PageIndicator::Clear() {
    for (Toggle* indicator : indicators) {
        indicator->SetOn(false);
        indicator->SetGroup(nullptr);
        indicator->SetActive(false);
    }
    pagesCount = selectedPage = 0;
}

void PageIndicator::AddPage() {
    // After three pages and a Clear, three calls reuse toggles and a fourth makes one.
    if (pagesCount == std::ssize(indicators))
        indicators.push_back(&GetNode().Instantiate<Toggle>(pageIndicatorTemplate));
    Toggle& indicator = *indicators[pagesCount++];
    indicator.SetOn(false);
    indicator.SetActive(true);
    indicator.SetGroup(toggleGroup);
}

void PageIndicator::SelectPage(int pageNumber) {
    if (pageNumber < 0 || pageNumber >= pagesCount) return;
    // Nothing here turns the previous dot off; that is left to the toggle group.
    indicators[pageNumber]->SetOn(true);
    selectedPage = pageNumber;
}

}  // namespace core
