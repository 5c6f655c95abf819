#pragma once

#include "core/fwd.h"
#include "engine/assets/archive.h"

namespace core {

/// The asset folders that hold the game's sprites, each with a name.
struct SpriteAtlasesContainer {
    OrderedMap<std::string, std::string> atlases;

    void Describe(Archive& archive) { archive.Field("atlases", atlases); }
};

}  // namespace core
