/*
 * Writes one component's settings into the shader values and skybox that the whole renderer
 * shares. Enabling applies them at once and then again at each collection of draws, so a change to
 * a public field shows without a further call. Disabling ends that and switches the effects off,
 * until another enabled component applies its own.
 */
#include "visual/drivers/light_settings.h"

#include "engine/engine.h"
#include "engine/render/texture.h"

namespace visual {

namespace {

constexpr auto UseCustomSpecDir = "_UseCustomSpecDir";
constexpr auto SpecDir = "_SpecDir";
constexpr auto FogStartId = "_FogStart";
constexpr auto FogTopColorId = "_FogTopColor";
constexpr auto FogBottomColorId = "_FogBottomColor";
constexpr auto FogLengthId = "_FogLength";
constexpr auto LUTTextureId = "_ColorGrade_LUT";
constexpr auto LutColors = "_LutColors";
constexpr auto LutIntensity = "_LutIntensity";
constexpr auto LutKeyword = "LUT";
constexpr auto FogKeyword = "SCREENSPACE_FOG";

}  // namespace

void LightSettings::Describe(Archive& archive) {
    archive.Field("useCustomSpecDir", useCustomSpecDir);
    archive.Field("screenSpaceFog", screenSpaceFog);
    archive.Field("fogTopColor", fogTopColor);
    archive.Field("fogBottomColor", fogBottomColor);
    archive.Field("fogStart", fogStart);
    archive.Field("fogLength", fogLength);
    archive.Field("skybox", skyboxKey);
    archive.Field("lut", lutKey);
    archive.Field("lutIntensity", lutIntensity);
    archive.Field("lutColors", lutColors);
}

void LightSettings::OnLoad() {
    Assets& assets = GetEngine().assets;
    // An empty key leaves the pointer null, which Apply passes on as no skybox or no colour grade.
    if (!skyboxKey.empty()) skybox = assets.Get<Material>(skyboxKey);
    if (!lutKey.empty()) lut = assets.Get<Texture>(lutKey);
}

void LightSettings::OnEnable() {
    Apply();
    // Again for each frame, so that these settings come back when later ones are disabled.
    collecting = GetEngine().graphics.OnCollect.Subscribe([this](DrawList&) { Apply(); });
}

void LightSettings::OnDisable() {
    // Were the subscription kept, the next collection would switch everything below back on.
    collecting.Reset();
    Globals().Set(UseCustomSpecDir, 0.f);
    SetKeywordEnabled(LutKeyword, false);
    SetKeywordEnabled(FogKeyword, false);
    GetEngine().graphics.skybox = nullptr;
}

ShaderValues& LightSettings::Globals() const {
    return GetEngine().graphics.globals;
}

void LightSettings::Apply() {
    ShaderValues& globals = Globals();
    globals.Set(UseCustomSpecDir, useCustomSpecDir ? 1.f : 0.f);
    // Repeated with every Apply, so the highlights follow the node as it turns.
    UpdateSpecDir();
    globals.Set(FogTopColorId, fogTopColor);
    globals.Set(FogBottomColorId, fogBottomColor);
    globals.Set(LutColors, static_cast<float>(lutColors));
    globals.Set(LutIntensity, lutIntensity);
    globals.Set(LUTTextureId, lut);
    GetEngine().graphics.skybox = skybox;
    // The keyword follows the texture, so the grade is off when there is no table, whatever the
    // intensity.
    SetKeywordEnabled(LutKeyword, lut != nullptr);
    SetFogSettings(screenSpaceFog, fogStart, fogLength);
}

void LightSettings::UpdateSpecDir() {
    // Negated because the shader value points towards the light, while the node faces the way the
    // light shines.
    Globals().Set(SpecDir, -GetNode().Forward());
}

void LightSettings::SetKeywordEnabled(const std::string& key, bool value) {
    // Nothing is stored here, so for the colour grade's and the fog's keywords the next Apply puts
    // back what the fields say.
    Globals().SetKeyword(key, value);
}

void LightSettings::SetFogSettings(bool fogEnabled, float start, float length) {
    // The fields must change along with the shader values, or the next Apply would bring the old
    // fog back.
    screenSpaceFog = fogEnabled;
    SetKeywordEnabled(FogKeyword, fogEnabled);
    SetFogValues(start, length);
}

void LightSettings::SetFogValues(float start, float length) {
    fogStart = start;
    fogLength = length;
    Globals().Set(FogStartId, start);
    Globals().Set(FogLengthId, length);
}

}  // namespace visual
