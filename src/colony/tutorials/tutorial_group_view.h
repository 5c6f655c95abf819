#pragma once

#include "colony/fwd.h"
#include "engine/scene/component.h"

namespace colony {

/// The parts of the main screen that the tutorial reveals one by one. Each field names a node of the main screen's
/// view. As authored, everything is shown and the tutorial's battle lock is hidden: what a player sees with the
/// tutorial done or switched off, when nothing touches them.
class TutorialGroupView : public Component {
public:
    void Describe(Archive& archive) override;

    /// Shows what the steps before this one have revealed, and hides the rest.
    void SetStage(int stage);

protected:
    void OnLoad() override;

private:
    struct Part {
        std::string name;
        Node* node = nullptr;
    };

    Part foodBtn;
    Part refillSpeedBtn;
    Part refillLimitBtn;
    Part foodUpgradeBtn;
    Part antPowerBtn;
    Part bottomPanel;
    Part battleLock;
};

}  // namespace colony
