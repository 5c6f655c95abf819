#pragma once

#include <functional>

#include "colony/fwd.h"
#include "engine/scene/component.h"

namespace colony {

class TutorialPointer;

/// The screen side of one step, inside the view of the screen that it teaches: which button the finger points at, what
/// the bubble says, and which tap counts. A step without a target shows nothing and answers a frame after it shows.
class TutorialStepView : public Component {
public:
    void Describe(Archive& archive) override;

    /// The title of the step that it belongs to.
    const std::string& Title() const { return title; }
    /// Given by the sequencer: the tap that counts, and what changes on the screen while the step shows.
    void Listen(const Event<>* click, std::function<void(bool)> mark);

    void ActivateTutorial();
    void FinishTutorial();

    Event<> OnUpgradeClick;

protected:
    void OnLoad() override;

private:
    Task<> Activate();
    Task<> AnswerNextFrame();
    void ButtonClick() { OnUpgradeClick(); }

    std::string title;
    /// A node of the screen's view.
    std::string target;
    std::string term;
    /// Turns the finger, which points up, about the screen's depth axis.
    float fingerAngle = 0;
    /// Lifts the bubble further above the target, in reference units.
    float bubbleRise = 0;
    /// Dims everything but the target.
    bool fade = false;
    /// Waits this many frames before it shows, so that the screen has laid itself out.
    int delayFrames = 0;

    Node* targetNode = nullptr;
    TutorialPointer* pointer = nullptr;
    const Event<>* click = nullptr;
    std::function<void(bool)> mark;
    TaskHandle activating;
    Subscription listening;
    bool isMarked = false;
};

}  // namespace colony
