/*
 * Plays the quest example through its windows and logged events, and checks what is paid, drawn,
 * stored and shown. Events raise the progress kept in the DataContainer, claims turn it into coins
 * and keys in the user profile, and the daily draw follows the host's clock, which the tests move
 * by hand. Content of a test's own has to be set before Start, because it is provided while the
 * game is composed. The later tests call the claim commands, the banner queue and the draw
 * directly, with currencies, stages, weights and failures chosen for each case.
 */
#include "core/profile/base_user_profile_model.h"
#include "core/saves/data_container.h"
#include "core/util/extensions.h"
#include "engine/engine.h"
#include "examples/quests/example_quest_contoller.h"
#include "library/quests/claim_commands.h"
#include "library/quests/currency_mappers.h"
#include "library/quests/daily_task_data_provider.h"
#include "library/quests/quest_data_providers.h"
#include "library/quests/show_notification_command.h"
#include "library/quests/ui/quest_notification_view.h"
#include "support/fixtures.h"

namespace tests {

namespace {

using namespace core;
using namespace library::quests;
using testing::ElementsAre;

// In seconds, the unit in which RefreshTime and the clock are compared.
constexpr int Day = 86400;

/// The quest example, with daily content of the test's own when it sets some.
class QuestExampleTest : public DrivenTest {
protected:
    // The base is built before dailyContent exists, so the lambda may read it only when a start
    // composes the game. It captures this rather than the text, so content changed between two
    // starts is used by the second.
    QuestExampleTest()
        : DrivenTest([this](Engine& game) {
              // Provided ahead of the composition, so that the example finds this content in place
              // when it is set up.
              if (!dailyContent.empty()) game.assets.Provide("settings/library/quests/daily_quests.json", dailyContent);
              examples::ComposeQuestExample(game);
          }) {}

    void Start() {
        driver.Start();
        driver.Until("ExampleQuestContoller/achievementsButton");
    }
    // Returns a reference, so tests can edit the stored quests in place. It is resolved on each
    // call and so follows the running game after a restart.
    DailyQuestData& Daily() { return driver.Resolve<DataContainer>().GetData<DailyQuestData>(); }
    // Copies the ids in the order in which they are stored, so comparing two results checks the
    // order as well as the set.
    std::vector<int> ActiveIds() {
        std::vector<int> ids;
        for (const auto& [id, quest] : Daily().ActiveQuests) ids.push_back(id);
        return ids;
    }
    double Coins() { return driver.Resolve<BaseUserProfileModel>().GetCurrencyCount("coins"); }
    double Keys() { return driver.Resolve<BaseUserProfileModel>().GetCurrencyCount("keys"); }
    void Log(EventType type, int times = 1) {
        for (int i = 0; i < times; ++i) driver.Resolve<IEventsLogger>().LogEvent(type);
    }

