#pragma once

#include "boosters/boosters/booster_save_data.h"
#include "core/flow/scene_loader.h"
#include "engine/di/roles.h"

namespace boosters {

/// Decides when the next booster is offered and how many are up at once, freezes them all while the arena is up, and
/// switches them to each location's save. It opens once the colony has enough ants and the player knows the basics,
/// and says so once a run. One for the colony's scene.
class AllBoosterController : public ITickable, public IDisposable {
public:
    AllBoosterController(DataContainer& dataContainer, BoosterModelContainer& container, EconomyModelContainer& economy,
                         SceneLoader& sceneLoader, AntWorldController& world, Time& time);

    void Tick() override;
    void Dispose() override { subscriptions.Clear(); }

    /// After every level load, once the economy has been switched.
    void ChangeLocation(const std::string& location);
    bool IsBecomeAvailable() const { return isBecomeAvailable; }
    /// The boosters it counts as up.
    const std::vector<BaseBooster*>& SelectedBoosters() const { return selectedBoosters; }

    /// Once a run, when the gate first opens.
    Event<> OnBecomeAvailable;
    /// Before the boosters switch location: the slots become free.
    Event<> OnLocationChange;

private:
    bool AvailabilityCheck();
    void AddBooster();
    void RemoveSelectedBooster(BaseBooster& booster);
    void PauseBoosters(SceneType scene);
    void CollectSelected();

    BoosterModelContainer& container;
    EconomyModelContainer& economy;
    AntWorldController& world;
    Time& time;

    AllBoosterSaveData& data;
    const TutorSaveData& tutorData;
    std::vector<BaseBooster*> selectedBoosters;
    Subscriptions subscriptions;
    bool isOnPause = false;
    bool isBecomeAvailable = false;
};

}  // namespace boosters
