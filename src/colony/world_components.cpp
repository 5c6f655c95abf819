/*
 * Adds the component classes of the colony's world, its ants, their activities and the remote load
 * window to the registry it is given. The classes are passed as template arguments, so a new
 * component needs both its header here and a place in an Add list.
 */
#include "colony/ants/ant_army_controller.h"
#include "colony/components.h"
#include "colony/resources/ingame_resource_controller.h"
#include "colony/screens/remote_load/remote_load_window_view.h"
#include "colony/world/ant_world_controller.h"
#include "colony/world/food/part_combined.h"
#include "colony/world/locations/location_ground.h"
#include "colony/world/nav_mesh_test.h"
#include "engine/scene/component_registry.h"

namespace colony {

void RegisterWorldComponents(ComponentRegistry& registry) {
    registry.Add<AntWorldController, IngameResourceController, LocationGround, NavMeshTest, PartCombined>();
    registry.Add<AntActivityManager, AntArmyController, AntController, AntView>();
    registry.Add<AntCollectActivity, AntRelaxActivity, AntStayActivity, AntTransportActivity, AntWalkActivity>();
    registry.Add<RemoteLoadWindowView>();
}

}  // namespace colony
