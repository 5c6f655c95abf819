#pragma once

#include "engine/fwd.h"
#include "engine/math/color.h"
#include "engine/tween/tween.h"

/// The usual tweens: `tween::Scale(node, 1, 0.3f).SetEase(Ease::OutBack)`. The first argument is the tween's target,
/// except that a rectangle's tweens belong to its node. For any other value there is `Tweens::To`.
namespace engine::tween {

Tween Move(Node& node, Vec3 to, float seconds);
Tween LocalMove(Node& node, Vec3 to, float seconds);
Tween Scale(Node& node, Vec3 to, float seconds);
Tween Scale(Node& node, float to, float seconds);
/// Swings out by `punch` and back to where it was, about `vibrato` times a second. `elasticity` is how far it swings
/// to the other side, from 0 to 1.
Tween PunchScale(Node& node, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);

Tween AnchoredMove(RectTransform& rect, Vec2 to, float seconds);
Tween Resize(RectTransform& rect, Vec2 sizeDelta, float seconds);
Tween Fade(Graphic& graphic, float alpha, float seconds);
Tween Fade(CanvasGroup& group, float alpha, float seconds);
Tween Fill(Graphic& graphic, float amount, float seconds);
Tween Value(Slider& slider, float to, float seconds);

Tween Sequence(Node& node);
Tween Sequence(Component& component);
void Kill(Node& node, bool complete = false);
void Kill(Component& component, bool complete = false);

}  // namespace engine::tween