    std::string dailyContent;
};

TEST_F(QuestExampleTest, AnAchievementPaysEachStageAndCountsItsCompletion) {
    Start();
    // Five taps meet the first stage's target of 5 exactly, which raises the banner.
    for (int i = 0; i < 5; ++i) driver.Tap("ExampleQuestContoller/gather/plus");
    driver.Until("QuestNotificationView/card");
    driver.Expect("QuestNotificationView/header", "ACHIEVEMENT UNLOCKED");
    driver.Expect("QuestNotificationView/description", "Gather food 5 times");

    driver.Tap("ExampleQuestContoller/achievementsButton");
    driver.Until("AchievementsWindow/claimButton");
    // The open window lies over the scene's buttons, and the driver refuses to tap what is
    // covered.
    EXPECT_THAT([&] { driver.Tap("ExampleQuestContoller/dailyQuestsButton"); }, FailsWith("covered"));
    driver.Expect("AchievementsWindow/progress", "5/5");
    driver.Tap("AchievementsWindow/claimButton");
    EXPECT_EQ(Coins(), 10);
    driver.Expect("ExampleQuestContoller/coins", "Coins : 10");
    driver.Expect("AchievementsWindow/description", "Gather food 20 times");
    driver.Expect("AchievementsWindow/progress", "0/20");  // Progress beyond a stage is not carried over.

    // The digger's two stages: the last claim completes it, which the champion counts.
    Log(EventType::TestType1, 3);
    driver.Wait(0.5);
    ASSERT_TRUE(driver.Sees("QuestNotificationView/card"));
    driver.Tap("AchievementsWindow/backButton");  // The banner over it lets taps through.
    driver.Wait(0.3);
    driver.Tap("ExampleQuestContoller/achievementsButton");
    driver.Tap("AchievementsWindow/claimButton");
    // Logged only after the first stage is claimed, since a claim starts the count again from 0
    // and events logged earlier would be lost to the second stage.
    Log(EventType::TestType1, 10);
    driver.Tap("AchievementsWindow/backButton");
    driver.Wait(0.3);
    driver.Tap("ExampleQuestContoller/achievementsButton");
    driver.Tap("AchievementsWindow/claimButton");
    // The gathering stage paid 10, so the digger's two stages together bring 15 coins and the key.
    EXPECT_EQ(Coins(), 25);
    EXPECT_EQ(Keys(), 1);
    EXPECT_TRUE(driver.Sees("AchievementsWindow/completed"));
    auto& achievements = driver.Resolve<DataContainer>().GetData<AchievementsData>().Achievements;
    // Record 2 is the digger, with both stages claimed, and record 3 the champion. The champion
    // stands at 1 because the gathering achievement still has its stage of 20 to go.
    EXPECT_EQ(achievements.At(2).Stage, 2);
    EXPECT_EQ(achievements.At(3).Value, 1);
}

TEST_F(QuestExampleTest, DailyQuestsKeepTheirOrderPayOnceAndRefreshAfterADay) {
    Start();
    ASSERT_EQ(ActiveIds().size(), 3U);
    // Stored in an order that no sorting would give, with some progress, which a new draw would drop.
    const std::vector<int> first = ActiveIds();
    OrderedMap<int, QuestData> reordered;
    for (auto id = first.rbegin(); id != first.rend(); ++id) reordered[*id].Progress = 1;
    Daily().ActiveQuests = reordered;
    const std::vector<int> drawn = ActiveIds();
    // Hardly any time passes on the clock here, so no draw is due and the stored set must come
    // back as it was.
    driver.Restart();
    driver.Until("ExampleQuestContoller/achievementsButton");
    EXPECT_EQ(ActiveIds(), drawn);
    for (const auto& [id, quest] : Daily().ActiveQuests) EXPECT_EQ(quest.Progress, 1) << id;

    // The drawn set varies, so enough of both events are logged to finish whichever quests came
    // up; the loop below expects every one of them to be claimed.
    Log(EventType::TestType, 15);
    Log(EventType::TestType1, 5);
    driver.Tap("ExampleQuestContoller/dailyQuestsButton");
    driver.Until("DailyQuestWindow/claimButton");
    // Coins and keys are summed because the drawn quests may pay in either.
    const double before = Coins() + Keys();
    while (driver.Sees("DailyQuestItem/claimButton")) driver.Tap("DailyQuestItem/claimButton");
    EXPECT_GT(Coins() + Keys(), before);
    for (const auto& [id, quest] : Daily().ActiveQuests) EXPECT_TRUE(quest.GettingReward) << id;

    const double coins = Coins();
    driver.Tap("ExtraRewardContainer/claimButton");
    EXPECT_EQ(Coins(), coins + 25);
    EXPECT_FALSE(driver.Sees("ExtraRewardContainer/claimButton"));
    // The claim moves the step on to 1, and the draw that follows clears the claimed mark but
    // leaves the step alone.
    EXPECT_EQ(Daily().ExtraRewardStep, 1);

    // A day away: one new draw, the old set archived, the extra reward offered again, the next one due a day on.
    driver.Away(2 * Day);
    driver.Step();
    EXPECT_FALSE(Daily().GettingExtraReward);
    // Two days hold two intervals, yet one set of 3 is archived and not 6: missed draws are not
    // made up for.
    EXPECT_EQ(Daily().ArchiveQuests.size(), 3U);
    for (const auto& [id, quest] : Daily().ActiveQuests) EXPECT_EQ(quest.Progress, 0) << id;
    // Counted from the present moment, not from the due time that was missed, with a second
    // allowed for the frames in between.
    EXPECT_NEAR(Daily().RefreshTime - DateTimeExtensions::ToUnixTime(driver.host.clock.now), Day, 1);
    // 1.5 s into a new day the timer reads about 23:59:58, and the prefix accepts anything from
    // 23:59:50 to 23:59:59.
    driver.Wait(1.5);
    EXPECT_THAT(driver.TextOf("DailyQuestWindow/timer"), testing::StartsWith("23:59:5"));  // The open window follows.
    EXPECT_EQ(Daily().ExtraRewardStep, 1);
}

TEST_F(QuestExampleTest, NoClockSetBackPutsTheNextDrawMoreThanAnIntervalAwayOrBringsItSooner) {
    Start();
    driver.Tap("ExampleQuestContoller/dailyQuestsButton");
    driver.Until("DailyQuestWindow/timer");
    // Seconds left until the next draw by the host's clock, so it changes when either the stored
    // time or the clock is moved.
    const auto dueIn = [&] { return Daily().RefreshTime - DateTimeExtensions::ToUnixTime(driver.host.clock.now); };
    // A draw stored a year ahead by an older build comes back to a day.
    Daily().RefreshTime += 365 * Day;
    // The draw is now about 366 days off, more than one interval, and a single step cuts it back
    // to one.
    driver.Step();
    EXPECT_NEAR(dueIn(), Day, 1);

    // A clock set back a day, and forward again: the draw stays where it was, and the window counts to it.
    const std::vector<int> drawn = ActiveIds();
    driver.host.clock.now = driver.host.clock.now.AddSeconds(-Day);
    driver.Step();
    // The day still to wait plus the day the clock lost. A wait this long was cut short above, but
    // here the clock moved and not the stored time, so it is left alone.
    EXPECT_NEAR(dueIn(), 2 * Day, 1);
    // Gives back the day that was taken and one second more, so the wait is again just under a day
    // and no draw is due.
    driver.Away(Day + 1);
    driver.Step();
    EXPECT_NEAR(dueIn(), Day, 2);
    EXPECT_EQ(ActiveIds(), drawn);
    driver.Wait(1.5);
    EXPECT_THAT(driver.TextOf("DailyQuestWindow/timer"), testing::StartsWith("23:59:5"));

    // So the next draw comes when a day has really passed.
    driver.Away(Day);
    driver.Step();
    EXPECT_NEAR(dueIn(), Day, 1);
    EXPECT_EQ(Daily().ArchiveQuests.size(), drawn.size());
}

TEST_F(QuestExampleTest, DrawsComeADayApartPast2038AndAnOlderSaveStillLoads) {
    // The largest signed 32-bit number, 2147483647, lies 11647 seconds after this moment. A draw
    // due a day on falls at 2147558400, which only a wider integer can hold. The clock is set
    // before Start, because the first draw takes its due time from it.
    driver.host.clock.now = *DateTime::Parse("2038-01-19T00:00:00Z");
    Start();
    driver.Tap("ExampleQuestContoller/dailyQuestsButton");
    driver.Until("DailyQuestWindow/timer");
    const std::vector<int> drawn = ActiveIds();
    driver.Wait(1.5);
    EXPECT_THAT(driver.TextOf("DailyQuestWindow/timer"), testing::StartsWith("23:59:5"));
    EXPECT_TRUE(Daily().ArchiveQuests.empty());
    EXPECT_NEAR(static_cast<double>(Daily().RefreshTime) - DateTime::Parse("2038-01-20T00:00:00Z")->UnixSeconds(), 0,
                3);

    // A save of the number as it was written before stands.
    const std::int64_t refreshTime = Daily().RefreshTime;
    // Quitting comes before the file is touched, so that the save is on disk and the running game
    // cannot write over the edit.
    driver.Quit();
    driver.host.clock.now = *DateTime::Parse("2026-06-01T12:00:00Z");
    const Path file = data.path / "Saves" / "DailyQuestData.sav";
    std::string text = driver.host.files.Read(file);
    const std::string refresh = fmt::format("\"RefreshTime\": {}", refreshTime);
    // Stops the test when the number is not found, as replace would throw on npos.
    ASSERT_NE(text.find(refresh), std::string::npos) << text;
    // The new number is exactly 86400 seconds after the clock set above. It is neither due nor
    // more than an interval ahead, so loading has no reason to change it.
    text.replace(text.find(refresh), refresh.size(), "\"RefreshTime\": 1780401600");
    driver.host.files.Write(file, text);
    // The host's clock has just gone back by years, so the clock data of the later time is removed
    // together with its backup.
    driver.host.files.Remove(data.path / "Saves" / "GameClockData.sav");
    driver.host.files.Remove(data.path / "BackUps" / "GameClockData.sav");
    Start();
    driver.Step();
    EXPECT_EQ(Daily().RefreshTime, 1780401600);
}

TEST_F(QuestExampleTest, AFailedDrawKeepsThePeriodAndUnknownQuestsAreLeftOut) {
    Start();
    // A draw that succeeds would clear this mark and archive the old set, so both show below
    // whether the failed one changed anything.
    Daily().GettingExtraReward = true;
    Daily().ExtraRewardStep = 7;
    const std::vector<int> drawn = ActiveIds();
    driver.Quit();

    // The content changed: the drawn tasks are gone, and a category cannot give what it should.
    dailyContent =
        R"({"RefreshInterval": 3600, "ExtraReward": [{"Type": "coins", "Amount": 5}], "Categories": [{"Size": 2,
        "Items": [{"Weight": 1, "TaskData": {"Id": 900, "MetaData": {"Name": "", "Description": "x"},
            "ConditionData": [{"Value": 1}], "RewardData": [{"Type": "coins", "Amount": 1}]}}]}]})";
    Start();
    driver.Away(2 * Day);
    driver.Step();
    // The category asks for 2 tasks and lists one, so the draw fails. A single error is expected,
    // and the old ids, the claimed mark and the empty archive must all survive it.
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("Not enough tasks in the category")));
    EXPECT_EQ(ActiveIds(), drawn);
    EXPECT_TRUE(Daily().GettingExtraReward);
    EXPECT_TRUE(Daily().ArchiveQuests.empty());
    // The due time moves ahead even though the draw failed, which keeps it from being tried again
    // on every step.
    EXPECT_GT(Daily().RefreshTime, DateTimeExtensions::ToUnixTime(driver.host.clock.now));

    driver.Tap("ExampleQuestContoller/dailyQuestsButton");
    driver.Until("DailyQuestWindow/timer");
    // The stored ids have no task in the new content, so they get no row in the window, although
    // they stay in the save.
    EXPECT_FALSE(driver.Sees("DailyQuestItem"));
    driver.Expect("ExtraRewardContainer/disabledReward", "5");  // Claimed this period, and the step is the first.
}

