#pragma once

#include <string>

#include "desktop/fwd.h"
#include "engine/host/display.h"
#include "engine/math/math.h"

struct SDL_Window;

namespace desktop {

/// An SDL window with an OpenGL ES 3 context. Throws, in words for the player, if there can be none.
class GlWindow : public IDisplay {
public:
    enum class Mode { Visible, Offscreen };

    GlWindow(const std::string& title, Int2 size, Mode mode);
    GlWindow(GlWindow&&) = delete;
    ~GlWindow() override;

    void MakeCurrent() override;
    void Swap();
    /// In pixels.
    Int2 Size() const;
    SDL_Window* Native() const { return window; }

private:
    void Close();

    SDL_Window* window = nullptr;
    void* context = nullptr;
};

}  // namespace desktop
