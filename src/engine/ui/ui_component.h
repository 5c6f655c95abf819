#pragma once

#include "engine/ui/rect_transform.h"

namespace engine {

/// A finger on the interface. Positions are screen pixels.
struct PointerEvent {
    int finger = 0;
    Vec2 position;
    Vec2 pressPosition;
    /// Since the last event.
    Vec2 delta;
    float wheel = 0;
};

/// Base of every component that takes part in laying out, painting or hit testing the interface. It gives its node a
/// rectangle if there is none.
class UiComponent : public Component {
public:
    RectTransform& GetRect() const { return *GetNode().TryRect(); }

    virtual void BeforeLayout() {}
    virtual float PreferredWidth() const { return 0; }
    virtual float PreferredHeight(float /*width*/) const { return 0; }
    /// Its own size is settled, its children's not yet.
    virtual void ArrangeChildren() {}

    /// Changes the painter's state for this node and all below it. Every part does so before any paints.
    virtual void Prepare(Painter&) {}
    virtual void Paint(Painter&) {}

    /// Whether a finger on its rectangle stops here instead of reaching what lies behind.
    virtual bool BlocksInput() const { return TakesClicks() || TakesDrags(); }
    /// A press goes to the nearest component, from the node that was hit upwards, that takes clicks. Once the finger
    /// has moved, the nearest that takes drags takes over and there is no click.
    virtual bool TakesClicks() const { return false; }
    virtual bool TakesDrags() const { return false; }
    /// Lets a drag in this direction go on to the next one up, as a pager inside a list does.
    virtual bool WantsDrag(Vec2 /*direction*/) const { return true; }
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    virtual void OnPointerClick(const PointerEvent&) {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
    virtual void OnWheel(const PointerEvent&) {}

protected:
    void OnAttach() override {
        if (!GetNode().rect) GetNode().AddComponent<RectTransform>();
        GetRect().parts.push_back(this);
    }
    /// A point of the screen in this node's own space.
    Vec2 ToLocal(Vec2 pixel) const { return GetNode().InverseTransformPoint({pixel, 0}); }
};

}  // namespace engine
