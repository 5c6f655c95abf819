#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "visual/bezier/bezier_butificator.h"
#include "visual/bezier/bezier_transform.h"

namespace visual {

/// A path in its node's space, for placing things along a curve. Rotations are authored as angles.
class BezierData : public Component {
public:
    /// The position is in the node's space; rotation and scale are in the world's.
    using SampleHandler = std::function<void(int from, Vec3 position, Quat rotation, Vec3 scale)>;

    void Describe(Archive& archive) override;

    const std::vector<Vec3>& Points() const { return path.points; }
    const std::vector<Vec3>& Scales() const { return path.scales; }
    visual::BezierTransform BezierTransform() const { return {GetNode(), path}; }

    void PushChanges() { onChanged(); }
    /// The listener is called for as long as the subscription is kept.
    Subscription SubscribeOnChanges(std::function<void()> listener) { return onChanged.Subscribe(std::move(listener)); }

    /// Splits the segment with an anchor at a point of the world.
    void AddControlPoint(int leftIndex, Vec3 point);
    /// Takes the index of an anchor's point. Two anchors must remain.
    void RemoveControlPoint(int index);
    void Butify(int index);
    /// Samples each segment at `step`, twice that, and so on up to 1.
    void MoveThrough(float step, const SampleHandler& handler) const;

private:
    void ExpectAnchor(int index) const;

    BezierPath path;
    BezierButificator bezierButificator{path};
    Event<> onChanged;
};

}  // namespace visual
