/*
 * Arranges child rectangles in a line or a grid. A Line first measures its members, sharing out
 * spare or missing room along its axis, and then places them one after another; preferred sizes
 * use the same member list. Row and column share this code through `along`, which indexes the x or
 * y of a vector. Measured sizes stay in a member vector that the next Measure overwrites.
 */
#include "engine/ui/layout_groups.h"

#include "engine/assets/archive.h"

namespace engine {

namespace {

constexpr float Endless = std::numeric_limits<float>::infinity();

float Offset(Line::Align align, float spare) {
    // With 60 to spare, Start gives 0, Center 30 and End 60.
    return spare * static_cast<float>(align) / 2;
}

}  // namespace

void LayoutGroup::Describe(Archive& archive) {
    archive.Field("padding", padding);
    archive.Field("spacing", spacing);
}

const std::vector<RectTransform*>& LayoutGroup::Members() const {
    // The same vector is refilled on each call. Callers below hold a reference while others call
    // this again, which works as long as the children do not change in between.
    members.clear();
    for (const auto& child : GetNode().Children()) {
        RectTransform* rect = child->TryRect();
        if (rect && child->IsActiveSelf() && !rect->ignoreLayout) members.push_back(rect);
    }
    return members;
}

void LayoutGroup::Place(RectTransform& child, Vec2 offset, Vec2 size) const {
    // Offsets count downwards while y grows upwards, hence the minus signs; the placement's lower
    // corner is then one height below the top.
    const Vec2 topLeft = GetRect().LocalRect().At({0, 1}) + Vec2(padding.x + offset.x, -padding.y - offset.y);
    child.placement = Rect{topLeft - Vec2(0, size.y), topLeft + Vec2(size.x, 0)};
}

void Line::Describe(Archive& archive) {
    LayoutGroup::Describe(archive);
    archive.Field("align", align);
    archive.Field("crossAlign", crossAlign);
}

float Line::Gaps() const {
    return spacing * std::max(0, static_cast<int>(Members().size()) - 1);
}

void Line::Share(float room) const {
    // The totals must be complete before a size changes. With 190 to spare, flex 1 and 3 add 47.5
    // and 142.5. With 50 missing and one yielding member of 150 the factor is 1 - 50 / 150, giving
    // 100. Sizes stop at 0, so fixed members can still overflow.
    float spare = room - Gaps();
    float flex = 0;
    float yielding = 0;
    const auto& children = Members();
    const auto yields = [&](std::size_t i) { return along == 0 ? children[i]->fitWidth : children[i]->fitHeight; };
    for (std::size_t i = 0; i < children.size(); ++i) {
        spare -= sizes[i][along];
        flex += children[i]->flex;
        if (yields(i)) yielding += sizes[i][along];
    }
    for (std::size_t i = 0; i < children.size(); ++i) {
        if (spare > 0 && flex > 0) sizes[i][along] += spare * children[i]->flex / flex;
        if (spare < 0 && yielding > 0 && yields(i)) sizes[i][along] *= std::max(0.f, 1 + spare / yielding);
    }
}

const std::vector<Vec2>& Line::Measure(Vec2 room) const {
    const auto& children = Members();
    sizes.resize(children.size());
    // Widths are settled before heights, because the height of a wrapped text depends on its
    // width.
    for (std::size_t i = 0; i < children.size(); ++i) {
        sizes[i].x = children[i]->WantedWidth();
        if (along == 1) sizes[i].x = sizes[i].x > 0 ? std::min(sizes[i].x, room.x) : room.x;
    }
    if (along == 0) Share(room.x);
    for (std::size_t i = 0; i < children.size(); ++i) {
        sizes[i].y = children[i]->WantedHeight(sizes[i].x);
        // An endless height means that only the preferred height is asked for, so there is nothing
        // to stretch to.
        if (along == 0 && sizes[i].y <= 0 && room.y != Endless) sizes[i].y = room.y;
    }
    if (along == 1 && room.y != Endless) Share(room.y);
    return sizes;
}

float Line::PreferredWidth() const {
    float width = along == 0 ? Gaps() : 0;
    for (const RectTransform* child : Members()) {
        width = along == 0 ? width + child->WantedWidth() : std::max(width, child->WantedWidth());
    }
    return width + PaddingSize().x;
}

float Line::PreferredHeight(float width) const {
    float height = along == 1 ? Gaps() : 0;
    for (const Vec2 size : Measure({width - PaddingSize().x, Endless})) {
        height = along == 1 ? height + size.y : std::max(height, size.y);
    }
    return height + PaddingSize().y;
}

void Line::ArrangeChildren() {
    const Vec2 room = GetRect().Size() - PaddingSize();
    float used = Gaps();
    for (const Vec2 size : Measure(room)) used += size[along];

    // The part along the line moves on after each member; the part across is computed anew for
    // each.
    Vec2 offset;
    offset[along] = Offset(align, room[along] - used);
    const auto& children = Members();
    for (std::size_t i = 0; i < children.size(); ++i) {
        offset[1 - along] = Offset(crossAlign, room[1 - along] - sizes[i][1 - along]);
        Place(*children[i], offset, sizes[i]);
        offset[along] += sizes[i][along] + spacing;
    }
}

void Grid::Describe(Archive& archive) {
    LayoutGroup::Describe(archive);
    archive.Field("columns", columns);
    archive.Field("cellHeight", cellHeight);
    // The grid's height and its cells are both found by dividing by `columns`.
    if (columns < 1) archive.Reject("a grid needs a column");
}

float Grid::PreferredHeight(float) const {
    // Rounds up: 7 members in 3 columns make (7 + 2) / 3 = 3 rows. The last row has no spacing
    // after it, and the max keeps an empty grid from going negative.
    const int rows = (static_cast<int>(Members().size()) + columns - 1) / columns;
    return std::max(0.f, rows * (cellHeight + spacing) - spacing) + PaddingSize().y;
}

void Grid::ArrangeChildren() {
    // One spacing is added before dividing because each column then gives one up: 320 wide with
    // spacing 10 and 3 columns gives 330 / 3 - 10 = 100.
    const Vec2 cell((GetRect().Size().x - PaddingSize().x + spacing) / columns - spacing, cellHeight);
    int index = 0;
    for (RectTransform* child : Members()) {
        Place(*child, Vec2(index % columns, index / columns) * (cell + spacing), cell);
        ++index;
    }
}

}  // namespace engine
