#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

class UiComponent;

/// The rectangle of a node of the interface, in reference units with Y up. It follows two anchors in its parent's
/// rectangle, unless the parent is a row, column or grid. The layout at the end of each frame moves the node.
class RectTransform : public Component {
public:
    void Describe(Archive& archive) override;

    /// These three are as of the last layout; see `ForceLayout`.
    Vec2 Size() const { return size; }
    /// Around the pivot, which is where the node is.
    Rect LocalRect() const { return {-pivot * size, (1.f - pivot) * size}; }
    /// In screen pixels.
    Rect ScreenRect() const;

    /// From the lower anchor to the bottom left corner, and from the upper anchor to the top right one.
    Vec2 OffsetMin() const { return anchoredPosition - sizeDelta * pivot; }
    Vec2 OffsetMax() const { return anchoredPosition + sizeDelta * (1.f - pivot); }
    void SetOffsets(Vec2 min, Vec2 max);
    void SetOffsetMin(Vec2 min) { SetOffsets(min, OffsetMax()); }

    /// Lays out its canvas now, including this node if it is inactive. Only needed to read sizes straight away.
    void ForceLayout();

    /// Fractions of the parent's rectangle.
    Vec2 anchorMin{0};
    Vec2 anchorMax{1};
    Vec2 pivot{0.5f};
    /// From the anchors to the pivot. In a row, column or grid: from the place it is given.
    Vec2 anchoredPosition;
    /// Added to the size that the anchors span.
    Vec2 sizeDelta;
    /// Takes the size of its text, or of the children it arranges, instead.
    bool fitWidth = false;
    bool fitHeight = false;
    /// Its share of the room left over in a row or column.
    float flex = 0;
    bool ignoreLayout = false;

    /// The size it would like in a row, column or grid.
    float WantedWidth() const;
    float WantedHeight(float width) const;
    /// Set by the parent's row, column or grid during each layout, in the parent's space.
    std::optional<Rect> placement;

    const std::vector<UiComponent*>& Parts() const { return parts; }

protected:
    void OnAttach() override { GetNode().rect = this; }

private:
    friend class Node;
    friend class Ui;
    friend class UiComponent;

    Rect Anchors() const;
    /// Keeps a position that was given to the node directly.
    void FollowNode(Vec2 localPosition) { anchoredPosition = localPosition - Anchors().At(pivot); }
    /// `forced` is a node to reach even through inactive ones.
    void LayoutTree(const Node* forced);

    std::vector<UiComponent*> parts;
    Vec2 size;
};

}  // namespace engine
