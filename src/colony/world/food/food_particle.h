#pragma once

#include "colony/world/baked/baked_level.h"
#include "engine/math/curve.h"
#include "engine/scene/component.h"

namespace colony {

/// One bite of a level's food. It is free, then claimed by an ant, then taken off the food, then delivered.
class FoodParticle : public Component {
public:
    FoodParticle(BakedPiece piece, int childIndex) : piece(std::move(piece)), childIndex(childIndex) {}

    bool IsSelected() const { return isSelected; }
    bool IsCollected() const { return isCollected; }
    /// Its place in its stage, and its name in saves.
    int ChildIndex() const { return childIndex; }
    /// A few nearby pieces of the same stage.
    const std::vector<Handle<FoodParticle>>& Neighbours() const { return neighbours; }
    void SetNeighbours(std::vector<Handle<FoodParticle>> particles) { neighbours = std::move(particles); }

    void SelectParticle();
    /// Moves it to an ant's carry point, at a size that leaves the ant in sight.
    void Take(Node& carrier, float seconds);
    /// Counts it as delivered, and flies it into the nest along the curve, where it goes.
    void CollectParticle(Vec3 homePos, const Curve& curve);
    /// For a piece that was delivered before the level was saved.
    void SetCollected();

    Event<FoodParticle&> OnFoodSelected;
    Event<FoodParticle&> OnFoodTaken;
    Event<FoodParticle&> OnFoodCollected;

protected:
    void OnLoad() override;

private:
    void LeaveFoodLayer();
    Task<> FlyHome(Vec3 end, const Curve* curve);

    BakedPiece piece;
    int childIndex;
    bool isSelected = false;
    bool isCollected = false;
    std::vector<Handle<FoodParticle>> neighbours;
};

}  // namespace colony
