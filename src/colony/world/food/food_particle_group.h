#pragma once

#include "colony/world/baked/level_file.h"
#include "colony/world/food/food_particle.h"

namespace colony {

/// One stage of a level's food: one merged mesh until its turn comes, then piece by piece.
class FoodParticleGroup : public Component {
public:
    FoodParticleGroup(const LevelFile& level, int stage) : level(level), stage(stage) {}

    int ParticleCount() const { return static_cast<int>(level.Outlines(stage).size()); }
    /// A piece that no ant has claimed, at random; null if there is none.
    FoodParticle* GetFoodParticle();

    /// Shows it as the merged mesh.
    void CombineGroup();
    /// Shows it as pieces. They are unpacked now, and each is let go of once it has been delivered, so that a level
    /// holds about one stage of them at a time.
    void UnCombineGroup();
    /// Takes these pieces away as delivered; an index that it does not have is skipped.
    void LoadGroup(const std::vector<int>& collected);
    /// The indices of the delivered pieces, in the order they came.
    const std::vector<int>& SaveGroup() const { return collectedParticles; }
    /// The next stage has opened, and covers what lay bare below this one, which goes.
    void HideBed();
    void Hide() { SetActive(false); }

    /// With the child index of a piece that no longer lies on the food.
    Event<int> OnParticleTaken;
    Event<> OnParticleCollected;
    Event<> OnGroupCollected;

private:
    Node& AddMesh(std::string name, const std::shared_ptr<Mesh>& mesh, const std::string& material);
    void Init(const BakedStage& baked);
    void FoodCollected(FoodParticle& piece);

    /// The level's controller keeps it alive.
    const LevelFile& level;
    int stage;
    Handle<Node> combinedMesh;
    Handle<Node> bed;
    std::vector<Handle<FoodParticle>> particles;
    std::vector<FoodParticle*> nonSelectedParticles;
    std::vector<int> collectedParticles;
};

}  // namespace colony
