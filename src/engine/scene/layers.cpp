/*
 * Reads the layer names once and turns them into indices and bit masks.
 */
#include "engine/scene/layers.h"

#include "engine/assets/assets.h"

namespace engine {

Layers::Layers(Assets& assets) {
    assets.Fill("settings/layers", names);
    // Each layer needs its own bit, so 32 names fit.
    if (names.size() > sizeof(LayerMask) * 8) Fail("settings/layers.json: too many layers");
}

int Layers::IndexOf(std::string_view name) const {
    const auto layer = std::find(names.begin(), names.end(), name);
    if (layer == names.end()) Fail("There is no layer \"{}\"", name);
    return static_cast<int>(layer - names.begin());
}

LayerMask Layers::Mask(const std::vector<std::string>& layers) const {
    // Layers 0 and 2 give 1 | 4 = 5; an empty list gives 0.
    LayerMask mask = 0;
    for (const std::string& name : layers) mask |= MaskOf(IndexOf(name));
    return mask;
}

}  // namespace engine
