#pragma once

#include "core/fwd.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace core {

/// A button's answer to a tap: a punch of its scale, a haptic and the tap sound. The buttons of the kit have one.
class BounceButton : public Component {
public:
    void Describe(Archive& archive) override;
    /// Lazy, so that the kit also serves a program that has neither service.
    void Construct(Lazy<VibrationController> vibration, Lazy<GameAudioController> audio);

    bool blockSound = false;
    float duration = 0.1f;
    float coefficient = 0.3f;
    int vibrato = 10;
    float elasticity = 1;

protected:
    void OnLoad() override;
    void Start() override;

private:
    void AnimateClick();
    Tween Punch(Node& target) const;

    /// Nodes below its own. Without the first two names it takes its own node.
    std::string buttonName;
    std::string animatingName;
    std::string otherName;
    Button* button = nullptr;
    Node* animatingTransform = nullptr;
    Node* otherAnimatingObject = nullptr;
    Lazy<VibrationController> vibrationController;
    Lazy<GameAudioController> audioController;
    Tween tweener;
};

}  // namespace core