TEST_F(QuestExampleTest, WithNoQuestsTheExtraRewardCannotBeClaimed) {
    // With no categories the draw succeeds and gives nothing. Having claimed every quest would
    // then hold for an empty set, and that must not unlock the extra reward.
    dailyContent = R"({"RefreshInterval": 60, "Categories": [], "ExtraReward": [{"Type": "coins", "Amount": 5}]})";
    Start();
    driver.Tap("ExampleQuestContoller/dailyQuestsButton");
    driver.Until("DailyQuestWindow/timer");
    EXPECT_FALSE(driver.Sees("ExtraRewardContainer/claimButton"));
    EXPECT_TRUE(driver.Sees("ExtraRewardContainer/disabledClaimButton"));
}

TEST_F(QuestExampleTest, ARowWhoseQuestWasRedrawnAwayIsNotDrawnAsClaimed) {
    Start();
    Log(EventType::TestType, 15);
    Log(EventType::TestType1, 5);
    driver.Tap("ExampleQuestContoller/dailyQuestsButton");
    driver.Until("DailyQuestItem/claimButton");
    const double coins = Coins() + Keys();
    // Empties the stored set behind the open window, so the row's button now stands for a quest
    // that no longer exists.
    Daily().ActiveQuests.clear();
    driver.Tap("DailyQuestItem/claimButton");
    EXPECT_EQ(Coins() + Keys(), coins);
    EXPECT_TRUE(driver.Sees("DailyQuestItem/claimButton"));
    EXPECT_FALSE(driver.Sees("DailyQuestItem/check"));
}

