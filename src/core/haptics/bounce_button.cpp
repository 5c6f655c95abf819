/*
 * Answers a button's click with a punch of one or two nodes, a haptic and a sound. OnLoad turns
 * the configured names into nodes, and Start then subscribes to the button found there.
 */
#include "core/haptics/bounce_button.h"

#include "core/audio/game_audio_controller.h"
#include "core/haptics/vibration_controller.h"
#include "engine/tween/animate.h"
#include "engine/ui/controls/button.h"

namespace core {

void BounceButton::Describe(Archive& archive) {
    // The archive holds node names under these first three keys; the pointers are looked up from
    // them in OnLoad.
    archive.Field("button", buttonName);
    archive.Field("animatingTransform", animatingName);
    archive.Field("otherAnimatingObject", otherName);
    archive.Field("blockSound", blockSound);
    archive.Field("duration", duration);
    archive.Field("coefficient", coefficient);
    archive.Field("vibrato", vibrato);
    archive.Field("elasticity", elasticity);
}

void BounceButton::Construct(Lazy<VibrationController> vibration, Lazy<GameAudioController> audio) {
    vibrationController = vibration;
    audioController = audio;
}

void BounceButton::OnLoad() {
    button = buttonName.empty() ? &GetNode().Get<Button>() : Find<Button>(buttonName);
    animatingTransform = animatingName.empty() ? &GetNode() : Find(animatingName);
    if (!otherName.empty()) otherAnimatingObject = Find(otherName);
}

void BounceButton::Start() {
    subscriptions += button->OnClick.Subscribe([this] { AnimateClick(); });
}

void BounceButton::AnimateClick() {
    // A click during a running punch is dropped whole, haptic and sound included. With a duration
    // of 0.1, a second click after 0.05 does nothing.
    if (tweener.IsActive()) return;
    // Despite its name, the flag silences the haptic too.
    if (!blockSound) {
        if (auto* vibration = vibrationController.TryGet()) vibration->PlayVibration(HapticType::Selection);
        if (auto* audio = audioController.TryGet()) audio->PlayTapSound();
    }
    // Only this tween is kept for the check above; the second punch has the same duration.
    tweener = Punch(*animatingTransform);
    if (otherAnimatingObject) Punch(*otherAnimatingObject);
}

Tween BounceButton::Punch(Node& target) const {
    return tween::PunchScale(target, Vec3(coefficient), duration, vibrato, elasticity);
}

}  // namespace core
