#pragma once

#include "engine/render/material.h"
#include "engine/scene/component.h"
#include "visual/fwd.h"

namespace visual {

/// A scene's fog, colour grade, skybox and direction of highlights, which shaders/include/lighting.glsl reads. Of those
/// that are enabled, the one enabled last holds; with none, the effects are off.
class LightSettings : public Component {
public:
    void Describe(Archive& archive) override;

    void Apply();
    void UpdateSpecDir();
    void SetKeywordEnabled(const std::string& key, bool value);
    void SetFogSettings(bool fogEnabled, float start, float length);
    void SetFogValues(float start, float length);

    /// Highlights come from a light shining along this node's +Z instead of from the sun.
    bool useCustomSpecDir = false;
    bool screenSpaceFog = false;
    /// The fog's colours at the top and the bottom of the screen. Their alpha is how thick it gets.
    Color fogTopColor;
    Color fogBottomColor;
    /// Distances in front of the camera.
    float fogStart = 0;
    float fogLength = 1;
    /// These two are authored as keys.
    std::shared_ptr<Material> skybox;
    std::shared_ptr<Texture> lut;
    float lutIntensity = 1;
    /// The table's steps for each channel.
    int lutColors = 32;

protected:
    void OnLoad() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    ShaderValues& Globals() const;

    std::string skyboxKey;
    std::string lutKey;
    Subscription collecting;
};

}  // namespace visual
