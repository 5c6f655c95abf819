#include <deque>
#include <random>

#include "colony/screens/common/screen_services.h"
#include "colony/tutorials/tutorial_pointer.h"
#include "drive/inspection.h"
#include "support/colony_fixture.h"

namespace tests {

namespace {

/// The ways back to the main screen, in the order a lost player would try them: the colony tab whenever it answers.
constexpr std::array WaysBack{
    "acceptPrivacyPolicy", "confirmButton", "colonyButton", "closeButton",          "declineButton",
    "noThanksButton",      "laterButton",   "plainButton",  "claimButton",          "getButton",
    "continueButton",      "loadButton",    "backButton",   "backToSettingsButton",
};

/// A seeded player who taps whatever it sees and anywhere else, twice as often as not, drags, wanders off, sets the
/// clock back and forth, drops the connection, gives up on videos and restarts the game, killed or closed.
class RandomPlayer {
public:
    RandomPlayer(drive::Driver& driver, unsigned seed) : driver(driver), random(seed) {}

    void Act() {
        const int roll = Roll(100);
        if (roll < 45) {
            TapSomethingTappable();
        } else if (roll < 55) {
            const Vec2 pixel = RandomPixel();
            const bool twice = Roll(2) == 0;
            Note("tap at {},{}{}", pixel.x, pixel.y, twice ? " twice" : "");
            driver.TapAt(pixel);
            if (twice) driver.TapAt(pixel);
        } else if (roll < 60) {
            DragSomething();
        } else if (roll < 63) {
            const int seconds = Roll(2) == 0 ? Roll(120) : Roll(6 * 3600);
            Note("away {}", seconds);
            driver.Away(seconds);
        } else if (roll < 65) {
            // The clock set back, or on, while the game is open.
            const int hours = Roll(48) - 24;
            Note("clock {:+} h", hours);
            driver.host.clock.now = driver.host.clock.now.AddSeconds(hours * 3600.0);
            driver.Away(1);
        } else if (roll < 67) {
            driver.host.device.online = !driver.host.device.online;
            Note("{}", driver.host.device.online ? "online" : "offline");
        } else if (roll < 68) {
            const bool killed = Roll(2) == 0;
            Note("{}", killed ? "kill and start" : "quit and start");
            killed ? driver.Kill() : driver.Quit();
            driver.Start();
        } else {
            const double seconds = 0.1 * (1 + Roll(20));
            driver.Wait(seconds);
        }
    }

    /// Tries the ways back until the main screen shows and answers its food button. False if it never does.
    bool ReachTheMainScreen() {
        Note("{}", "back to the main screen");
        for (int attempt = 0; attempt < 400; ++attempt) {
            if (AtTheMainScreen()) return true;
            // Now and then anything at all, for a window that none of the usual ways closes.
            const bool anything = attempt % 10 == 9;
            if (const std::optional<drive::VisibleNode> way = anything ? std::nullopt : AWayBack()) {
                Note("tap {}", way->address);
                driver.TapAt(drive::TapPoint(*way->node));
                driver.Wait(0.2);  // As a player would, to see what the tap did.
            } else if (anything) {
                TapSomethingTappable();
            } else {
                driver.Wait(0.5);
            }
        }
        return AtTheMainScreen();
    }

    /// The last acts, oldest first.
    std::string Journal() const {
        std::string lines;
        for (const std::string& line : journal) lines += line + "\n";
        return lines;
    }

private:
    int Roll(int sides) { return std::uniform_int_distribution<int>(0, sides - 1)(random); }

    /// Its food button answers, or the tutorial's finger points at a button that does.
    bool AtTheMainScreen() const {
        const auto answers = [](const Node* node) {
            return node && drive::CanTap(*node) && drive::Obstacle(*node).empty();
        };
        if (answers(drive::FindVisible(driver.Game(), "MainScreenWindowView/foodButton"))) return true;
        const Node* finger = drive::FindVisible(driver.Game(), "TutorialPointer/finger");
        return finger && answers(finger->TryGetInParents<colony::TutorialPointer>()->Target());
    }

    /// The frontmost node that answers and is named as one of `WaysBack`, the earliest name first.
    std::optional<drive::VisibleNode> AWayBack() const {
        const std::vector<drive::VisibleNode> nodes = Tappable();
        for (const char* way : WaysBack) {
            const auto found =
                std::find_if(nodes.rbegin(), nodes.rend(), [&](auto& each) { return each.node->name == way; });
            if (found != nodes.rend()) return *found;
        }
        return std::nullopt;
    }

    std::vector<drive::VisibleNode> Tappable() const {
        std::vector<drive::VisibleNode> nodes = drive::VisibleNodes(driver.Game());
        std::erase_if(nodes, [](const drive::VisibleNode& visible) {
            return !drive::CanTap(*visible.node) || !drive::Obstacle(*visible.node).empty();
        });
        return nodes;
    }

    void TapSomethingTappable() {
        const std::vector<drive::VisibleNode> nodes = Tappable();
        if (nodes.empty()) return driver.Wait(0.1);
        const drive::VisibleNode& chosen = nodes[Roll(static_cast<int>(nodes.size()))];
        Note("tap {}", chosen.address);
        const Vec2 pixel = drive::TapPoint(*chosen.node);
        driver.TapAt(pixel);
        if (Roll(3) == 0) driver.TapAt(pixel);
    }

