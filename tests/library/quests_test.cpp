#include "examples/quests/example_quest_contoller.h"
#include "support/fixtures.h"

namespace tests {

namespace {

class QuestExampleTest : public DrivenTest {
protected:
    QuestExampleTest() : DrivenTest(examples::ComposeQuestExample) {}
};

TEST_F(QuestExampleTest, Smoke) {
    driver.Start();
    driver.Until("ExampleQuestContoller/achievementsButton");
    for (int i = 0; i < 5; ++i) driver.Tap("ExampleQuestContoller/gather/plus");
    driver.Wait(0.5);
    driver.Shot("/tmp/q_banner.png");
    driver.Wait(3);
    driver.Tap("ExampleQuestContoller/achievementsButton");
    driver.Wait(1);
    driver.Shot("/tmp/q_ach.png");
    driver.Tap("AchievementsWindow/claimButton");
    driver.Wait(1);
    driver.Shot("/tmp/q_ach2.png");
    driver.Tap("AchievementsWindow/backButton");
    driver.Wait(1);
    driver.Tap("ExampleQuestContoller/dailyQuestsButton");
    driver.Wait(1);
    driver.Shot("/tmp/q_daily.png");
    Play("tree");
}

}  // namespace

}  // namespace tests
