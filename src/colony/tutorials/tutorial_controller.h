#pragma once

#include <string_view>

#include "colony/fwd.h"
#include "engine/base/event.h"

namespace colony {

/// One step of a tutorial sequence: it shows when its sequencer asks, and reports when the player has done what it
/// asked. The sequencer owns it for the run.
class TutorialController {
public:
    virtual ~TutorialController() = default;

    /// Its identity in the progress record.
    virtual std::string_view Title() const = 0;
    bool IsComplete() const { return isComplete; }
    bool IsActivated() const { return isActivated; }

    virtual void Init() = 0;
    /// Shows the step if it may show now, and says whether it did.
    virtual bool CheckTutorial() = 0;
    virtual void FinishTutorial() = 0;

    /// True when it shows, false when it finishes.
    Event<bool> OnTutorialShow;
    /// With its title.
    Event<std::string_view> OnTutorialComplete;

protected:
    bool isComplete = false;
    bool isActivated = false;
};

}  // namespace colony