TEST_F(QuestExampleTest, ClaimsPayNothingForAnUnknownCurrencyOrAStagePastTheLast) {
    Start();
    // The progress of 3 set below meets the target of 3, so the unknown currency is the one thing
    // that can stop this claim.
    TaskData task{.Id = 101, .ConditionData = {{3}}, .RewardData = {{"gems", 5}}};
    Daily().ActiveQuests[101].Progress = 3;
    // The mapper has to be found before the quest is marked as claimed; in the other order the
    // failure would cost the player the reward.
    EXPECT_THAT([&] { driver.Resolve<ClaimDailyQuestRewardCommand>().Execute(task, nullptr, nullptr); },
                FailsWith("not found mapper from : gems"));
    EXPECT_FALSE(Daily().ActiveQuests.At(101).GettingReward);  // It can still be claimed once the content is fixed.
    EXPECT_THAT([&] { driver.Resolve<ClaimExtraRewardCommand>().Execute({"gems", 5}, nullptr, nullptr); },
                FailsWith("not found mapper from : gems"));
    EXPECT_FALSE(Daily().GettingExtraReward);

    TaskData achievement{.Id = 1, .ConditionData = {{5}}, .RewardData = {{"coins", 10}}};
    // Nothing has been gathered in this run, so achievement 1 has no record yet; one is added
    // further down.
    EXPECT_THAT([&] { driver.Resolve<ClaimAchievementRewardCommand>().Execute(achievement, nullptr, nullptr); },
                FailsWith("Not found saved data from achievement 1"));
    driver.Resolve<CurrencyContentMapper>().ApplyContent(
        std::vector<RewardData>{{"coins", 4}, {"keys", 2}, {"coins", -9}});
    EXPECT_EQ(Coins(), 4);  // A payment that would leave the wallet below zero is refused and logged.
    EXPECT_EQ(Keys(), 2);
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
    driver.Resolve<CurrencyContentMapper>().ApplyContent(RewardData{"keys", -3});
    EXPECT_THAT(TakeErrors(), ElementsAre("Can't added keys"));

    // The task has a single stage, index 0, so a record at stage 1 is past the end. The value of 9
    // exceeds the target of 5, yet the claim returns without paying and leaves the record
    // unchanged.
    auto& record = driver.Resolve<AchievementDataProvider>().AddAchievement(1, {.Value = 9, .Stage = 1});
    driver.Resolve<ClaimAchievementRewardCommand>().Execute(achievement, nullptr, nullptr);
    EXPECT_EQ(Coins(), 4);
    EXPECT_EQ(record.Value, 9);
    EXPECT_EQ(record.Stage, 1);
}

