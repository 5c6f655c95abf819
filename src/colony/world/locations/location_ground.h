#pragma once

#include "colony/world/baked/baked_ground.h"
#include "engine/scene/component.h"

namespace colony {

/// A location's ground in the world: its scenery, the floor that ants walk on, the nest and the place to rest.
class LocationGround : public Component {
public:
    /// The world owns what it makes.
    static LocationGround& Spawn(Node& world, const BakedGround& baked);

    /// The mouth of the nest. Its first child is the default nest.
    Node& AntHome() const { return *antHome; }
    /// As wide as its local scale.
    Node& RelaxZone() const { return *relaxZone; }
    Vec3 FoodPosition() const { return foodPosition; }
    /// The scenery holds the light and the fog, which must give way while the arena is shown.
    void ShowScenery(bool shown) { scenery->SetActive(shown); }

protected:
    void OnLoad() override;

private:
    Node* antHome = nullptr;
    Node* relaxZone = nullptr;
    Node* scenery = nullptr;
    Vec3 foodPosition;
};

}  // namespace colony
