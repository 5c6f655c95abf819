/*
 * Plays the battle mode from the first level with a simple buying rule, and checks that its fights
 * are neither too easy, too long nor too repetitive. PlayOne spends the sugar, fights, collects
 * the reward and moves on or restores the same battle; the test repeats it and keeps a record of
 * each fight. Progress lives in the game's own models, so every fight builds on the purchases and
 * rewards of those before.
 */
#include "battle/flow/nest_events.h"
#include "harness.h"
#include "support/battle_fixture.h"

namespace bench {
namespace {

using namespace battle;

/// A player who spends all sugar on the cheapest upgrade before every fight, and plays the unique levels through.
class BattleBot : public tests::BattleTest {
protected:
    struct Fought {
        int level;
        bool won;
        double seconds;
    };

    void BuyUpgrades() {
        auto& ants = driver.Resolve<AntPurchaseService>();
        auto& stats = driver.Resolve<UpgradePurchaseService>();
        // Prices are read anew on each pass, as a purchase changes them. The loop ends once even
        // the cheapest choice costs more than the sugar left; a price equal to it is still paid.
        for (;;) {
            PlayerUpgradeProgressModel& model = Upgrades();
            SuperNumber cheapest = model.CurrentPowerCost();
            int choice = 1;
            // A tie between power and health goes to power, while the ant below wins its ties.
            // With all three at 10, the ant is bought.
            if (model.CurrentHealthCost() < cheapest) {
                cheapest = model.CurrentHealthCost();
                choice = 2;
            }
            if (model.CountUpgradeAvailable() && model.CurrentAntCost() <= cheapest) {
                cheapest = model.CurrentAntCost();
                choice = 0;
            }
            if (cheapest > Sugar().SoftCurrency()) return;
            if (choice == 0) ants.PurchaseAnt(cheapest);
            if (choice == 1) stats.PurchasePower(cheapest);
            if (choice == 2) stats.PurchaseHealth(cheapest);
        }
    }

    /// One fight, paid as a plain claim, and on to the next level or the same one again.
    Fought PlayOne() {
        BuyUpgrades();
        // Read before the fight, because LoadNextBattle moves the level on.
        const int level = Level().Level();
        // Stays 0 until the fight completes, so the length runs to that event and leaves out
        // whatever Fight does after it.
        double ended = 0;
        const Subscription end =
            driver.Resolve<INestEvents>().OnFightComplete().Subscribe([&](const auto&) { ended = Game().time.now; });
        const double start = Game().time.now;
        const bool won = Fight(120);
        const BattleRewardData reward = Reward().GenerateReward();
        if (reward.resourceType == ResourceType::soft) Sugar().AddCurrency(reward.reward);
        if (won) {
            driver.Resolve<IBattleMainController>().LoadNextBattle();
        } else {
            driver.Resolve<IBattleMainController>().RestoreBattle();
        }
        driver.Wait(0.3);
        return {level, won, ended - start};
    }
};

TEST_F(BattleBot, PlaysTheUniqueLevelsAtAGoodPace) {
    StartArena();
    std::vector<Fought> fights;
    std::map<int, int> tries;
    // Levels count from 0, so reaching 30 means that 30 were won. The cap on fights ends a run
    // that is stuck.
    while (Level().Level() < 30 && fights.size() < 400) {
        const Fought fight = fights.emplace_back(PlayOne());
        ++tries[fight.level];
        fmt::print("level {:2} {} in {:4.1f} s; ants {}, power {}, health {}\n", fight.level + 1,
                   fight.won ? "won " : "lost", fight.seconds, Upgrades().AntsLevel() + 1, Upgrades().PowerLevel(),
                   Upgrades().HealthLevel());
    }
    // front and minmax below need at least one fight.
    ASSERT_FALSE(fights.empty());
    const auto firstLoss = std::ranges::find_if(fights, [](const Fought& fight) { return !fight.won; });
    const auto [shortest, longest] = std::ranges::minmax(fights, {}, &Fought::seconds);
    int mostTries = 0;
    for (const auto& [level, count] : tries) mostTries = std::max(mostTries, count);

    ExpectAtLeast("The first fight is won (1 for yes)", fights.front().won ? 1 : 0, 1);
    // A loss at index 3 counts as fight 4. Without any loss the iterator is the end, and the
    // figure is one more than the number of fights.
    ExpectAtMost("The fight of the first loss", static_cast<double>(firstLoss - fights.begin() + 1), 5);
    ExpectAtLeast("The shortest fight, in seconds", shortest.seconds, 5);
    ExpectAtMost("The longest fight, in seconds", longest.seconds, 40);
    ExpectAtMost("The most tries a unique level takes", mostTries, 8);
    ExpectAtLeast("Unique levels won", Level().Level(), 30);
}

}  // namespace
}  // namespace bench
