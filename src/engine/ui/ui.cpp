/*
 * Lays out and paints the canvases, and turns input events into presses, clicks, drags and wheel
 * turns for their parts. `Layout` sorts the canvases from back to front; `Draw` paints in that
 * order and `HitTest` searches in reverse, so what is seen on top is also hit first. Each finger
 * has its own entry in `presses`, from its press until its release, which remembers the node that
 * was hit, the part that is pressed and the part that is dragged.
 */
#include "engine/ui/ui.h"

#include <set>

#include <nlohmann/json.hpp>

#include "engine/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/paint/painter.h"

namespace engine {

namespace {

/// How far a finger moves, as a fraction of the screen's height, before it drags.
constexpr float DragThreshold = 0.01f;

/// `slack` grows small controls to the smallest tap target.
Node* HitBelow(Node& node, Vec2 pixel, bool slack) {
    const RectTransform* rect = node.TryRect();
    // A scale of 0 on either axis has no inverse, so the point could not be brought into local
    // space.
    if (!rect || !node.IsActiveSelf() || node.LocalScale().x * node.LocalScale().y == 0) return nullptr;
    const Vec2 point = node.InverseTransformPoint({pixel, 0});
    const bool inside = rect->LocalRect().Contains(point);
    const auto* group = node.TryGet<CanvasGroup>();
    // Either case shuts out the whole subtree: a group that lets input through, or a mask that the
    // point lies outside of. Without a mask, children are found even where they stick out of their
    // parent.
    if ((group && !group->blocksInput) || (!inside && node.TryGet<Mask>())) return nullptr;

    // Later children are painted over earlier ones, and all of them over their parent, so the
    // search runs the other way round.
    for (auto child = node.Children().rbegin(); child != node.Children().rend(); ++child) {
        if (Node* hit = HitBelow(**child, pixel, slack)) return hit;
    }
    const Rect target = Rect::Around(rect->LocalRect().Center(), glm::max(rect->Size(), Ui::SmallestTapTarget));
    for (const UiComponent* part : rect->Parts()) {
        if (!part->IsEnabled() || !part->BlocksInput()) continue;
        if (inside || (slack && part->TakesClicks() && target.Contains(point))) return &node;
    }
    return nullptr;
}

bool IsLocked(const Node* node) {
    for (; node; node = node->Parent()) {
        const auto* group = node->TryGet<CanvasGroup>();
        if (group && !group->interactable) return true;
    }
    return false;
}

template <class Test>
UiComponent* NearestPart(const Node* node, Test test) {
    for (; node && node->TryRect(); node = node->Parent()) {
        for (UiComponent* part : node->GetRect().Parts()) {
            // The search ends at the first match even if it is locked. Going on would hand a tap
            // on a locked button to a clickable node behind it.
            if (part->IsActiveAndEnabled() && test(*part)) return IsLocked(node) ? nullptr : part;
        }
    }
    return nullptr;
}

UiComponent* NearestClickable(const Node* node) {
    return NearestPart(node, [](const UiComponent& part) { return part.TakesClicks(); });
}

UiComponent* NearestDraggable(const Node* node, Vec2 direction) {
    return NearestPart(node, [&](const UiComponent& part) { return part.TakesDrags() && part.WantsDrag(direction); });
}

void PaintTree(const Node& node, Painter& painter) {
    const RectTransform* rect = node.TryRect();
    if (!rect || !node.IsActiveSelf()) return;
    // A copy, put back at the end, so that transforms, alpha and clips reach this node and its
    // children but not its siblings.
    const Painter::State above = painter.state;
    painter.Transform(Compose(node.LocalPosition(), node.LocalRotation(), node.LocalScale()));
    // All parts are prepared before one paints, so that a change to the state by any of them
    // applies to the whole node.
    for (UiComponent* part : rect->Parts()) {
        if (part->IsEnabled()) part->Prepare(painter);
    }
    if (painter.state.alpha > 0) {
        for (UiComponent* part : rect->Parts()) {
            if (part->IsEnabled()) part->Paint(painter);
        }
        for (const auto& child : node.Children()) PaintTree(*child, painter);
    }
    painter.state = above;
}

}  // namespace

Ui::Ui(Engine& engine) : engine(engine) {
    listening = engine.input.OnEvent.Subscribe(
        [this](const InputEvent& event) { this->engine.log.Guarded([&] { Dispatch(event); }); });
}

Ui::~Ui() = default;

Node* Ui::HitTest(Vec2 pixel) const {
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        // A control that is really under the finger wins over a small neighbour's slack.
        Node* exact = HitBelow((*canvas)->GetNode(), pixel, false);
        const UiComponent* control = NearestClickable(exact);
        // A control as wide or as high as its canvas does not win at once, so a small button close
        // to the finger still gets its chance over a backdrop. The second search finds exact hits
        // as well, so nothing is lost.
        if (control && glm::all(glm::lessThan(control->GetRect().Size(), (*canvas)->GetRect().Size()))) return exact;
        if (Node* near = HitBelow((*canvas)->GetNode(), pixel, true)) return near;
    }
    return nullptr;
}

