#pragma once

#include "colony/fwd.h"
#include "engine/scene/component.h"

namespace colony {

/// Decoration made of pieces: when it starts, the meshes below its node become one, in the material of the first.
class PartCombined : public Component {
protected:
    void Start() override;
};

}  // namespace colony
