/*
 * Hands the scenery's component types to the registry in one call; a new decor component has to
 * join this list to be registered with them.
 */
#include "colony/world/decor/decor_components.h"

#include "colony/world/decor/decor_insects.h"
#include "colony/world/decor/look_at.h"
#include "colony/world/decor/pop_corn_spawner.h"
#include "colony/world/decor/water_properties.h"
#include "engine/scene/component_registry.h"

namespace colony {

void RegisterDecorComponents(ComponentRegistry& registry) {
    registry.Add<WaterProperties, CameraFollow, LookAt, Mantis, Ladybug, PopCornSpawner>();
}

}  // namespace colony
