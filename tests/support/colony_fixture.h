#pragma once

#include "colony/ants/ant_army_controller.h"
#include "colony/economy/economy_model_container.h"
#include "colony/resources/game_resource_provider.h"
#include "colony/world/ant_world_controller.h"
#include "colony/world/food/ant_level_controller.h"
#include "core/saves/data_container.h"
#include "support/fixtures.h"

namespace tests {

using namespace colony;

/// The whole game, with short ways to the colony's world and economy.
class ColonyTest : public GameTest {
protected:
    /// Writes a save file for the next start. The one-time resets of old saves count as done.
    void GiveSave(const std::string& record, std::string_view json) {
        driver.host.files.CreateFolders(data.path / "Saves");
        driver.host.files.Write(data.path / "Saves" / (record + ".sav"), json);
        const Path preferences = data.path / "preferences.json";
        if (!driver.host.files.Exists(preferences))
            driver.host.files.Write(preferences, R"({"ForestReseted": 1, "CurrentLevelReset": 1})");
    }
    void GiveAnts(int count) {
        GiveSave("AntGrowSaveData", fmt::format(R"({{"LocationSaves": {{"Forest": {{"Ants": {}}}}}}})", count));
    }
    /// Starts the game and plays until the loading screen has gone.
    void StartColony() {
        StartGame();
        driver.Until([&] { return !Game().scenes.Find("Loading"); });
    }
    void UntilLoaded() {
        driver.Until([&] { return World().IsLoaded(); });
    }

    AntWorldController& World() { return driver.Resolve<AntWorldController>(); }
    AntArmyController& Army() { return driver.Resolve<AntArmyController>(); }
    EconomyModelContainer& Economy() { return driver.Resolve<EconomyModelContainer>(); }
    GameResourceProvider& Resources() { return driver.Resolve<GameResourceProvider>(); }
    SuperNumber Held(ResourceType type) { return Resources().GetResourceValue(type); }
    template <class T>
    T& Record() {
        return driver.Resolve<DataContainer>().GetData<T>();
    }
};

}  // namespace tests
