/*
 * Lets the bot play a new colony for up to seven hours of game time and checks when it reaches
 * each milestone. Play advances the bot turn by turn and keeps the clock that everything else
 * reads through Now, along with the longest wait between purchases. Events record victories and
 * level lengths, while the main loop polls the rest about once a second. At the end the player
 * goes away for ten hours, and the claim on return is weighed against an upgrade's price.
 */
#include "drive/inspection.h"
#include "harness.h"
#include "support/bot.h"
#include "support/colony_fixture.h"

namespace bench {
namespace {

/// The times at which a new player gets somewhere, played from an empty data folder by the bot.
class Pacing : public ColonyTest {
protected:
    static constexpr double Minute = 60;
    static constexpr double Hour = 60 * Minute;
    void Milestone(std::string_view what, double at, double from, double to) {
        // Both ends of the range are allowed. The two checks below fail separately, so the log
        // tells too early from too late.
        fmt::print("{:<48} {:>9}   between {} and {} {}\n", what, Clock(at), Clock(from), Clock(to),
                   at >= from && at <= to ? "ok" : "MISSED");
        EXPECT_GE(at, from) << what;
        EXPECT_LE(at, to) << what;
    }
    // Drops fractions of a second: 3,725.9 becomes 1:02:05.
    static std::string Clock(double seconds) {
        const auto whole = static_cast<long>(seconds);
        return fmt::format("{}:{:02}:{:02}", whole / 3600, whole / 60 % 60, whole % 60);
    }
    double Now() const { return played; }
    void Play(double seconds) {
        // Time moves in whole turns, so a call may run past its end by less than one TapInterval.
        for (const double end = played + seconds; played < end; played += Bot::TapInterval) {
            if (bot.Turn()) lastPurchase = played;
            // The wait before the first purchase counts from 0. After half an hour the figure
            // stands still, though play goes on.
            if (played < 30 * Minute) longestWait = std::max(longestWait, played - lastPurchase);
        }
    }
    bool HasReachedLastLevel() {
        const auto& maps = World().Locations().Maps();
        const LocationModel& last = maps.back();
        // LevelNumber counts from 0, so this is true on arrival at the last level, before it is
        // finished.
        return World().CurrentLocationId() == last.LocationId &&
               Record<WorldSaveData>().LocalSave().LevelNumber == last.LevelsCount() - 1;
    }

    Bot bot{driver};
    double played = 0;
    double lastPurchase = 0;
    double longestWait = 0;
};

TEST_F(Pacing, ANewPlayerGetsOnAtAGoodPace) {
    driver.frameTime = 1.f / 30;
    StartColony();
    std::optional<double> firstAnt, bottomBar, firstVictory, levelThree, forestDone, lastLevel;
    double levelStarted = 0, longestLevel = 0;
    // Declared after the values that its callbacks write to, so it is destroyed before them.
    Subscriptions watching;
    watching += World().OnLevelStart.Subscribe([&] { levelStarted = Now(); });
    watching += World().OnLevelComplete.Subscribe([&] {
        if (!firstVictory) firstVictory = Now();
        longestLevel = std::max(longestLevel, Now() - levelStarted);
    });
    // Lengths are taken here as well, so that the level that ends a location is included.
    watching += World().OnLocationComplete.Subscribe([&] {
        if (!forestDone) forestDone = Now();
        longestLevel = std::max(longestLevel, Now() - levelStarted);
    });

    // The limit lies an hour past the latest time allowed for the last level, so a slow run still
    // shows its real figure.
    while (!lastLevel && Now() < 7 * Hour) {
        Play(1);
        if (!firstAnt && Economy().GrowAntModel().AntCount() > 0) firstAnt = Now();
        if (!bottomBar && driver.Sees("MainScreenWindowView/bottomBar/mapButton")) bottomBar = Now();
        if (!levelThree && Economy().ExperienceModel().Level() >= 3) levelThree = Now();
        if (HasReachedLastLevel()) lastLevel = Now();
    }

    // Stands in for a milestone that was not reached: at 99 hours it is above every upper limit
    // and fails.
    constexpr double Never = 99 * Hour;
    Milestone("The first ant", firstAnt.value_or(Never), 0, 10);
    Milestone("The bottom bar", bottomBar.value_or(Never), 0, 4 * Minute);
    Milestone("The first victory", firstVictory.value_or(Never), 2 * Minute, 5 * Minute);
    Milestone("Colony level 3", levelThree.value_or(Never), 0, 10 * Minute);
    Milestone("\"Forest\" done", forestDone.value_or(Never), 15 * Minute, 30 * Minute);
    Milestone("The last level", lastLevel.value_or(Never), 2 * Hour, 6 * Hour);
    ExpectAtMost("Longest wait with nothing to buy in the first half hour, in seconds", longestWait, 60);
    ExpectAtMost("Longest level, in minutes", longestLevel / Minute, 20);

    // Ten hours away, against the dearest upgrade.
    driver.Away(10 * Hour);
    constexpr auto Claim = "WelcomeBackWindowView/plainButton";
    driver.Until([&] { return driver.Sees(Claim) && drive::CanTap(driver.Visible(Claim)); });
    // Read before the claim, so only what is gained from the tap on counts. With a gain of 700 and
    // a highest price of 200, the night pays 3.5 upgrades.
    const SuperNumber before = Held(ResourceType::food);
    driver.Tap(Claim);
    driver.Wait(1);
    const double night = ((Held(ResourceType::food) - before) / Economy().GetHighestUpgradePrice()).ToFraction();
    ExpectAtLeast("A night away pays, in the dearest upgrades", night, 3);
}

}  // namespace
}  // namespace bench
