#pragma once

#include "core/fwd.h"
#include "engine/ui/controls/toggle.h"

namespace core {

/// A row of dots, one for each page: toggles made from a template, in the `ToggleGroup` of its node.
class PageIndicator : public Component {
public:
    void Describe(Archive& archive) override;

    int Count() const { return pagesCount; }
    int SelectedPage() const { return selectedPage; }
    /// The dots are kept for reuse.
    void Clear();
    void AddPage();
    /// A page that it does not have is ignored.
    void SelectPage(int pageNumber);

protected:
    void OnLoad() override { toggleGroup = &GetNode().Get<ToggleGroup>(); }

private:
    std::string pageIndicatorTemplate = "ui/kit/page_dot";
    std::vector<Toggle*> indicators;
    ToggleGroup* toggleGroup = nullptr;
    int pagesCount = 0;
    int selectedPage = 0;
};

}  // namespace core