/// A banner that fails when told to, and otherwise shows for a second.
struct TestBanner : QuestNotificationView {
    // Notes the id before it can fail, so a broken banner is listed too. The task data is taken by
    // value, which keeps a copy in the coroutine while it waits out the second.
    Task<> Show(NotificationType /*type*/, TaskData data, int /*stage*/) override {
        shown.push_back(data.Id);
        if (data.Id == failing) Fail("the banner broke");
        co_await GetEngine().scheduler.Delay(1);
    }
    // Left empty because the node made for this view is bare, with no card or texts to look up.
    void OnLoad() override {}

    std::vector<int> shown;
    // No task here has the id -1, so no banner fails until a test sets this.
    int failing = -1;
};

TEST_F(QuestExampleTest, BannersPlayOneAfterAnotherAndAFailedOneBlocksNoOther) {
    Start();
    Node& node = Game().scenes.Active()->Root().CreateChild("testBanner");
    TestBanner& view = node.AddComponent<TestBanner>();
    ShowNotificationCommand command(view, Game().scheduler);
    const TaskData first{.Id = 1}, second{.Id = 2}, third{.Id = 3};

    command.ShowNotification(NotificationType::Achievement, first, 0);
    command.ShowNotification(NotificationType::Achievement, second, 0);
    command.ShowNotification(NotificationType::Achievement, first, 1);  // One banner of each kind per run.
    command.ShowNotification(NotificationType::DailyQuest, first, 0);
    // The first banner starts within the call itself, and the others wait for it to end.
    EXPECT_THAT(view.shown, ElementsAre(1));
    // Three banners of a second each take 3 s, so the queue has run dry by 3.5 s. The last 1 in
    // the list is the daily quest, which shares its id with the achievement but not its kind.
    driver.Wait(3.5);
    EXPECT_THAT(view.shown, ElementsAre(1, 2, 1));
    EXPECT_FALSE(command.IsPlaying());

    view.failing = 3;
    command.ShowNotification(NotificationType::Achievement, third, 0);
    driver.Step();
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("the banner broke")));
    EXPECT_FALSE(command.IsPlaying());
    command.ShowNotification(NotificationType::DailyQuest, second, 0);
    // Shown at once, so the failed banner left neither a playing mark nor a stuck queue behind.
    EXPECT_THAT(view.shown, ElementsAre(1, 2, 1, 3, 2));
}

