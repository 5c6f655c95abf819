/*
 * Translates SDL events into the game's input, focus and quit requests. Pump drains the queue
 * through Handle, which passes window changes to HandleWindow and touches to HandleFinger.
 * Positions go through ToScreen, which turns SDL's top-left origin into the game's bottom-left
 * one. The last mouse position is kept because wheel and key events are posted with it.
 */
#include "desktop/window_events.h"

#include <SDL.h>

#include "engine/engine.h"

namespace desktop {

using Type = InputEvent::Type;

bool WindowEvents::Pump(int waitMilliseconds) {
    SDL_Event event;
    // Only the first event is waited for; the rest are taken without waiting until the queue is
    // empty. A wait of 0 makes the first a poll as well.
    for (int got = SDL_WaitEventTimeout(&event, waitMilliseconds); got; got = SDL_PollEvent(&event)) Handle(event);
    return std::exchange(exposed, false);
}

void WindowEvents::Handle(const SDL_Event& event) {
    // SDL also turns SIGINT and SIGTERM into this.
    if (event.type == SDL_QUIT) return game.RequestQuit();
    if (event.type == SDL_WINDOWEVENT) return HandleWindow(event.window.event);
    // Quit and window events are handled above this line, since they must arrive without focus
    // too: one of them brings the focus back.
    if (!game.HasFocus()) return;

    switch (event.type) {
        case SDL_MOUSEMOTION:
            mouse = ToScreen(event.motion.x, event.motion.y);
            return game.input.Post({Type::Move, mouse});
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return;
            mouse = ToScreen(event.button.x, event.button.y);
            return game.input.Post({event.button.state == SDL_PRESSED ? Type::Press : Type::Release, mouse});
        case SDL_MOUSEWHEEL:
            return game.input.Post({.type = Type::Wheel, .position = mouse, .wheel = event.wheel.preciseY});
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // A held key is posted once, not again for each automatic repeat.
            if (event.key.repeat) return;
            return game.input.Post({.type = event.type == SDL_KEYDOWN ? Type::KeyDown : Type::KeyUp,
                                    .position = mouse,
                                    .key = SDL_GetKeyName(event.key.keysym.sym)});
        case SDL_FINGERDOWN:
            return HandleFinger(Type::Press, event.tfinger.fingerId, {event.tfinger.x, event.tfinger.y});
        case SDL_FINGERMOTION:
            return HandleFinger(Type::Move, event.tfinger.fingerId, {event.tfinger.x, event.tfinger.y});
        case SDL_FINGERUP:
            return HandleFinger(Type::Release, event.tfinger.fingerId, {event.tfinger.x, event.tfinger.y});
        default:
            return;
    }
}

void WindowEvents::HandleWindow(int change) {
    if (change == SDL_WINDOWEVENT_EXPOSED || change == SDL_WINDOWEVENT_SIZE_CHANGED) exposed = true;
    if (change == SDL_WINDOWEVENT_FOCUS_LOST || change == SDL_WINDOWEVENT_MINIMIZED) {
        // The releases of these fingers may never be posted. Once forgotten, their later moves and
        // releases are ignored by HandleFinger.
        fingers.clear();
        game.SetFocus(false);
    }
    const bool hasKeyboard = SDL_GetKeyboardFocus() == window.Native();
    // A window can be restored without getting the keyboard, and then the game stays paused.
    if (change == SDL_WINDOWEVENT_FOCUS_GAINED || (change == SDL_WINDOWEVENT_RESTORED && hasKeyboard)) {
        game.SetFocus(true);
    }
}

void WindowEvents::HandleFinger(Type type, std::int64_t id, Vec2 fraction) {
    if (type == Type::Press) {
        // A new finger takes the lowest free number: if 0 and 1 are down and 0 lifts, the next one
        // is 0 again.
        int number = 0;
        while (std::any_of(fingers.begin(), fingers.end(), [&](auto& held) { return held.second == number; })) ++number;
        fingers[id] = number;
    }
    const auto finger = fingers.find(id);
    if (finger == fingers.end()) return;
    game.input.Post({type, ToScreen(fraction), finger->second});
    if (type == Type::Release) fingers.erase(finger);
}

Vec2 WindowEvents::ToScreen(int x, int y) const {
    Int2 points;  // Not pixels, on a dense display.
    SDL_GetWindowSize(window.Native(), &points.x, &points.y);
    // At least 1, so that a window without size does not divide by zero.
    return ToScreen(Vec2(x, y) / Vec2(glm::max(points, 1)));
}

Vec2 WindowEvents::ToScreen(Vec2 fraction) const {
    // The game is centred, so half the spare room is taken off. In a window of 1600 by 900 with a
    // game 675 wide, the fraction (0.5, 0.25) becomes (800, 675) less (462.5, 0), which is (337.5,
    // 675).
    return Vec2(fraction.x, 1 - fraction.y) * Vec2(window.Size()) - Vec2(window.Size() - game.screen.size) / 2.f;
}

}  // namespace desktop
