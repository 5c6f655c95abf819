#pragma once

#include "colony/fwd.h"
#include "core/windows/base_window_view.h"

namespace colony {

class RemoteLoadWindowView : public BaseAnimatedWindowView {
public:
    void ShowLoadingScreen(bool show);
    /// `loadPart` is from 0 to 1, `total` in megabytes. The bar appears with the first call.
    void UpdateProgress(float loadPart, float total);

    Event<> OnCloseClick;
    Event<> OnLoadClick;

protected:
    void OnLoad() override;

private:
    Node* loading = nullptr;
    Node* loadButton = nullptr;
    Text* percentProgress = nullptr;
    Text* sizeProgress = nullptr;
    Slider* progressBar = nullptr;
};

}  // namespace colony
