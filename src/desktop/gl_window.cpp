/*
 * Opens an SDL window with an OpenGL ES 3 context, on a real display or offscreen. The constructor
 * works in a fixed order: hints, the video subsystem, the context attributes, the window, then the
 * context, because SDL reads each of these when the next step runs. Close undoes them in reverse
 * and serves both the destructor and a constructor that fails halfway. The other methods need the
 * window that the constructor leaves behind.
 */
#include "desktop/gl_window.h"

#include <SDL.h>

#include "engine/base/failure.h"

namespace desktop {

namespace {

// An empty variable counts as unset.
bool IsSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

/// Left to itself, SDL falls back without a word to a window that nobody can see.
void ChooseRealDisplay() {
    // A driver that the user named wins. The hint below has override priority and would otherwise
    // beat the environment variable.
    if (IsSet("SDL_VIDEODRIVER")) return;
    const bool x11 = IsSet("DISPLAY");
    const bool wayland = IsSet("WAYLAND_DISPLAY");
    if (!x11 && !wayland) Fail("there is no display: neither DISPLAY nor WAYLAND_DISPLAY is set");
    // SDL tries a list of drivers in order, so with both displays set, Wayland is the fallback for
    // X11.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER,
                            !wayland ? "x11"
                            : x11    ? "x11,wayland"
                                     : "wayland",
                            SDL_HINT_OVERRIDE);
}

Int2 SizeForDisplay() {
    // These bounds stay if SDL cannot tell the real ones.
    SDL_Rect room{0, 0, 1920, 1080};
    SDL_GetDisplayUsableBounds(0, &room);
    // A tenth is left for the title bar.
    const int unit = std::clamp(std::min(room.h * 9 / 10 / 16, room.w / 9), 15, 120);
    // With 1080 usable rows the unit is 1080 * 9 / 10 / 16 = 60, which gives a window of 540 by
    // 960.
    return Int2(9, 16) * unit;
}

}  // namespace

GlWindow::GlWindow(const std::string& title, std::optional<Int2> wantedSize, Mode mode) {
    if (mode == Mode::Offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (mode == Mode::Visible) ChooseRealDisplay();
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, mode == Mode::Offscreen ? "1" : "0");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("there is no display: {}", SDL_GetError());

    const Int2 size = wantedSize ? *wantedSize : SizeForDisplay();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                              SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window) context = SDL_GL_CreateContext(window);
    if (!context) {
        // The reason is copied before Close, whose SDL calls may replace it. Close is called by
        // hand since a constructor that throws gets no destructor.
        const std::string reason = SDL_GetError();
        Close();
        Fail("OpenGL ES 3 is not available: {}", reason);
    }
    if (mode == Mode::Visible) SDL_SetWindowMinimumSize(window, 120, 120);
}

GlWindow::~GlWindow() {
    Close();
}

void GlWindow::Close() {
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void GlWindow::MakeCurrent() {
    SDL_GL_MakeCurrent(window, context);
}

void GlWindow::Swap() {
    SDL_GL_SwapWindow(window);
}

void GlWindow::SetIcon(const Bitmap& icon) {
    // SDL wants the top row first, and straight alpha.
    Bitmap plain(icon.size);
    for (int y = 0; y < icon.size.y; ++y) {
        for (int x = 0; x < icon.size.x; ++x) {
            Bitmap::Pixel& pixel = plain.At(x, y) = icon.At(x, icon.size.y - 1 - y);
            // Colours are divided by their alpha: 64 at alpha 128 becomes 64 * 255 / 128 = 127. A
            // pixel with alpha 0 is skipped, as it would divide by zero.
            for (int i = 0; i < 3 && pixel[3] > 0; ++i) pixel[i] = std::min(pixel[i] * 255 / pixel[3], 255);
        }
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(plain.pixels.data(), icon.size.x, icon.size.y, 32,
                                                              icon.size.x * 4, SDL_PIXELFORMAT_RGBA32);
    // The surface only borrows the pixels of the local bitmap. SDL makes its own copy for the
    // window, so both can go afterwards.
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

Int2 GlWindow::Size() const {
    Int2 size;
    SDL_GL_GetDrawableSize(window, &size.x, &size.y);
    return size;
}

}  // namespace desktop
