#pragma once

#include <cstdint>
#include <map>

#include "desktop/gl_window.h"
#include "engine/input/input.h"

union SDL_Event;

namespace desktop {

/// Tells the game what happens to its window: mouse, fingers, keys, focus, and the wish to quit.
class WindowEvents {
public:
    WindowEvents(const GlWindow& window, Engine& game) : window(window), game(game) {}

    /// Passes on all that has happened, after waiting up to this long for the first thing. Returns whether the
    /// window's picture was lost meanwhile.
    bool Pump(int waitMilliseconds);

private:
    void Handle(const SDL_Event& event);
    void HandleWindow(int change);
    void HandleFinger(InputEvent::Type type, std::int64_t id, Vec2 fraction);
    /// From a point of the window, and from a fraction of its size; both from its top left.
    Vec2 ToScreen(int x, int y) const;
    Vec2 ToScreen(Vec2 fraction) const;

    const GlWindow& window;
    Engine& game;
    /// The game's small numbers for the fingers that are down.
    std::map<std::int64_t, int> fingers;
    Vec2 mouse;
    bool exposed = false;
};

}  // namespace desktop
