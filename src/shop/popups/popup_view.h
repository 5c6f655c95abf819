#pragma once

#include "engine/scene/component.h"
#include "shop/fwd.h"

namespace shop {

/// A message panel inside a window: it fades in with its text and either one close button or Yes and No, waits for
/// the answer and fades out again. One question at a time.
class PopupView : public Component {
public:
    /// True only for Yes. A panel removed while it waits ends hidden, answering no.
    Task<bool> Show(std::string message, bool yesNoButtons);

protected:
    void OnLoad() override;

private:
    CanvasGroup* canvasGroup = nullptr;
    Text* text = nullptr;
    Button* closeButton = nullptr;
    Button* yesButton = nullptr;
    Button* noButton = nullptr;
    Node* answers = nullptr;
};

}  // namespace shop
