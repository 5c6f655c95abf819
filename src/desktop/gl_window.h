#pragma once

#include <optional>
#include <string>

#include "desktop/fwd.h"
#include "engine/host/display.h"
#include "engine/render/bitmap.h"

struct SDL_Window;

namespace desktop {

/// An SDL window with an OpenGL ES 3 context. Throws, in words for the player, if there can be none.
class GlWindow : public IDisplay {
public:
    enum class Mode { Visible, Offscreen };

    /// With no size it is the tallest 9:16 that fits the display.
    GlWindow(const std::string& title, std::optional<Int2> size, Mode mode);
    GlWindow(GlWindow&&) = delete;
    ~GlWindow() override;

    void MakeCurrent() override;
    void Swap();
    void SetIcon(const Bitmap& icon);
    /// In pixels.
    Int2 Size() const;
    SDL_Window* Native() const { return window; }

private:
    void Close();

    SDL_Window* window = nullptr;
    void* context = nullptr;
};

}  // namespace desktop
