/*
 * Shows one message over its window and hands the answer back as a task. OnLoad looks up the
 * controls, and Show then sets them up for one question, fades the panel in, waits for a click and
 * fades it out. Show uses what OnLoad found, so the panel must have loaded first.
 */
#include "shop/popups/popup_view.h"

#include "engine/async/when.h"
#include "engine/base/guards.h"
#include "engine/tween/animate.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/text.h"

namespace shop {

namespace {

constexpr float FadeSeconds = 0.3f;

Task<> ClickOf(Button* button) {
    button->interactable = true;
    co_await WhenRaised(button->OnClick);
}

}  // namespace

void PopupView::OnLoad() {
    canvasGroup = &GetNode().Get<CanvasGroup>();
    text = Find<Text>("text");
    closeButton = Find<Button>("closeButton");
    yesButton = Find<Button>("yesButton");
    noButton = Find<Button>("noButton");
    answers = GetNode().TryFind("answers");
}

Task<bool> PopupView::Show(std::string message, bool yesNoButtons) {
    // However the wait ends, the panel does not stay over the window.
    const ScopeExit hide([this] { SetActive(false); });
    text->SetText(std::move(message));
    // Clear before it is switched on, so that the panel does not flash at full strength ahead of
    // the fade.
    canvasGroup->alpha = 0;
    yesButton->GetNode().SetActive(yesNoButtons);
    noButton->GetNode().SetActive(yesNoButtons);
    closeButton->GetNode().SetActive(!yesNoButtons);
    // The row of Yes and No leaves no gap under a single close button.
    if (answers) answers->SetActive(yesNoButtons);
    SetActive(true);
    GetNode().SetAsLastSibling();
    co_await tween::Fade(*canvasGroup, 1, FadeSeconds).Wait();
    bool result = false;
    if (yesNoButtons) {
        // WhenAny gives the index of the task that ended first: Yes is 0 and yields true, No is 1
        // and yields false.
        result = co_await WhenAny(ClickOf(yesButton), ClickOf(noButton)) == 0;
    } else {
        co_await ClickOf(closeButton);
    }
    co_await tween::Fade(*canvasGroup, 0, FadeSeconds).Wait();
    co_return result;
}

}  // namespace shop
