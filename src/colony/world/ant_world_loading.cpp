/*
 * Loads and unloads the levels and locations of the world as a chain of tasks. Load brings in the
 * location if it has changed, spawns the level, prepares the army and the economy, builds the
 * navigation surfaces and then sets isLoaded. ChangeLevel clears that flag, tears the old level
 * down and calls Load again, or raises OnRemoteLoadRequest if the level cannot be had;
 * ContinueLoad or SkipDownloadNextLevel then resumes. The level after the current one is read
 * ahead into nextLevelTemplate, which SpawnLevel uses up.
 */
#include "colony/ants/ant_army_controller.h"
#include "colony/economy/economy_model_container.h"
#include "colony/world/ant_world_controller.h"
#include "colony/world/food/ant_level_controller.h"
#include "colony/world/locations/location_ground.h"
#include "colony/world/world_progress.h"
#include "engine/engine.h"
#include "engine/nav/nav_surface.h"
#include "services/analytics/game_analytics.h"

namespace colony {

Task<bool> AntWorldController::RemoteLoadCheck() {
    const LocationModel& location = locations->GetLocation(save->LocationID);
    // The saved number may lie past the last level: with 5 levels, a saved 7 asks for level 4.
    // SpawnLevel clamps in the same way, so the level checked is the one loaded.
    return locations->TryDownloadLevel(&location, std::min(save->LocalSave().LevelNumber, location.LevelsCount() - 1));
}

Task<> AntWorldController::ContinueLoad() {
    // SpawnLevel would use a kept template without comparing its number, and StepBack may have
    // changed which level is due.
    nextLevelTemplate = nullptr;
    return tasks.Run(Load()).Wait();
}

void AntWorldController::SkipDownloadNextLevel() {
    StepBack(*save, *locations);
    tasks.Run(ContinueLoad());
}

Task<> AntWorldController::Load() {
    const bool isNewLocation = co_await LoadLocationModel();
    co_await SpawnLevel();
    RecalculateLocationProgress();
    antArmyController->Init(*currentLevel, currentGround->AntHome(), currentGround->RelaxZone(),
                            [this] { RebuildLevelSurface(); });
    antArmyController->SetSkinHoleLocalPosition(model->HoleLocalPosition);
    antArmyController->SetSkinHoleLocalEulerAngles(model->HoleLocalEulerAngles);
    economy->LoadLocationEconomy(model->LocationId, CalculateMultiplier());
    OnLocationChange(model->LocationId);
    StartNewLevelCheck();

    co_await tasks.Delay(0.1);
    co_await BuildSurfaces();
    // Set only after the surfaces are built, because this releases RunStartLevel, which sends out
    // the ants.
    isLoaded = true;
    OnLevelLoaded();

    // The ground and its home node outlive a change of level within a location. Adding the offset
    // again would push the home further each time: an offset of 0.5 would put it 1.0 away after
    // two levels.
    if (!isNewLocation) co_return;
    Node& home = currentGround->AntHome();
    home.SetLocalPosition(home.LocalPosition() + model->HomeLocalPositionOffset);
    antArmyController->SpawnNest(antArmyController->SelectedSkin(), true);
}

Task<bool> AntWorldController::LoadLocationModel() {
    if (model && model->LocationId == save->LocationID) co_return false;
    if (model) co_await UnloadLocation();
    LocationModel& location = locations->GetLocation(save->LocationID);
    location.Init(0);
    if (LocationState& state = save->LocalSave().State; state == LocationState::locked) state = LocationState::active;

    const auto ground = co_await location.GetGround();
    // The model is set only once the ground has arrived, so CurrentLocation stays null during the
    // wait.
    model = &location;
    currentGround = &LocationGround::Spawn(GetNode(), *ground);
    ShowView();
    co_return true;
}

Task<> AntWorldController::SpawnLevel() {
    const WorldLocalSaveData& entry = save->LocalSave();
    currentLevelNumber = std::min(entry.LevelNumber, model->LevelsCount() - 1);
    nextLevelNumber = NextLevelNumber(entry, *model);
    // Taking the template out leaves the field empty, so it serves one level only. If reading
    // ahead failed or was cancelled, the level is loaded here.
    auto baked = std::exchange(nextLevelTemplate, nullptr);
    if (!baked) baked = co_await model->GetLevel(currentLevelNumber);

    Node& node = GetNode().CreateChild("level");
    node.SetLocalPosition(currentGround->FoodPosition());
    currentLevel = &node.AddComponent<AntLevelController>(baked);
    levelEvents += currentLevel->OnCompleteCollect.Subscribe([this] { CompleteLevel(); });
    levelEvents += currentLevel->OnFoodCollect.Subscribe([this] { CollectFood(); });
    currentLevel->Load(entry.LevelStage, entry.CollectedParticles);
}

void AntWorldController::StartNewLevelCheck() {
    const std::string& id = currentLevel->LevelId();
    // The exchange returns the id saved before. Loading the same level again, as after a restart,
    // finds an equal id and does not report a new start.
    if (std::exchange(save->LocalSave().LevelID, id) != id) gameAnalytics->StartLevel();
}

Task<> AntWorldController::BuildSurfaces() {
    // The level can be destroyed while a surface is being built, so the handle is tested again
    // after each wait instead of keeping a plain pointer.
    const Handle<AntLevelController> level = currentLevel;
    co_await navSurface->BuildAsync();
    for (std::size_t i = 0; level && i < level->HelperSurfaces().size(); ++i)
        co_await level->HelperSurfaces()[i]->BuildAsync();
    if (level) level->HideNavigationBase();
}

Task<> AntWorldController::LoadNextTemplate() {
    // Not now: reading it would add to the frame in which this level appears.
    co_await tasks.NextFrame();
    try {
        nextLevelTemplate = co_await model->GetLevel(nextLevelNumber);
    } catch (const std::exception& error) {
        // It is asked for again when its turn comes, with the remote-load window to fall back on.
        GetEngine().log.Warning("{}", error.what());
    }
}

Task<> AntWorldController::ChangeLevel(bool isNewLocation) {
    isPaused = isLoaded = isStarted = false;
    // A read still under way could otherwise store its template after the location has changed,
    // and SpawnLevel would take it for the new level.
    preloading.Cancel();
    antArmyController->ResetArmy();
    levelEvents.Clear();
    model->UnloadLevel(currentLevelNumber);
    std::exchange(currentLevel, nullptr)->GetNode().Destroy();

    // UnloadLocation sets model to null, so the pointer is kept for the clean-up that follows.
    LocationModel* left = model;
    if (isNewLocation) co_await UnloadLocation();
    co_await left->UnloadUnused();
    // On failure isLoaded stays false, which holds back Update, saving and StartLevel until a
    // later load succeeds.
    if (co_await RemoteLoadCheck()) {
        co_await Load();
    } else {
        OnRemoteLoadRequest();
    }
}

Task<> AntWorldController::UnloadLocation() {
    nextLevelTemplate = nullptr;
    // The level read ahead belongs to this location, so it is released along with the ground,
    // while model is still set.
    model->UnloadLevel(nextLevelNumber);
    std::exchange(model, nullptr)->UnloadGround();
    std::exchange(currentGround, nullptr)->GetNode().Destroy();
    co_await tasks.Delay(0.05);
}

}  // namespace colony