// One category to draw from: the weights of its items, how many to take, and the expected error,
// which is empty when the draw should succeed.
struct DrawCase {
    std::vector<int> weights;
    int size;
    std::string error;
};

TEST(DailyTaskDrawTest, TheDrawAlwaysEnds) {
    // The failing cases are a category of two items asked for three, and one with a weight of 0,
    // which is refused even though its other items could fill the single place.
    const DrawCase cases[] = {
        {{1, 1, 1}, 3, ""},  // The first item, of weight 1, is left last and can only be taken directly.
        {{5, 2, 9, 1}, 2, ""},
        {{3, 3}, 0, ""},
        {{1, 2}, 3, "Not enough tasks in the category"},
        {{2, 0, 4}, 1, "weight of at least 1"},
    };
    for (const DrawCase& each : cases) {
        DailyQuestsConfig config;
        CategoryData& category = config.Categories.emplace_back();
        category.Size = each.size;
        for (std::size_t i = 0; i < each.weights.size(); ++i)
            category.Items.push_back({each.weights[i], TaskData{.Id = static_cast<int>(i)}});
        // The draw depends on the random numbers, so each valid case runs with fifty seeds to
        // catch an order of picks that would not finish.
        for (std::uint64_t seed = 0; seed < 50; ++seed) {
            Random random(seed);
            const DailyTaskDataProvider draw(config, random);
            if (!each.error.empty()) {
                EXPECT_THAT([&] { draw.GetTasks({}); }, FailsWith(each.error));
                // The errors come from the content and not from the seed, so one attempt is
                // enough.
                break;
            }
            EXPECT_EQ(draw.GetTasks({}).size(), static_cast<std::size_t>(each.size));
        }
    }
}

}  // namespace

}  // namespace tests
