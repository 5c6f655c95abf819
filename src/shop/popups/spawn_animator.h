#pragma once

#include "engine/scene/component.h"
#include "shop/fwd.h"

namespace shop {

/// Flies copies of an icon from one point to a target, each on its own slightly different path, shrinking as it goes,
/// and removes them when they arrive. One flight at a time: its callers await one before they start the next.
class SpawnAnimator : public Component {
public:
    void Describe(Archive& archive) override;

    /// `count` copies of the template from `point` to `target`, in the animator's space; with no target, to the
    /// animator's own target node. Ends when every icon has arrived and been removed.
    Task<> Animate(std::string iconTemplate, int count, Vec2 point, std::optional<Vec2> target = {});
    /// Removes the icons of a flight.
    void Dispose();

protected:
    void OnLoad() override;
    void OnDestroy() override { Dispose(); }

private:
    std::string targetName = "target";
    float flyDuration = 2;
    float flyDurationRandom = 0.5f;
    const Node* targetPoint = nullptr;
    std::vector<Handle<Node>> elements;
};

}  // namespace shop
