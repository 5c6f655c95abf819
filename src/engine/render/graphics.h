#pragma once

#include <memory>

#include "engine/base/event.h"
#include "engine/host/display.h"
#include "engine/render/bitmap.h"
#include "engine/render/draw_list.h"
#include "engine/render/shader_values.h"

namespace engine {

class Renderer;

/// The game's side of drawing. One for each engine. It touches OpenGL only when something is really drawn, blitted or
/// read back, so a game that is only played needs no context.
class Graphics {
public:
    /// The shaders' "_Time" runs from 0 to this many seconds, and then again.
    static constexpr double ShaderTimePeriod = 3600;

    Graphics(IDisplay& display, Assets& assets);
    ~Graphics();

    /// Values and keywords that every shader sees.
    ShaderValues globals;
    /// Drawn over the whole view of each camera that asks for the skybox, before anything else.
    std::shared_ptr<Material> skybox;
    /// Raised once for each drawn frame: cameras and renderers add themselves.
    Event<DrawList&> OnCollect;

    /// Covers `target` through the material, which gets `source` as "_MainTex". With no material it is a plain copy.
    void Blit(const Texture* source, RenderTexture& target, const Material* material = nullptr);
    void Clear(RenderTexture& target, Color color);
    Bitmap ReadPixels(const RenderTexture& source);

    /// With `onScreen` off, only the cameras that draw into textures draw.
    void DrawWorld(Int2 screenSize, const Time& time, bool onScreen = true);
    void DrawUi(const UiGeometry& geometry);
    /// The last frame drawn; there must have been one.
    RenderTexture& ScreenTexture() const { return *screen; }
    /// Copies that frame into the middle of the window, with bars where the window is larger.
    void Present(Int2 windowSize);
    /// Of the last frame drawn.
    DrawStats Stats() const;

private:
    Renderer& GetRenderer();

    IDisplay& display;
    Assets& assets;
    std::unique_ptr<Renderer> renderer;
    std::unique_ptr<RenderTexture> screen;
    DrawList list;
};

}  // namespace engine
