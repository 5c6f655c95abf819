#pragma once

#include "colony/world/locations/location_database.h"
#include "core/flow/scene_loader.h"
#include "core/shared_enums.h"

namespace core {
class GameAudioController;
}

namespace engine {
class NavSurface;
}

namespace colony {

class LocationGround;

/// Runs the colony's scene: loads the location and the level, sends out the ants, and moves on when the food is gone.
///
/// It is loading, or playing, or paused on a completed location, or waiting for a download that the remote-load window
/// retries or steps back from. After a level has ended, the next waits for `StartLevel`.
class AntWorldController : public Component {
public:
    void Construct(EconomyModelContainer& economy, LocationDatabase& locations, GameAnalytics& gameAnalytics,
                   GameRemoteConfig& remoteConfig, AppEventsBroadcaster& eventsBroadcaster,
                   GameAudioController& audioController, GameResourceProvider& resourceProvider,
                   DataContainer& dataContainer, SceneLoader& sceneLoader);

    bool IsLoaded() const { return isLoaded; }
    /// A location has been completed and the player has not left it yet.
    bool IsPaused() const { return isPaused; }
    LocationDatabase& Locations() const { return *locations; }
    /// Null while it is between locations; `CurrentLocationId` always answers.
    LocationModel* CurrentLocation() const { return model; }
    const std::string& CurrentLocationId() const { return save->LocationID; }
    /// From 0 to 100.
    float LocationProgress() const { return save->LocalSave().Progress; }
    /// Null while it is between levels.
    AntLevelController* CurrentLevel() const { return currentLevel; }
    float CalculateMultiplier() const;

    /// Sends out the ants, as soon as the level is loaded.
    void StartLevel() { tasks.Run(RunStartLevel()); }
    /// Raises `OnLevelComplete` and loads the next level.
    void FinishLevel() { tasks.Run(RunFinishLevel()); }
    /// Travels, and starts the level there.
    void ChangeLevel(std::string location) { tasks.Run(Travel(std::move(location))); }
    void DebugCompleteLevel();

    /// Whether the saved level is on the device now.
    Task<bool> RemoteLoadCheck();
    /// After a failed download: loads the level after all, or an earlier one.
    Task<> ContinueLoad();
    void SkipDownloadNextLevel();

    void AddAnt();
    void ChangeAntsSkin(AntSkin skin);
    void RebuildLevelSurface() { tasks.Run(BuildSurfaces()); }
    void RecalculateLocationProgress();

    Event<> OnFoodCollected;
    /// With the location's id, during each load, once the economy has been switched to it.
    Event<const std::string&> OnLocationChange;
    Event<> OnLevelLoaded;
    Event<> OnLevelStart;
    Event<> OnLevelComplete;
    Event<> OnLocationComplete;
    /// The next level is not on the device and could not be downloaded.
    Event<> OnRemoteLoadRequest;

protected:
    void OnLoad() override;
    void Start() override { tasks.Run(StartSequence()); }

private:
    void Update() override;

    // Loading and unloading, in ant_world_loading.cpp.
    Task<> Load();
    Task<bool> LoadLocationModel();
    Task<> SpawnLevel();
    void StartNewLevelCheck();
    Task<> BuildSurfaces();
    Task<> LoadNextTemplate();
    Task<> ChangeLevel(bool isNewLocation);
    Task<> UnloadLocation();

    Task<> StartSequence();
    Task<> RunStartLevel();
    Task<> RunFinishLevel();
    Task<> Travel(std::string location);
    void CollectFood();
    void CompleteLevel();
    void LocationUnlock(const LocationModel& next);
    void SaveLevelProgress();
    void PauseGameplay(SceneType type);
    void ShowView();
    void PlayMusic();

    NavSurface* navSurface = nullptr;
    Node* camera = nullptr;
    AntArmyController* antArmyController = nullptr;
    EconomyModelContainer* economy = nullptr;
    LocationDatabase* locations = nullptr;
    GameAnalytics* gameAnalytics = nullptr;
    GameRemoteConfig* remoteConfig = nullptr;
    AppEventsBroadcaster* eventsBroadcaster = nullptr;
    GameAudioController* audioController = nullptr;
    GameResourceProvider* resourceProvider = nullptr;
    WorldSaveData* save = nullptr;

    LocationModel* model = nullptr;
    LocationGround* currentGround = nullptr;
    AntLevelController* currentLevel = nullptr;
    Subscriptions levelEvents;
    std::shared_ptr<LevelFile> nextLevelTemplate;
    TaskHandle preloading;
    bool isLoaded = false;
    bool isPaused = false;
    /// The ants of the loaded level have been sent out.
    bool isStarted = false;
    bool isInBattle = false;
    int currentLevelNumber = 0;
    int nextLevelNumber = 0;
    float loadTimer = DownloadCheckSeconds;

    static constexpr float DownloadCheckSeconds = 10;
};

}  // namespace colony
