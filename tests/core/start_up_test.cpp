/*
 * Starts the whole game on the test driver and checks what can be seen from outside: which scenes
 * are loaded, what is in the save file, and which language and frame rate are chosen. The driver
 * plays the device, so a test sets the device's properties first and then starts, waits or quits.
 * Later tests do not depend on the scene order that the first one pins down.
 */
#include "core/flow/app_events_broadcaster.h"
#include "core/flow/scene_loader.h"
#include "core/profile/profile_records.h"
#include "core/saves/data_container.h"
#include "support/fixtures.h"

namespace tests {

namespace {

using namespace core;
using testing::ElementsAre;
using testing::HasSubstr;

class StartUpTest : public GameTest {
protected:
    // Each name is followed by a space and the Project scene is left out, so the start reads ""
    // and a later moment "Loading Game ".
    std::string LoadedScenes() {
        std::string names;
        for (const auto& scene : Game().scenes.Loaded()) names += scene->Name() == "Project" ? "" : scene->Name() + " ";
        return names;
    }
    std::string SavedUser() { return driver.host.files.Read(data.path / "Saves/UserData.sav"); }
};

TEST_F(StartUpTest, GoesFromTheSplashToThreeScenesWhicheverOfWorldAndInterfaceComesLast) {
    StartGame();
    for (const bool worldFirst : {false, true}) {
        driver.Restart();
        std::vector<std::string> steps;
        driver.Until([&] {
            // Runs inside the wait's condition, so that short-lived states are caught too. A state
            // is added when it differs from the last one.
            if (steps.empty() || steps.back() != LoadedScenes()) steps.push_back(LoadedScenes());
            // In the second round the world reports itself ready while Battle and Ui are not
            // loaded yet. The scenes must still come and go in the same order.
            if (worldFirst && steps.back() == "Loading Game ") driver.Resolve<AppEventsBroadcaster>().WorldIsLoaded();
            return steps.back() == "Game Battle Ui ";
        });
        EXPECT_THAT(steps, ElementsAre("", "Splash ", "Loading ", "Loading Game ", "Loading Game Battle ",
                                       "Loading Game Battle Ui ", "Game Battle Ui "));
    }

    std::vector<SceneType> changes;
    auto& loader = driver.Resolve<SceneLoader>();
    const Subscription listening = loader.OnSceneChange.Subscribe([&](SceneType type) { changes.push_back(type); });
    loader.SetActiveScene(SceneType::Battle);
    loader.SetActiveScene(SceneType::Loading);
    EXPECT_THAT(changes, ElementsAre(SceneType::Battle, SceneType::Loading));
    EXPECT_EQ(driver.host.log.lines.back(), "set active scene :Battle");
}

TEST_F(StartUpTest, SavesWhenFocusIsLostAndAtTheEndOnly) {
    StartGame();
    UserData& user = driver.Resolve<DataContainer>().GetData<UserData>();
    user.Name = "Lost focus";
    driver.Wait(5);
    // A first start writes its records with the first save, in one commit.
    EXPECT_FALSE(driver.host.files.Exists(data.path / "Saves/UserData.sav"));
    Game().SetFocus(false);
    // Changed between losing focus and regaining it: the file still holding "Lost focus"
    // afterwards shows that regaining focus saves nothing.
    user.Name = "Ended";
    Game().SetFocus(true);
    EXPECT_THAT(SavedUser(), HasSubstr("Lost focus"));
    driver.Quit();
    EXPECT_THAT(SavedUser(), HasSubstr("Ended"));
}

TEST_F(StartUpTest, FollowsTheDevicesLanguageAndStrength) {
    // Device language, operating system, expected language, expected frame rate. API 26 and 27
    // stand on either side of the step from 30 to 60, and a system without an API level gets 60.
    // Finnish falls back to English.
    const std::tuple<const char*, const char*, const char*, int> devices[] = {
        {"German", "Android OS 8.0 / API-26 (build)", "German", 30},
        {"Finnish", "Android OS 8.1 / API-27 (build)", "English", 60},
        {"English", "Linux 6.1.0-13 amd64", "English", 60},
    };
    for (const auto& [language, system, chosen, frameRate] : devices) {
        driver.host.device.language = language;
        driver.host.device.operatingSystem = system;
        driver.Start();
        driver.Until("LoadingBarWidget");
        EXPECT_EQ(Game().localization.CurrentLanguage(), chosen);
        EXPECT_EQ(Game().targetFrameRate, frameRate);
    }
    EXPECT_EQ(driver.host.log.Count("System language not localized: Finnish"), 1);
}

}  // namespace

}  // namespace tests
