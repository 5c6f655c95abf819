/*
 * Reads the anchors, offsets and fitting of a rectangle from an archive, and lays out trees of
 * rectangles from the top down. `LayoutTree` settles a node's own size before it goes on to the
 * children, because their `Anchors` are computed from it. A placement set by the parent's parts
 * replaces the anchors. A node with a rectangle must have a parent node, even at the top of a
 * canvas.
 */
#include "engine/ui/rect_transform.h"

#include "engine/assets/archive.h"
#include "engine/ui/ui_component.h"

namespace engine {

namespace {

/// A preset's name, or `[minX, minY, maxX, maxY]`.
struct Anchor {
    Vec4 corners{0, 0, 1, 1};

    void Transfer(Archive& archive) {
        if (!archive.IsText()) return archive.Value(corners);
        const std::pair<std::string_view, Vec4> presets[] = {
            {"fill", {0, 0, 1, 1}},        {"center", {.5, .5, .5, .5}}, {"top", {.5, 1, .5, 1}},
            {"bottom", {.5, 0, .5, 0}},    {"left", {0, .5, 0, .5}},     {"right", {1, .5, 1, .5}},
            {"topLeft", {0, 1, 0, 1}},     {"topRight", {1, 1, 1, 1}},   {"bottomLeft", {0, 0, 0, 0}},
            {"bottomRight", {1, 0, 1, 0}}, {"topEdge", {0, 1, 1, 1}},    {"bottomEdge", {0, 0, 1, 0}},
            {"leftEdge", {0, 0, 0, 1}},    {"rightEdge", {1, 0, 1, 1}},  {"across", {0, .5, 1, .5}},
        };
        std::string name;
        archive.Value(name);
        for (const auto& [preset, value] : presets) {
            if (preset == name) return void(corners = value);
        }
        archive.Reject("\"" + name + "\" is no anchor");
    }
};

enum class Fit { None, Width, Height, Both };

}  // namespace

void RectTransform::Describe(Archive& archive) {
    std::optional<Anchor> anchor;
    std::optional<Vec2> givenPivot;
    std::optional<Vec2> givenSize;
    Vec4 inset(0);
    Fit fit = Fit::None;
    archive.Field("anchor", anchor);
    archive.Field("pivot", givenPivot);
    archive.Field("pos", anchoredPosition);
    archive.Field("size", givenSize);
    archive.Field("inset", inset);
    archive.Field("fit", fit);
    archive.Field("flex", flex);
    archive.Field("ignoreLayout", ignoreLayout);

    // Without an anchor, a given size means a rectangle around the parent's middle, and no size
    // means one that fills the parent.
    const Vec4 corners = anchor ? anchor->corners : givenSize ? Vec4(0.5f) : Anchor().corners;
    anchorMin = {corners.x, corners.y};
    anchorMax = {corners.z, corners.w};
    // Chosen per axis: where both anchors coincide the pivot takes their value, elsewhere 0.5. For
    // `topEdge` this gives (0.5, 1), so the rectangle hangs from the top.
    pivot = givenPivot.value_or(glm::mix(Vec2(0.5f), anchorMin, glm::equal(anchorMin, anchorMax)));
    sizeDelta = givenSize.value_or(Vec2(0));
    // `inset` runs left, top, right, bottom. The pivot and `sizeDelta` must be set by now, as the
    // offsets derive from them. In a filled parent 100 wide, 10 left and 30 right give a
    // `sizeDelta.x` of -40 and an `anchoredPosition.x` of -10, so it is 60 wide and spans 10 to
    // 70.
    SetOffsets(OffsetMin() + Vec2(inset.x, inset.w), OffsetMax() - Vec2(inset.z, inset.y));
    fitWidth = fit == Fit::Width || fit == Fit::Both;
    fitHeight = fit == Fit::Height || fit == Fit::Both;
}

Rect RectTransform::ScreenRect() const {
    const auto corner = [&](float x, float y) { return Vec2(GetNode().TransformPoint({LocalRect().At({x, y}), 0})); };
    Rect bounds{corner(0, 0), corner(0, 0)};
    // Under rotation any corner can be the outermost, so all four are needed.
    for (const Vec2 point : {corner(1, 0), corner(0, 1), corner(1, 1)}) {
        bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
    }
    return bounds;
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
    sizeDelta = max - min;
    anchoredPosition = min + sizeDelta * pivot;
}

float RectTransform::WantedWidth() const {
    // The fixed size is the lower limit when fitting, and the whole answer when not.
    float width = sizeDelta.x;
    for (std::size_t i = 0; fitWidth && i < parts.size(); ++i) width = std::max(width, parts[i]->PreferredWidth());
    return width;
}

float RectTransform::WantedHeight(float width) const {
    float height = sizeDelta.y;
    for (std::size_t i = 0; fitHeight && i < parts.size(); ++i)
        height = std::max(height, parts[i]->PreferredHeight(width));
    return height;
}

Rect RectTransform::Anchors() const {
    if (placement) return *placement;
    const RectTransform* above = GetNode().Parent()->TryRect();
    return above ? Rect{above->LocalRect().At(anchorMin), above->LocalRect().At(anchorMax)} : Rect();
}

void RectTransform::ForceLayout() {
    Node* root = &GetNode();
    while (root->Parent()->TryRect()) root = root->Parent();
    // Starts at the topmost rectangle, because a size can depend on every one above it.
    root->GetRect().LayoutTree(&GetNode());
}

void RectTransform::LayoutTree(const Node* forced) {
    for (UiComponent* part : parts) part->BeforeLayout();
    const Rect anchors = Anchors();
    size = placement ? anchors.Size() : anchors.Size() + sizeDelta;
    if (fitWidth && !placement) size.x = WantedWidth();
    // Comes after the width, which the preferred height is asked for.
    if (fitHeight && !placement) size.y = WantedHeight(size.x);

    Node& self = GetNode();
    const Vec3 position(anchors.At(pivot) + anchoredPosition, 0);
    if (position != self.localPosition) {
        self.localPosition = position;
        self.MarkMoved();
    }

    // Must come before `ArrangeChildren`, which sets placements anew; a child that is no longer
    // arranged falls back to its anchors.
    for (const auto& child : self.Children()) {
        if (child->rect) child->rect->placement.reset();
    }
    for (UiComponent* part : parts) {
        if (part->IsEnabled()) part->ArrangeChildren();
    }
    // Inactive children keep their last layout, unless `forced` lies below them.
    for (const auto& child : self.Children()) {
        if (child->rect && (child->activeSelf || (forced && forced->IsBelow(*child)))) child->rect->LayoutTree(forced);
    }
}

}  // namespace engine
