#pragma once

#include "colony/world/food/food_particle_group.h"
#include "colony/world/food_relief.h"

namespace engine {
class NavSurface;
}

namespace colony {

/// A level in the world: a food that is eaten stage by stage. A stage opens as soon as every piece of the one before
/// is claimed. The level is complete when its last stage is delivered, or has been open for 30 seconds.
class AntLevelController : public Component {
public:
    explicit AntLevelController(std::shared_ptr<const LevelFile> baked)
        : baked(std::move(baked)), relief(*this->baked) {}

    /// Once, to begin at a stage of which these pieces are delivered already.
    void Load(int stage, const std::vector<int>& collectedFood);
    /// The pieces delivered of the current stage.
    std::vector<int> Save() const { return foodGroups[currentStage]->SaveGroup(); }

    /// A piece for an ant, from the next stage if need be; null once all are claimed.
    FoodParticle* GetFoodParticle();
    void CompleteLevel();
    void DebugComplete() { CompleteLevel(); }

    const std::string& LevelId() const { return baked->Id(); }
    int Stage() const { return currentStage; }
    /// From 0 to 1.
    float Progress() const { return Clamp01(static_cast<float>(collected) / static_cast<float>(total)); }
    /// How high above the ground an ant stands at this place of the world.
    float HeightAt(Vec3 place) const { return relief.HeightAt({place.x - origin.x, place.z - origin.z}); }

    /// Further ground of the level's own, and what stands in for the food while the ground is built. A level has them
    /// if a surface, or a node "navigationBase", has been put below it.
    std::vector<NavSurface*> HelperSurfaces() const;
    void HideNavigationBase();

    /// An ant has asked for a piece after the last was claimed.
    Event<> OnCompleteSelect;
    Event<> OnCompleteCollect;
    Event<> OnFoodCollect;

private:
    bool IsLastStage() const { return currentStage + 1 == std::ssize(foodGroups); }
    void Open(int stage);
    bool NextStage();
    void CollectedFood();
    Task<> CountDown();

    std::shared_ptr<const LevelFile> baked;
    FoodRelief relief;
    Vec3 origin;
    std::vector<FoodParticleGroup*> foodGroups;
    int currentStage = 0;
    int collected = 0;
    int total = 1;
    bool isComplete = false;
};

}  // namespace colony
