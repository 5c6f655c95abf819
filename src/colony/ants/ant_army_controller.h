#pragma once

#include "colony/ants/ant_controller.h"
#include "colony/ants/ant_nest.h"
#include "engine/scene/layers.h"

namespace colony {

/// The colony's workers: a fixed pool, from which it sends out one ant every half second and gives each a new piece
/// whenever it reports back. Pieces are chosen so that the food is eaten from the side of the nest.
class AntArmyController : public Component {
public:
    void Describe(Archive& archive) override;
    void Construct(AntModel& antModel, Lazy<ISkinSelection> skinSelection, const AntSkinsContainer& skinsContainer,
                   ContentDelivery& delivery, Scheduler& scheduler);

    /// After each level has loaded.
    void Init(AntLevelController& level, Node& newHome, Node& newRelaxZone, std::function<void()> onChangeNest);
    /// Fills the pool up to this many ants.
    void FindAnts(int count);
    void ActivateArmy();
    /// Queues ants. Those that the pool cannot supply are dropped.
    void SpawnAnts(int count);
    /// Sends out the next ant of the pool now; false if there is none.
    bool FindFreeAnt();
    /// Before the level changes: every ant goes back into the pool.
    void ResetArmy();
    void PauseArmy() { SetPaused(true); }
    void UnpauseArmy() { SetPaused(false); }
    void JumpAnts();
    std::span<AntController* const> ActiveAnts() const { return std::span(ants).first(activeCount); }

    AntSkin SelectedSkin() const;
    /// The nest follows.
    void SetSkin(AntSkin skin);
    void SpawnNest(AntSkin skin, bool forced) { nest->Spawn(skin, forced); }
    void SetSkinHoleLocalPosition(Vec3 position) { nest->skinHoleLocalPosition = position; }
    void SetSkinHoleLocalEulerAngles(Vec3 degrees) { nest->skinHoleLocalEulerAngles = degrees; }

protected:
    void OnLoad() override;
    void Awake() override { FindAnts(poolSize); }

private:
    Task<> SpawnLoop();
    void SetPaused(bool paused);
    void ApplySkinSpeed(AntSkin skin);
    void GetNewFood(AntController& ant);
    FoodParticle& ChooseTarget(FoodParticle& candidate) const;

    std::string antTemplate;
    int poolSize = 0;
    std::vector<std::string> foodLayers;
    LayerMask foodMask = 0;

    AntModel* model = nullptr;
    Lazy<ISkinSelection> skins;
    std::unique_ptr<AntNest> nest;

    /// Ants are taken in order, so the active ones are those at the front.
    std::vector<AntController*> ants;
    std::size_t activeCount = 0;
    Handle<AntLevelController> levelController;
    TaskHandle spawning;
    int antQueue = 0;
    bool activated = false;
    bool onPause = false;
};

}  // namespace colony
