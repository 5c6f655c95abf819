/*
 * Finds interface and world nodes by address, judges whether a player could see or tap them, and
 * writes addresses for the nodes on the screen. FindVisible reads addresses, and AddressOf makes
 * them by trying candidates on FindVisible, so a change to the search also changes what is
 * written. Visibility and tap points rest on the same clipped rectangle, in pixels from the lower
 * left; DescribeScreen alone turns it to count from the top.
 */
#include "drive/inspection.h"

#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/text.h"

namespace drive {

namespace {

// Rectangles that do not meet give a negative size: 0 to 10 and 20 to 30 give 20 to 10. IsVisible
// relies on this when it asks for a size above 0.
Rect Intersection(const Rect& a, const Rect& b) {
    return {glm::max(a.min, b.min), glm::min(a.max, b.max)};
}

Rect VisibleRect(const Node& node) {
    return Intersection(MaskedRect(node), {{0, 0}, node.GetEngine().screen.size});
}

bool HasComponentNamed(const Node& node, std::string_view type) {
    return std::any_of(node.Components().begin(), node.Components().end(),
                       [&](const auto& component) { return Unqualified(component->GetTypeName()) == type; });
}

// Searches level by level, so the nearest match wins. If the rest of the names cannot be found
// below a match, the search goes on, also beneath that same child. Inactive children are left out
// with all that is below them.
Node* FindBelow(Node& root, std::span<const std::string> names) {
    if (names.empty()) return IsVisible(root) ? &root : nullptr;
    std::vector<Node*> open{&root};
    // By index, since the list grows inside the loop.
    for (std::size_t i = 0; i < open.size(); ++i) {
        for (const auto& child : open[i]->Children()) {
            if (!child->IsActiveSelf()) continue;
            if (Node* found = child->name == names.front() ? FindBelow(*child, names.subspan(1)) : nullptr)
                return found;
            open.push_back(child.get());
        }
    }
    return nullptr;
}

// Goes depth first to a node with the component. One that has it but lacks a visible match for the
// names does not end the search, so a second instance of the same type can still be found.
Node* FindFrom(Node& node, std::span<const std::string> address) {
    if (!node.IsActiveSelf()) return nullptr;
    if (Node* found = HasComponentNamed(node, address.front()) ? FindBelow(node, address.subspan(1)) : nullptr)
        return found;
    for (const auto& child : node.Children()) {
        if (Node* found = FindFrom(*child, address)) return found;
    }
    return nullptr;
}

/// The type of a view on the node if there is one, else of the first component that is the game's and not the
/// engine's.
std::string_view OwnType(const Node& node) {
    // A view returns at once; any other type is only remembered, and the first one stays.
    std::string_view own;
    for (const auto& component : node.Components()) {
        const std::string_view type = component->GetTypeName();
        // Every button bounces, so that name tells none from another.
        if (type.starts_with("engine::") || type == "core::BounceButton") continue;
        if (type.ends_with("View")) return Unqualified(type);
        if (own.empty()) own = Unqualified(type);
    }
    return own;
}

/// The names from below `anchor` down to the node, the fewest that find it from there.
std::string PathFrom(const Node* anchor, Node& node, std::string_view type) {
    std::string path;
    // Names are put in front one at a time, from the node upwards, until the address leads back to
    // this very node. For an icon in a foodButton, "View/icon" is tried before
    // "View/foodButton/icon". The full path may still lead elsewhere, so AddressOf tests the
    // result.
    for (const Node* above = &node; above != anchor && !above->TryGet<Canvas>(); above = above->Parent()) {
        if (above->name.empty()) continue;
        path = "/" + above->name + path;
        if (FindVisible(node.GetEngine(), std::string(type) + path) == &node) break;
    }
    return std::string(type) + path;
}

/// The shortest address that finds the node again, from the outermost view around it; failing that, from the first
/// typed node further out from which it is found.
std::string AddressOf(Node& node) {
    const Node* view = nullptr;
    for (const Node* above = &node; above->TryRect(); above = above->Parent()) {
        const std::string_view type = OwnType(*above);
        // A later view replaces an earlier one, so the outermost is left. Another type counts only
        // while nothing has been found.
        if (type.ends_with("View") || (!view && !type.empty())) view = above;
    }
    const std::string address = PathFrom(view, node, view ? OwnType(*view) : "Canvas");
    if (!view || FindVisible(node.GetEngine(), address) == &node) return address;
    for (const Node* anchor = view->Parent(); anchor && anchor->TryRect(); anchor = anchor->Parent()) {
        const std::string_view type = OwnType(*anchor);
        if (type.empty()) continue;
        if (std::string further = PathFrom(anchor, node, type); FindVisible(node.GetEngine(), further) == &node)
            return further;
    }
    // Nothing led back to the node, so this address may find a different one.
    return address;
}

}  // namespace

Rect MaskedRect(const Node& node) {
    Rect rect = node.GetRect().ScreenRect();
    // Starts at the parent, as a node's own mask does not clip the node itself. The climb ends at
    // the first node without a rectangle.
    for (const Node* above = node.Parent(); above->TryRect(); above = above->Parent()) {
        if (above->TryGet<Mask>()) rect = Intersection(rect, above->GetRect().ScreenRect());
    }
    return rect;
}

bool IsVisible(const Node& node) {
    if (!node.IsActiveInHierarchy()) return false;
    // A node of the world is judged by its one point. When no camera sees it, TapPoint gives -1,
    // -1, which lies off the screen.
    if (!node.TryRect()) return Rect{{0, 0}, node.GetEngine().screen.size}.Contains(TapPoint(node));
    for (const Node* above = &node; above; above = above->Parent()) {
        const auto* group = above->TryGet<CanvasGroup>();
        // One ancestor with an alpha of 0 hides everything below it.
        if (group && group->alpha <= 0) return false;
    }
    const Vec2 size = VisibleRect(node).Size();
    return size.x > 0 && size.y > 0;
}

Node* FindVisible(const Engine& game, std::string_view address) {
    const std::vector<std::string> names = Split(address, '/');
    for (const auto& scene : game.scenes.Loaded()) {
        if (Node* found = FindFrom(scene->Root(), names)) return found;
    }
    return nullptr;
}

Vec2 TapPoint(const Node& node) {
    // The middle of the part that shows, not of the whole: a node from -40 to 60 across is tapped
    // at 30.
    if (node.TryRect()) return VisibleRect(node).Center();
    const Camera* front = nullptr;
    for (const auto& scene : node.GetEngine().scenes.Loaded()) {
        for (const Camera* camera : scene->Root().GetAllInChildren<Camera>()) {
            const bool sees =
                camera->IsActiveAndEnabled() && !camera->offscreenOnly && camera->cullingMask & MaskOf(node.layer);
            // The camera with the greatest depth wins, and among equals the last one.
            if (sees && (!front || camera->depth >= front->depth)) front = camera;
        }
    }
    return front ? Vec2(front->WorldToScreenPoint(node.Position())) : Vec2(-1);
}

std::string Obstacle(const Node& node) {
    const Node* hit = node.GetEngine().ui.HitTest(TapPoint(node));
    // Nothing of the interface at that point is no obstacle. A hit on something inside the node,
    // such as a button's label, or on something around it does not count as cover either.
    if (!hit || hit->IsBelow(node) || node.IsBelow(*hit)) return "";
    return "it is covered by " + hit->FullPath();
}

// Stricter than Obstacle: the click must go to this very node, not to one above or below it. A
// target that is no button passes without the test for interactable.
bool CanTap(const Node& node) {
    const UiComponent* target = node.GetEngine().ui.ClickTargetAt(TapPoint(node));
    const auto* button = dynamic_cast<const Button*>(target);
    return target && &target->GetNode() == &node && (!button || button->interactable);
}

std::vector<std::string> TextsOf(Node& node) {
    std::vector<std::string> texts;
    for (const Text* text : node.GetAllInChildren<Text>()) {
        if (text->IsEnabled() && IsVisible(text->GetNode())) texts.push_back(text->Shown());
    }
    return texts;
}

std::vector<VisibleNode> VisibleNodes(const Engine& game) {
    std::vector<VisibleNode> nodes;
    for (const Canvas* canvas : game.ui.Canvases()) {
        canvas->GetNode().Visit([&](Node& node) {
            const bool worthListing = !node.name.empty() || node.TryGet<Text>();
            // The address comes last because finding it can take many searches of the scenes.
            if (worthListing && node.TryRect() && IsVisible(node)) nodes.push_back({AddressOf(node), &node});
        });
    }
    return nodes;
}

std::string DescribeScreen(const Engine& game) {
    std::string lines;
    for (const auto& [address, node] : VisibleNodes(game)) {
        const Rect rect = node->GetRect().ScreenRect();
        // On a screen 800 high, a top edge at 780 is written as 20. The rectangle is the whole
        // one, so it may reach beyond masks and screen.
        lines += fmt::format("{} {:.0f},{:.0f} {:.0f}x{:.0f}", address, rect.min.x, game.screen.size.y - rect.max.y,
                             rect.Size().x, rect.Size().y);
        if (const auto* text = node->TryGet<Text>()) {
            // Line breaks are escaped to keep each node on one line.
            lines += fmt::format(" \"{}\"{}", ReplaceAll(text->Shown(), "\n", "\\n"),
                                 text->IsOverflowing() ? " overflows" : "");
        }
        lines += CanTap(*node) ? " tap\n" : "\n";
    }
    return lines;
}

}  // namespace drive
