#pragma once

#include "engine/ui/ui_component.h"

namespace engine {

/// Moves its child "content" along one axis: by dragging, with inertia and a soft stop at the ends, and by the wheel.
/// The content is anchored to the top edge, or the left one if horizontal. A `Mask` on the same node clips it.
class ScrollView : public UiComponent {
public:
    void Describe(Archive& archive) override;
    bool TakesDrags() const override { return true; }
    bool WantsDrag(Vec2 direction) const override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(const PointerEvent& event) override;

    RectTransform& Content() const { return *content; }
    /// How far it is scrolled from the top or left, from 0 to `MaxOffset`.
    float Offset() const;
    float MaxOffset() const;
    /// Stops it there, within the ends.
    void SetOffset(float offset);
    /// The offset that brings a node below the content to the middle of the view, as far as the ends allow.
    float OffsetOf(RectTransform& item);
    /// The offset that brings the top of a node below the content `margin` below the top of the view, as far as the
    /// ends allow.
    float OffsetOfTop(RectTransform& item, float margin = 0);
    void StopMovement() { velocity = 0; }

    bool horizontal = false;
    bool interactable = true;

protected:
    void OnLoad() override { content = Find<RectTransform>("content"); }
    void OnDisable() override;
    /// Moves it on in a frame in which no finger holds it.
    virtual void Coast(float seconds);
    void MoveTo(float offset) const;
    float ViewLength() const { return GetRect().Size()[horizontal ? 0 : 1]; }

    /// In reference units a second.
    float velocity = 0;

private:
    void LateUpdate() override;
    /// The part of a movement in local space that scrolls it forward.
    float Along(Vec2 movement) const { return horizontal ? -movement.x : movement.y; }

    RectTransform* content = nullptr;
    bool dragging = false;
    float dragStart = 0;
    float lastOffset = 0;
};

}  // namespace engine
