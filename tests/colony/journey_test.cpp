#include "app/game.h"
#include "colony/tutorials/tutor_save_data.h"
#include "drive/script.h"
#include "support/bot.h"
#include "support/colony_fixture.h"

namespace tests {

namespace {

constexpr auto ConsentByTaps = R"(until GdprInterfaceView/confirmButton 30
tap GdprInterfaceView/acceptPrivacyPolicy
tap GdprInterfaceView/confirmButton
)";
constexpr double Minute = 60;

/// A new player's first quarter of an hour and more, by taps alone. The bot plays it and writes down its taps; the
/// scripts that it wrote then play it again on an empty data folder.
class LongJourney : public ColonyTest {
protected:
    struct Place {
        std::string location;
        int level = 0;
        bool operator==(const Place&) const = default;
    };
    float Eaten() { return World().CurrentLevel()->Progress(); }
    Place Here() {
        const WorldLocalSaveData& save = Record<WorldSaveData>().LocalSave();
        return {World().CurrentLocationId(), save.LevelNumber};
    }
    bool Playing() { return Game().scenes.Find("Ui") && !Game().scenes.Find("Loading") && World().IsLoaded(); }
    bool InTheMiddleOfTheSecondLevel() { return Playing() && Here().level == 1 && Eaten() > 0.3f; }
};

TEST_F(LongJourney, ANewPlayerTapsThroughToTheSecondLocation) {
    // Consent, the tutorial, level-ups and the first victory, then a quit in the middle of the second level.
    driver.Start();
    Play(ConsentByTaps);
    Bot bot(driver);
    ASSERT_TRUE(bot.PlayUntil([&] { return InTheMiddleOfTheSecondLevel(); }, 15 * Minute));
    const std::string beforeTheRestart = std::string(ConsentByTaps) + bot.TakeScript() + "quit\n";
    const Place left = Here();
    const float eaten = Eaten();
    driver.Quit();

    // Back where it was left; then two hours away, and on to the next location.
    driver.Start();
    ASSERT_TRUE(bot.PlayUntil([&] { return Playing(); }, Minute));
    std::string afterTheRestart = bot.TakeScript() + "away 7200\n";
    EXPECT_EQ(Here(), left);
    EXPECT_GE(Eaten(), eaten - 0.1f) << "only the stage under way starts again";
    driver.Away(2 * 60 * Minute);
    ASSERT_TRUE(bot.PlayUntil([&] { return World().CurrentLocationId() == "Picnic"; }, 40 * Minute));
    afterTheRestart += bot.TakeScript() + "quit\n";
    EXPECT_TRUE(Record<TutorSaveData>().IsComplete);
    EXPECT_THAT(afterTheRestart, testing::HasSubstr("tap WelcomeBackWindowView/plainButton"));
    driver.Quit();

    TempFolder again;
    drive::Driver replay({.dataFolder = again.path}, app::ComposeGame);
    replay.Start();
    drive::RunScript(replay, beforeTheRestart);
    replay.Start();
    drive::RunScript(replay, afterTheRestart);
    replay.Start();
    replay.Until([&] { return replay.Game().scenes.Find("Ui") && !replay.Game().scenes.Find("Loading"); });
    EXPECT_EQ(replay.Resolve<AntWorldController>().CurrentLocationId(), "Picnic");
    EXPECT_THAT(replay.host.log.errors, testing::IsEmpty());
}

}  // namespace

}  // namespace tests
