/*
 * Runs the drawing of a frame. `DrawWorld` lets subscribers fill the list, then draws the cameras
 * by depth into their own textures or the shared `screen`; `DrawUi` draws over that and `Present`
 * copies it to the window. `DrawWorld` must come first, since it creates the `screen` that the
 * other two use.
 */
#include "engine/render/graphics.h"

#include "engine/assets/assets.h"
#include "engine/base/time.h"
#include "engine/render/gl/renderer.h"

namespace engine {

namespace {

constexpr int ScreenDepthBits = 24;
constexpr int ScreenSamples = 4;

}  // namespace

Graphics::Graphics(IDisplay& display, Assets& assets) : display(display), assets(assets) {}

// Defined here because destroying the `unique_ptr` needs the complete `Renderer`, which the header
// only declares.
Graphics::~Graphics() = default;

Renderer& Graphics::GetRenderer() {
    if (!renderer) {
        // The constructor of `Renderer` already makes GL calls, so the context has to be current
        // before it.
        display.MakeCurrent();
        renderer = std::make_unique<Renderer>(assets, globals);
    }
    return *renderer;
}

void Graphics::Blit(const Texture* source, RenderTexture& target, const Material* material) {
    GetRenderer().Blit(source, target, material);
}

void Graphics::Clear(RenderTexture& target, Color color) {
    GetRenderer().Clear(target, color);
}

Bitmap Graphics::ReadPixels(const RenderTexture& source) {
    return GetRenderer().ReadPixels(source);
}

void Graphics::DrawWorld(Int2 screenSize, const Time& time, bool onScreen) {
    Renderer& gl = GetRenderer();
    gl.stats = {};
    if (!screen || screen->Size() != screenSize) {
        screen = std::make_unique<RenderTexture>(screenSize, ScreenDepthBits, ScreenSamples);
    }
    // Wrapped, because a float that counts hours has no precision left for a frame. The shaders round their speeds to
    // whole turns in the period, so that nothing jumps where it wraps.
    globals.Set("_Time", static_cast<float>(std::fmod(time.now, ShaderTimePeriod)));
    globals.Set("_TimePeriod", static_cast<float>(ShaderTimePeriod));

    list.cameras.clear();
    list.items.clear();
    OnCollect(list);
    // Stable, so cameras of equal depth draw in the order they were collected.
    std::stable_sort(list.cameras.begin(), list.cameras.end(), [](auto& a, auto& b) { return a.depth < b.depth; });

    bool screenDrawn = false;
    for (CameraView& camera : list.cameras) {
        if (!camera.target && !onScreen) continue;
        // Only the first camera on the screen gets black in place of a missing background, which
        // wipes the last frame. Later ones keep theirs missing and draw over the picture.
        if (!camera.target && !std::exchange(screenDrawn, true))
            camera.background = camera.background.value_or(Color::Black());
        gl.DrawCamera(camera, camera.target ? *camera.target : *screen, list.items,
                      camera.skybox ? skybox.get() : nullptr);
    }
    // Without any camera on the screen, the old frame would stay under the interface.
    if (!screenDrawn) gl.Clear(*screen, Color::Black());
}

void Graphics::DrawUi(const UiGeometry& geometry) {
    GetRenderer().DrawUi(geometry, *screen);
}

void Graphics::Present(Int2 windowSize) {
    GetRenderer().Present(*screen, windowSize, assets.GetColor("night"));
}

DrawStats Graphics::Stats() const {
    return renderer ? renderer->stats : DrawStats();
}

}  // namespace engine
