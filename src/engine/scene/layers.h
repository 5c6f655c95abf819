#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/fwd.h"

namespace engine {

using LayerMask = std::uint32_t;

constexpr LayerMask AllLayers = ~LayerMask{0};

constexpr LayerMask MaskOf(int layer) {
    return LayerMask{1} << layer;
}

/// The layers of "settings/layers.json", by which cameras and queries choose nodes. The first is the default.
class Layers {
public:
    explicit Layers(Assets& assets);

    /// Throws for an unknown name.
    int IndexOf(std::string_view name) const;
    LayerMask Mask(const std::vector<std::string>& layers) const;

private:
    std::vector<std::string> names;
};

}  // namespace engine
