/*
 * Reads the baked ground that the settings name and shows it under the component's node once the
 * component loads.
 */
#include "battle/flow/arena_ground.h"

#include "colony/world/baked/baked_ground.h"
#include "engine/assets/archive.h"
#include "engine/assets/bytes.h"
#include "engine/engine.h"

namespace battle {

void ArenaGround::Describe(Archive& archive) {
    archive.Field("ground", ground);
}

void ArenaGround::OnLoad() {
    const std::string bytes = GetEngine().assets.Read(ground + ".ground");
    ByteReader reader(bytes);
    colony::BakedGround::Read(reader).Show(GetNode());
    // Comes after Show, so that the newly added children get the layer too.
    GetNode().SetLayerRecursively(GetNode().layer);
}

}  // namespace battle
