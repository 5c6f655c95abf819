#pragma once

#include "colony/fwd.h"
#include "engine/scene/component.h"

namespace colony {

/// Gives the water shader its global values, when it starts.
class WaterProperties : public Component {
public:
    void Describe(Archive& archive) override;

    /// A texture's key.
    std::string noiseTex;
    /// Repeats for each unit along x and z, and the direction of the drift.
    Vec4 noiseScale;
    float waterLevel = 0;
    float wavesHeight = 0;
    float speed = 0;
    float noiseHeight = 0;
    float noiseSpeed = 0;

protected:
    void OnLoad() override;
    void Start() override;

private:
    std::shared_ptr<Texture> noise;
};

}  // namespace colony
