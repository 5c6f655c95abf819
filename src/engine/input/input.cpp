/*
 * Turns queued host events into a frame's picture of fingers and keys. BeginFrame carries over the
 * fingers still down, then applies the queue in order and reports each event after applying it, so
 * a listener sees the state as of that event. A finger's newest entry is its last in the list,
 * which both lookups rely on.
 */
#include "engine/input/input.h"

namespace engine {

namespace {

bool IsOver(const Touch& touch) {
    return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
}

}  // namespace

void Input::CancelAll() {
    queue.clear();
    keysHeld.clear();
    for (const Touch& touch : Held()) Post({InputEvent::Type::Cancel, touch.position, touch.fingerId});
}

void Input::BeginFrame() {
    touches = Held();
    for (Touch& touch : touches) touch = {touch.fingerId, TouchPhase::Stationary, touch.position};
    keysPressed.clear();
    keysReleased.clear();
    // The queue is emptied first, so an event posted by a listener waits for the next frame.
    for (const InputEvent& event : std::exchange(queue, {})) {
        Apply(event);
        OnEvent(event);
    }
}

std::vector<Touch> Input::Held() const {
    std::vector<Touch> held;
    for (const Touch& touch : touches) {
        std::erase_if(held, [&](const Touch& earlier) { return earlier.fingerId == touch.fingerId; });
        if (!IsOver(touch)) held.push_back(touch);
    }
    return held;
}

void Input::Apply(const InputEvent& event) {
    using Type = InputEvent::Type;
    if (event.type == Type::KeyUp) {
        if (keysHeld.erase(event.key) > 0) keysReleased.insert(event.key);
        return;
    }
    if (event.type == Type::KeyDown) {
        if (keysHeld.insert(event.key).second) keysPressed.insert(event.key);
        return;
    }

    pointer = event.position;
    auto touch = std::find_if(touches.rbegin(), touches.rend(),
                              [&](const Touch& known) { return known.fingerId == event.finger; });
    // Without a live touch only a Press goes further; a hovering mouse has just moved the pointer.
    if (touch == touches.rend() || IsOver(*touch)) {
        if (event.type != Type::Press) return;
        touches.push_back({event.finger, TouchPhase::Began, event.position});
        return;
    }

    touch->delta += event.position - touch->position;
    touch->position = event.position;
    if (event.type == Type::Move && touch->phase != TouchPhase::Began) touch->phase = TouchPhase::Moved;
    if (event.type != Type::Release && event.type != Type::Cancel) return;

    Touch end = *touch;
    end.phase = event.type == Type::Release ? TouchPhase::Ended : TouchPhase::Canceled;
    // A touch that began in this frame keeps its Began entry and gets a second one for the end, so
    // polling code misses neither.
    if (touch->phase == TouchPhase::Began) {
        touches.push_back(end);
    } else {
        *touch = end;
    }
}

}  // namespace engine
