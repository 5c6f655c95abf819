/*
 * Publishes the light's direction and colours to all shaders whenever a frame is collected while
 * the component is enabled.
 */
#include "engine/render/light.h"

#include "engine/engine.h"

namespace engine {

void Light::Describe(Archive& archive) {
    archive.Field("color", color);
    archive.Field("sky", sky);
    archive.Field("ground", ground);
}

void Light::OnEnable() {
    Graphics& graphics = GetEngine().graphics;
    collecting = graphics.OnCollect.Subscribe([this, &graphics](DrawList&) {
        // Read anew each frame, so moving the node or editing a colour shows in the next one.
        graphics.globals.Set("_ToLight", -GetNode().Forward());
        graphics.globals.Set("_LightColor", color);
        graphics.globals.Set("_SkyColor", sky);
        graphics.globals.Set("_GroundColor", ground);
    });
}

}  // namespace engine