UiComponent* Ui::ClickTargetAt(Vec2 pixel) const {
    return NearestClickable(HitTest(pixel));
}

void Ui::Layout() {
    const auto behind = [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; };
    // Stable, so canvases of equal order keep their places and do not swap from frame to frame.
    if (!std::is_sorted(canvases.begin(), canvases.end(), behind))
        std::stable_sort(canvases.begin(), canvases.end(), behind);
    for (Canvas* canvas : canvases) canvas->GetRect().LayoutTree(nullptr);
}

bool Ui::HidesWorld() const {
    return std::any_of(canvases.begin(), canvases.end(), [](const Canvas* canvas) { return canvas->hidesWorld; });
}

Painter& Ui::GetPainter() {
    if (!painter) painter = std::make_unique<Painter>(engine.assets);
    return *painter;
}

void Ui::PrefetchPicturesOf(const std::string& folder) {
    // Any text that could be a key, and has a picture.
    std::set<std::string> pictures;
    // The lambda takes itself as an argument in order to recurse. Of an object only the values are
    // visited, not the names. "icons/star" would be collected, "star" and "yes / no" would not.
    const auto collect = [&](const auto& self, const Json& json) -> void {
        if (json.is_string()) {
            const std::string& text = json.get_ref<const std::string&>();
            if (text.find('/') != std::string::npos && text.find(' ') == std::string::npos) pictures.insert(text);
        }
        if (json.is_structured())
            for (const Json& value : json) self(self, value);
    };
    for (const std::string& key : engine.assets.List(folder, ".json")) collect(collect, engine.assets.GetJson(key));
    GetPainter().atlas.Prefetch({pictures.begin(), pictures.end()});
}

void Ui::MakeRoomForWindows() {
    GetPainter().atlas.Grow();
}

void Ui::Draw() {
    GetPainter();
    do {
        // Each pass starts from nothing, so parts may be prepared and painted more than once in a
        // frame, and only the pass in which everything fitted is drawn.
        painter->Begin();
        for (const Canvas* canvas : canvases) {
            painter->pixelsPerUnit = canvas->ScaleFactor();
            PaintTree(canvas->GetNode(), *painter);
        }
    } while (!painter->End());
    engine.graphics.DrawUi(painter->Geometry());
}

void Ui::Dispatch(const InputEvent& event) {
    using Type = InputEvent::Type;
    if (event.type == Type::Wheel) {
        UiComponent* scrolled = NearestPart(HitTest(event.position), [](auto& part) { return part.TakesDrags(); });
        if (scrolled) scrolled->OnWheel({.position = event.position, .wheel = event.wheel});
        return;
    }
    if (event.type == Type::KeyDown || event.type == Type::KeyUp) return;

    if (const auto held = presses.find(event.finger); held != presses.end()) {
        Move(held->second, event.position);
        // The press leaves the map before its handlers run. A second press by a finger still held
        // also ends the first one here, but without a click.
        if (event.type != Type::Move) Release(presses.extract(held).mapped(), event.type == Type::Release);
    }
    if (event.type == Type::Press) {
        Node* hit = HitTest(event.position);
        const Press& press =
            presses[event.finger] = {{event.finger, event.position, event.position}, hit, NearestClickable(hit)};
        if (press.pressed) press.pressed->OnPointerDown(press.event);
    }
}

void Ui::Move(Press& press, Vec2 pixel) {
    if (pixel == press.event.position) return;
    // `exchange` stores the new position and returns the old one, so `delta` is the step since the
    // last event.
    press.event.delta = pixel - std::exchange(press.event.position, pixel);
    const Vec2 travelled = pixel - press.event.pressPosition;
    // On a screen 1080 high a drag needs more than 10.8 pixels from where the press began, so a
    // slightly unsteady tap remains a tap.
    if (!press.dragged && glm::length(travelled) > DragThreshold * engine.screen.size.y) {
        press.dragged = NearestDraggable(press.hit.Get(), travelled);
        // The press stays as it is, so it can still become a click, and the next move looks again
        // with its new direction.
        if (!press.dragged) return;
        // The pressed part is released and forgotten once a drag starts, so letting go later does
        // not click it.
        if (const auto pressed = std::exchange(press.pressed, nullptr)) pressed->OnPointerUp(press.event);
        // The first `OnDrag` gets the whole way since the press, so the content catches up with
        // the finger.
        press.event.delta = travelled;
        press.dragged->OnBeginDrag(press.event);
    }
    if (press.dragged) press.dragged->OnDrag(press.event);
}

void Ui::Release(const Press& press, bool mayClick) {
    if (press.dragged) press.dragged->OnEndDrag(press.event);
    if (!press.pressed) return;
    press.pressed->OnPointerUp(press.event);
    // A click needs the finger to end on the same part that it pressed; sliding off a button
    // before letting go cancels it.
    if (mayClick && press.pressed == ClickTargetAt(press.event.position)) press.pressed->OnPointerClick(press.event);
}

}  // namespace engine
