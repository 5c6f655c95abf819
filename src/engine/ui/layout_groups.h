#pragma once

#include "engine/ui/ui_component.h"

namespace engine {

/// Places the active children of its node, except those that ignore layout.
class LayoutGroup : public UiComponent {
public:
    void Describe(Archive& archive) override;

    /// Left, top, right, bottom.
    Vec4 padding{0};
    float spacing = 0;

protected:
    /// Valid until the next call.
    const std::vector<RectTransform*>& Members() const;
    Vec2 PaddingSize() const { return {padding.x + padding.z, padding.y + padding.w}; }
    /// Places a child `offset` to the right of and below the top left corner inside the padding.
    void Place(RectTransform& child, Vec2 offset, Vec2 size) const;

private:
    mutable std::vector<RectTransform*> members;
};

/// Children one after the other. Each gets the size it wants plus its `flex` share of what is left; when they are
/// too many, those that fit their content give way. One with no size across the line is stretched.
class Line : public LayoutGroup {
public:
    enum class Align { Start, Center, End };

    void Describe(Archive& archive) override;
    float PreferredWidth() const override;
    float PreferredHeight(float width) const override;
    void ArrangeChildren() override;

    Align align = Align::Center;
    Align crossAlign = Align::Center;

protected:
    /// 0 for X, 1 for Y.
    explicit Line(int along) : along(along) {}

private:
    /// The members' sizes in this much room; an endless height leaves them the heights they want.
    const std::vector<Vec2>& Measure(Vec2 room) const;
    void Share(float room) const;
    float Gaps() const;

    int along;
    mutable std::vector<Vec2> sizes;
};

/// Left to right.
class Row : public Line {
public:
    Row() : Line(0) {}
};

/// Top to bottom.
class Column : public Line {
public:
    Column() : Line(1) {}
};

/// Equal cells in rows from the top, as wide as the columns share out.
class Grid : public LayoutGroup {
public:
    void Describe(Archive& archive) override;
    float PreferredHeight(float width) const override;
    void ArrangeChildren() override;

    int columns = 3;
    float cellHeight = 100;
};

}  // namespace engine
