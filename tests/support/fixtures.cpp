/*
 * Gives tests a driven program on a temporary data folder, from construction to the check for
 * logged errors at teardown. A compose callback fills the engine; an engine test starts its driver
 * in the constructor, while a game test leaves that to StartGame, so that saves and `extend` can
 * be set first.
 */
#include "support/fixtures.h"

#include "app/game.h"

namespace tests {

TempFolder::TempFolder() {
    std::string name = std::filesystem::temp_directory_path() / "formicary-XXXXXX";
    // Replaces the X's in place, so the path can only be taken from the name afterwards.
    if (!mkdtemp(name.data())) Fail("cannot create {}", name);
    path = name;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

// `data` is declared before `driver`, so the folder exists first and goes last.
DrivenTest::DrivenTest(desktop::Composer compose) : driver({.dataFolder = data.path}, std::move(compose)) {}

void DrivenTest::TearDown() {
    // Quit comes first, so that errors logged while quitting fail the test too.
    driver.Quit();
    EXPECT_THAT(driver.host.log.errors, testing::IsEmpty());
}

EngineTest::EngineTest()
    : DrivenTest([](Engine& game) {
          app::RegisterComponents(game.components);
          game.scenes.OpenProject({});
      }) {
    driver.Start();
}

Node& EngineTest::Build(std::string_view json, Node* parent) {
    const std::string key = fmt::format("test{}", ++built);
    Game().assets.Provide(key + ".json", std::string(json));
    return (parent ? *parent : Root()).Instantiate(key);
}

GameTest::GameTest()
    : DrivenTest([this](Engine& game) {
          app::ComposeGame(game);
          if (extend) extend(game);
      }) {}

void GameTest::StartGame(Consent consent) {
    constexpr double LongerThanTheConsentCheck = 30;
    const auto started = [&] { return Game().scenes.Find("Ui") != nullptr; };
    driver.Start();
    driver.Until([&] { return started() || driver.Sees("GdprInterfaceView"); }, LongerThanTheConsentCheck);
    if (started()) return;

    if (consent.advertising) driver.Tap("GdprInterfaceView/shareAdvertisementData");
    if (consent.analytics) driver.Tap("GdprInterfaceView/shareAnalyticsData");
    driver.Tap("GdprInterfaceView/acceptPrivacyPolicy");
    driver.Tap("GdprInterfaceView/confirmButton");
    driver.Until(started);
}

}  // namespace tests
