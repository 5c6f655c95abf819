/*
 * Creates the ground object in the world and fits its nest, rest zone, floor and scenery to the
 * baked data.
 */
#include "colony/world/locations/location_ground.h"

#include "engine/physics/collider.h"

namespace colony {

LocationGround& LocationGround::Spawn(Node& world, const BakedGround& baked) {
    // OnLoad must have found the child nodes by the time this returns, since the next lines go
    // through those pointers.
    auto& ground = world.Instantiate<LocationGround>("objects/colony/ground");
    ground.antHome->SetLocalPosition(baked.home);
    ground.relaxZone->SetLocalPosition(baked.relaxZone);
    ground.relaxZone->SetLocalScale(baked.relaxSize);
    ground.foodPosition = baked.food;
    ground.Find("floor")->AddComponent<Collider>(baked.walkable);
    baked.Show(*ground.scenery);
    return ground;
}

void LocationGround::OnLoad() {
    antHome = Find("antHome");
    relaxZone = Find("relaxZone");
    scenery = Find("scenery");
}

}  // namespace colony
