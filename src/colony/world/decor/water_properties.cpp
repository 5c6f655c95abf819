/*
 * Loads a noise texture and publishes it with the wave settings as global shader values. OnLoad
 * has to run before Start, which passes on the texture it fetched.
 */
#include "colony/world/decor/water_properties.h"

#include "engine/engine.h"
#include "engine/render/texture.h"

namespace colony {

void WaterProperties::Describe(Archive& archive) {
    archive.Field("noiseTex", noiseTex);
    archive.Field("noiseScale", noiseScale);
    archive.Field("waterLevel", waterLevel);
    archive.Field("wavesHeight", wavesHeight);
    archive.Field("speed", speed);
    archive.Field("noiseHeight", noiseHeight);
    archive.Field("noiseSpeed", noiseSpeed);
}

void WaterProperties::OnLoad() {
    noise = GetEngine().assets.Get<Texture>(noiseTex);
    noise->wrap = Texture::Wrap::Repeat;
}

// The values are copied out once, so a later change to a field does not reach the shader. The
// globals are shared: a second component that starts later replaces the values of the first.
void WaterProperties::Start() {
    ShaderValues& globals = GetEngine().graphics.globals;
    globals.Set("_WaterNoiseTex", noise);
    globals.Set("_WaterNoiseScale", noiseScale);
    globals.Set("_WaterLevel", waterLevel);
    globals.Set("_WavesHeight", wavesHeight);
    globals.Set("_WavesSpeed", speed);
    globals.Set("_NoiseHeight", noiseHeight);
    globals.Set("_NoiseSpeed", noiseSpeed);
}

}  // namespace colony
