/*
 * Starts the common animations as tweens on the engine's `tweens` list and hands back a reference
 * to each. Node transforms go through `Change` or `Punch`, which take a getter and setter as
 * member pointers; plain fields are bound by reference instead. The start value is read when a
 * tween begins to move, not when it is requested. The lambdas hold bare references, so the tween's
 * target must be the object that owns the value, or one that lives as long.
 */
#include "engine/tween/animate.h"

#include "engine/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/graphics/graphic.h"

namespace engine::tween {

namespace {

using Getter = Vec3 (Node::*)() const;
using Setter = void (Node::*)(Vec3);

Tween Change(Node& node, Getter get, Setter set, Vec3 to, float seconds) {
    return node.GetEngine().tweens.To(
        node, [&node, get] { return (node.*get)(); }, [&node, set](Vec3 value) { (node.*set)(value); }, to, seconds);
}

Tween Punch(Node& node, Getter get, Setter set, Vec3 punch, float seconds, int vibrato, float elasticity) {
    // Counts half swings: 10 a second over 0.5 s gives floor(5) - 1 = 4. At least one remains,
    // which also keeps the division below valid.
    const float halfSwings = std::max(1.f, std::floor(static_cast<float>(vibrato) * seconds) - 1);
    const auto begin = [=, &node]() -> Tweens::Setter {
        return [=, &node, rest = (node.*get)()](float t) {
            // The envelope stays at 1 until the first peak, at t = 0.5 / 4 = 0.125 with 4 half
            // swings, then falls in a line to 0 at t = 1. The value therefore ends on `rest`.
            const float swing = std::sin(t * halfSwings * Pi) * std::min(1.f, (1 - t) / (1 - 0.5f / halfSwings));
            (node.*set)(rest + punch * (swing < 0 ? swing * elasticity : swing));
        };
    };
    // The swing shapes its own decay; the default ease would crowd the swings into the start.
    return node.GetEngine().tweens.Start(node, seconds, begin).SetEase(Ease::Linear);
}

}  // namespace

Tween Move(Node& node, Vec3 to, float seconds) {
    return Change(node, &Node::Position, &Node::SetPosition, to, seconds);
}

Tween LocalMove(Node& node, Vec3 to, float seconds) {
    return Change(node, &Node::LocalPosition, &Node::SetLocalPosition, to, seconds);
}

Tween Scale(Node& node, Vec3 to, float seconds) {
    return Change(node, &Node::LocalScale, &Node::SetLocalScale, to, seconds);
}

Tween Scale(Node& node, float to, float seconds) {
    return Scale(node, Vec3(to), seconds);
}

Tween PunchScale(Node& node, Vec3 punch, float seconds, int vibrato, float elasticity) {
    return Punch(node, &Node::LocalScale, &Node::SetLocalScale, punch, seconds, vibrato, elasticity);
}

Tween AnchoredMove(RectTransform& rect, Vec2 to, float seconds) {
    // Targets the node, so `Kill` on the node stops it, while a `Fade` must be killed through its
    // component.
    return rect.GetEngine().tweens.To(rect.GetNode(), rect.anchoredPosition, to, seconds);
}

Tween Resize(RectTransform& rect, Vec2 sizeDelta, float seconds) {
    return rect.GetEngine().tweens.To(rect.GetNode(), rect.sizeDelta, sizeDelta, seconds);
}

Tween Fade(Graphic& graphic, float alpha, float seconds) {
    return graphic.GetEngine().tweens.To(graphic, graphic.color.a, alpha, seconds);
}

Tween Fade(CanvasGroup& group, float alpha, float seconds) {
    return group.GetEngine().tweens.To(group, group.alpha, alpha, seconds);
}

Tween Fill(Graphic& graphic, float amount, float seconds) {
    return graphic.GetEngine().tweens.To(graphic, graphic.fillAmount, amount, seconds);
}

Tween Value(Slider& slider, float to, float seconds) {
    return slider.GetEngine().tweens.To(
        slider, [&slider] { return slider.Value(); }, [&slider](float value) { slider.SetValue(value); }, to, seconds);
}

Tween Sequence(Node& node) {
    return node.GetEngine().tweens.Sequence(node);
}

Tween Sequence(Component& component) {
    return component.GetEngine().tweens.Sequence(component);
}

void Kill(Node& node, bool complete) {
    node.GetEngine().tweens.Kill(node, complete);
}

void Kill(Component& component, bool complete) {
    component.GetEngine().tweens.Kill(component, complete);
}

}  // namespace engine::tween
