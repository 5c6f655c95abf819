#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/math/math.h"

namespace engine {

/// What the host reports. The mouse is finger 0. Positions are screen pixels, Y up.
struct InputEvent {
    enum class Type { Press, Move, Release, Cancel, Wheel, KeyDown, KeyUp };

    Type type = Type::Move;
    Vec2 position;
    int finger = 0;
    /// Notches, positive away from the player.
    float wheel = 0;
    /// Such as "Space" or "A".
    std::string key;
};

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;
    Vec2 delta;
};

/// Fingers and keys as they are in this frame, for code that polls. Controls get theirs from the `Ui`.
class Input {
public:
    /// Takes effect at the start of the next frame.
    void Post(InputEvent event) { queue.push_back(std::move(event)); }
    /// Lets go of every finger and key without a click, as when focus is lost.
    void CancelAll();
    void BeginFrame();

    /// A finger that came and went within one frame is listed twice.
    const std::vector<Touch>& Touches() const { return touches; }
    Vec2 PointerPosition() const { return pointer; }
    bool IsPointerHeld() const { return !Held().empty(); }
    bool IsKeyHeld(const std::string& key) const { return keysHeld.contains(key); }
    bool WasKeyPressed(const std::string& key) const { return keysPressed.contains(key); }
    bool WasKeyReleased(const std::string& key) const { return keysReleased.contains(key); }

    Event<const InputEvent&> OnEvent;

private:
    std::vector<Touch> Held() const;
    void Apply(const InputEvent& event);

    std::vector<InputEvent> queue;
    std::vector<Touch> touches;
    std::set<std::string> keysHeld;
    std::set<std::string> keysPressed;
    std::set<std::string> keysReleased;
    Vec2 pointer;
};

}  // namespace engine
