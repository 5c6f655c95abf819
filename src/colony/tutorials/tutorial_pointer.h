#pragma once

#include "colony/fwd.h"
#include "engine/base/handle.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace colony {

/// The finger that taps on a button, the bubble that says what to do, and the dim with a hole around the button:
/// "ui/tutorials/pointer". The steps of one screen share it, one at a time. They follow the button as the screen moves.
class TutorialPointer : public Component {
public:
    /// `rise` lifts the bubble further above the target, in reference units.
    void Point(Node& target, const std::string& term, float fingerAngle, float rise, bool fade);
    void Hide();
    /// What the finger points at, if it is shown.
    Node* Target() const { return target.Get(); }

protected:
    void OnLoad() override;

private:
    void LateUpdate() override;
    void Place(Node& node, Rect local) const;

    Node* finger = nullptr;
    Node* bubble = nullptr;
    Node* tail = nullptr;
    Text* text = nullptr;
    Node* fadeBack = nullptr;
    CanvasGroup* group = nullptr;
    /// Top, bottom, left and right of the hole.
    std::array<Node*, 4> fadeParts{};
    Handle<Node> target;
    float angle = 0;
    float bubbleRise = 0;
    Tween tapping;
};

}  // namespace colony
