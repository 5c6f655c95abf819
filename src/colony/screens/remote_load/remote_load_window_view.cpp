/*
 * Switches the window between its load button and its loading sign, shows download progress, and
 * turns button clicks into events for the controller.
 */
#include "colony/screens/remote_load/remote_load_window_view.h"

#include "core/numbers/number_format.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/graphics/text.h"

namespace colony {

void RemoteLoadWindowView::OnLoad() {
    loading = Find("loading");
    loadButton = Find("loadButton");
    progressBar = Find<Slider>("progressBar");
    percentProgress = Find<Text>("progressBar/label");
    sizeProgress = Find<Text>("sizeProgress");
    subscriptions += Find<Button>("closeButton")->OnClick.Subscribe([this] { OnCloseClick(); });
    subscriptions += loadButton->Get<Button>().OnClick.Subscribe([this] { OnLoadClick(); });
}

// Exactly one of the two is active, so the load button cannot be tapped again while an attempt
// runs.
void RemoteLoadWindowView::ShowLoadingScreen(bool show) {
    loading->SetActive(show);
    loadButton->SetActive(!show);
}

// The megabytes loaded are derived from the share: 0.25 of 50 gives "25%" and "12.5/50 MB".
void RemoteLoadWindowView::UpdateProgress(float loadPart, float total) {
    progressBar->SetActive(true);
    progressBar->SetValue(loadPart);
    percentProgress->SetText(FormatNumber(loadPart * 100, "0.#") + "%");
    sizeProgress->SetText(fmt::format("{}/{} MB", FormatNumber(loadPart * total, "0.#"), FormatNumber(total, "0.#")));
}

}  // namespace colony