    void DragSomething() {
        const std::vector<drive::VisibleNode> nodes = Tappable();
        if (nodes.empty()) return;
        const Vec2 by{static_cast<float>(Roll(600) - 300), static_cast<float>(Roll(600) - 300)};
        const drive::VisibleNode& chosen = nodes[Roll(static_cast<int>(nodes.size()))];
        Note("drag {} by {},{}", chosen.address, by.x, by.y);
        driver.DragAt(drive::TapPoint(*chosen.node), by);
    }

    Vec2 RandomPixel() {
        const Int2 size = driver.Game().screen.size;
        return {static_cast<float>(Roll(size.x)), static_cast<float>(Roll(size.y))};
    }

    template <class... Args>
    void Note(fmt::format_string<Args...> format, Args&&... args) {
        journal.push_back(fmt::format("{:8.2f} ", driver.Game().time.unscaledNow) +
                          fmt::format(format, std::forward<Args>(args)...));
        if (journal.size() > 400) journal.pop_front();
    }

    drive::Driver& driver;
    std::mt19937 random;
    std::deque<std::string> journal;
};

struct Start {
    const char* name;
    /// Save records, by name, written before the first start.
    std::vector<std::pair<const char*, const char*>> records;
};

const std::vector<Start> Starts{
    {"new", {}},
    {"middle",
     {{"TutorSaveData", R"({"IsComplete": true})"},
      {"ResourceContainer", R"({"LastLocationID": "Forest", "ResourceSaves": {"Forest": {"Food": {"Value": 4.5,
       "NotationInt": 1}, "Refill": {"Value": 300, "NotationInt": 0}}}, "Gems": {"Value": 120, "NotationInt": 0}})"},
      {"AntGrowSaveData", R"({"LocationSaves": {"Forest": {"Level": 30, "Ants": 9}}})"},
      {"WorldSaveData", R"({"LocationID": "Forest", "LocationSaves": {"Forest": {"LevelNumber": 4, "State": 2}}})"}}},
    {"late",
     {{"TutorSaveData", R"({"IsComplete": true})"},
      {"ResourceContainer", R"({"LastLocationID": "Forest", "ResourceSaves": {"Forest": {"Food": {"Value": 7.2,
       "NotationInt": 5}, "Refill": {"Value": 9, "NotationInt": 3}}}, "Gems": {"Value": 4000, "NotationInt": 0}})"},
      {"AntGrowSaveData", R"({"LocationSaves": {"Forest": {"Level": 400, "Ants": 60}}})"},
      {"WorldSaveData", R"({"LocationID": "Garden", "LocationSaves": {"Forest": {"State": 3, "Progress": 100},
       "Picnic": {"State": 3, "Progress": 100}, "Beach": {"State": 3, "Progress": 100},
       "Garden": {"LevelNumber": 2, "State": 2}}})"}}},
};

class MonkeyTest : public ColonyTest, public testing::WithParamInterface<Start> {
protected:
    /// Plays `minutes` of game time, looking at the balances after every act and going back to the main screen once
    /// a game minute.
    void Play(unsigned seed, double minutes) {
        for (const auto& [record, json] : GetParam().records) GiveSave(record, json);
        driver.Start();
        RandomPlayer monkey(driver, seed);
        double played = 0;
        double nextVisit = 60;
        while (played < minutes * 60) {
            const double before = Game().time.unscaledNow;
            monkey.Act();
            played += std::max(0.0, Game().time.unscaledNow - before);
            ExpectSoundBalances();
            ASSERT_THAT(driver.host.log.errors, testing::IsEmpty()) << "logged after\n" << monkey.Journal();
            if (played >= nextVisit) {
                nextVisit += 60;
                ASSERT_TRUE(monkey.ReachTheMainScreen()) << "a dead end at " << played << " s, after\n"
                                                         << monkey.Journal() << "on the screen\n"
                                                         << drive::DescribeScreen(Game());
            }
            if (HasFailure()) return;
        }
    }

    void ExpectSoundBalances() {
        if (!Game().scenes.Find("Game")) return;
        const auto sound = [](const char* name, SuperNumber amount) {
            const double value = amount.ToDouble();
            EXPECT_TRUE(std::isfinite(value) && value >= 0) << name << " is " << amount.ToLine();
        };
        sound("food", Held(ResourceType::food));
        sound("refill", Held(ResourceType::refill));
        sound("gems", Held(ResourceType::gem));
        if (auto* sugar = Game().scenes.Find("Game")->GetContainer().TryResolve<IBattleCurrencyProgress>())
            sound("sugar", sugar->SoftCurrency());
    }
};

/// A minute from each save, under the sanitizers.
class Monkey : public MonkeyTest {};

TEST_P(Monkey, PlaysOnFromEverySaveWithoutACrashOrADeadEnd) {
    Play(1229, 1);
}

/// Longer, in the release build. `MONKEY_MINUTES` and `MONKEY_SEED` set a soak run.
class LongMonkey : public MonkeyTest {};

TEST_P(LongMonkey, PlaysOnFromEverySaveWithoutACrashOrADeadEnd) {
    const char* minutes = std::getenv("MONKEY_MINUTES");
    const char* seed = std::getenv("MONKEY_SEED");
    Play(seed ? static_cast<unsigned>(std::stoul(seed)) : 20261229, minutes ? std::stod(minutes) : 6);
}

const auto SaveName = [](const testing::TestParamInfo<Start>& info) { return std::string(info.param.name); };
INSTANTIATE_TEST_SUITE_P(Saves, Monkey, testing::ValuesIn(Starts), SaveName);
INSTANTIATE_TEST_SUITE_P(Saves, LongMonkey, testing::ValuesIn(Starts), SaveName);

}  // namespace

}  // namespace tests
