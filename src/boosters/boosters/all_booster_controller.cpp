/*
 * Each tick passes a chain of gates (world loaded, no pause, enough ants, the basics learnt)
 * before a saved cooldown runs down and, if there is room, one more booster is selected.
 * `selectedBoosters` mirrors the boosters' own saved flags: it is rebuilt from them at
 * construction and on a location change, and kept in step by selections and time-outs in between.
 */
#include "boosters/boosters/all_booster_controller.h"

#include "boosters/boosters/booster_model_container.h"
#include "colony/economy/economy_model_container.h"
#include "colony/tutorials/tutor_save_data.h"
#include "colony/world/ant_world_controller.h"
#include "core/flow/scene_loader.h"
#include "core/saves/data_container.h"
#include "engine/base/time.h"

namespace boosters {

AllBoosterController::AllBoosterController(DataContainer& dataContainer, BoosterModelContainer& container,
                                           EconomyModelContainer& economy, SceneLoader& sceneLoader,
                                           AntWorldController& world, Time& time)
    : container(container),
      economy(economy),
      world(world),
      time(time),
      data(dataContainer.GetData<AllBoosterSaveData>()),
      tutorData(dataContainer.GetData<TutorSaveData>()) {
    subscriptions += sceneLoader.OnSceneChange.Subscribe([this](SceneType scene) { PauseBoosters(scene); });
    subscriptions +=
        world.OnLocationChange.Subscribe([this](const std::string& location) { ChangeLocation(location); });
    for (BaseBooster* booster : container.Boosters()) {
        subscriptions += booster->OnTimeOut.Subscribe([this](BaseBooster& left) { RemoveSelectedBooster(left); });
    }
    CollectSelected();
    // After a restart the next booster comes a second after the gate opens at the earliest.
    data.CooldownTimer = std::max(1.f, data.CooldownTimer);
}

void AllBoosterController::CollectSelected() {
    selectedBoosters.clear();
    for (BaseBooster* booster : container.Boosters()) {
        if (booster->IsSelected()) selectedBoosters.push_back(booster);
    }
}

// Runs on each unpaused tick, so offers stop again if a condition no longer holds;
// `isBecomeAvailable` stays set and the event is not repeated.
bool AllBoosterController::AvailabilityCheck() {
    if (economy.GrowAntModel().AntCount() < container.MinAntCountForBoosters()) return false;
    if (!tutorData.KnowsTheBasics()) return false;
    if (!isBecomeAvailable) {
        isBecomeAvailable = true;
        OnBecomeAvailable();
    }
    return true;
}

void AllBoosterController::Tick() {
    if (!world.IsLoaded() || isOnPause || !AvailabilityCheck()) return;
    if (data.CooldownTimer > 0) {
        // Time behind a closed gate does not count. The tick that uses up the cooldown still
        // returns: with 0.01 left and a delta of 0.02 it ends at -0.01, and the booster comes on
        // the next tick.
        data.CooldownTimer -= time.delta;
        return;
    }
    if (static_cast<int>(selectedBoosters.size()) < container.MaxBoosterCount()) AddBooster();
}

// The container's order decides: the first booster that is available and not yet selected wins.
void AllBoosterController::AddBooster() {
    for (BaseBooster* booster : container.Boosters()) {
        if (booster->IsSelected() || !booster->IsAvailable()) continue;
        selectedBoosters.push_back(booster);
        booster->SelectBooster();
        data.CooldownTimer = container.Cooldown();
        return;
    }
    // Nothing could be offered, so the search is repeated after a second and not on every tick.
    data.CooldownTimer = 1;
}

void AllBoosterController::RemoveSelectedBooster(BaseBooster& booster) {
    std::erase(selectedBoosters, &booster);
}

void AllBoosterController::PauseBoosters(SceneType scene) {
    // Other scenes leave the pause as it was.
    if (scene != SceneType::Game && scene != SceneType::Battle) return;
    isOnPause = scene == SceneType::Battle;
    for (BaseBooster* booster : container.Boosters()) {
        isOnPause ? booster->PauseBooster() : booster->UnpauseBooster();
    }
}

void AllBoosterController::ChangeLocation(const std::string& location) {
    // Must come first: the slots are freed here, and `ChangeSaveData` then makes each button claim
    // one again.
    OnLocationChange();
    for (BaseBooster* booster : container.Boosters()) booster->ChangeSaveData(location);
    CollectSelected();
    data.CooldownTimer = std::max(1.f, data.CooldownTimer);
}

}  // namespace boosters
