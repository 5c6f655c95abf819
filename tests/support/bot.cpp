/*
 * Plays the game by finding nodes by address and tapping them, one decision per turn. Turn tries
 * the claims first and lets Move act only if none was tapped; Move in turn prefers the tutorial,
 * then growing, then upgrades, then food. Taps end in Tap and time passes in Play, and the two
 * share framesSinceTap: Play adds to it, and Tap turns it into a wait line of the script.
 * TakeScript writes out what remains and starts a new script.
 */
#include "support/bot.h"

#include "colony/economy/economy_model_container.h"
#include "colony/resources/game_resource_provider.h"
#include "colony/tutorials/tutorial_pointer.h"
#include "drive/inspection.h"

namespace tests {

namespace {

using namespace colony;

// Order matters, because Claim stops at the first entry that can be tapped. On the wheel, the
// result comes before another spin, and "noThanksButton" is reached only when no spin can be
// tapped. An address that matches no visible node is passed over silently.
constexpr std::array Claims{
    "PlaceholderAds/continueButton",
    "VictoryWindowView/claimButton",
    "LevelUpWindowView/plainButton",
    "WelcomeBackWindowView/plainButton",
    "RateUsWindowView/closeButton",
    "RemoteLoadWindowView/loadButton",
    // Free spins, their prizes plainly, and away.
    "WheelOfFortuneWindowView/result/plainButton",
    "WheelOfFortuneWindowView/fakeFreeSpinButton",
    "WheelOfFortuneWindowView/freeSpinButton",
    "WheelOfFortuneWindowView/noThanksButton",
    // Offers, declined.
    "StarterPackWindowView/closeButton",
    "SalePopupView/declineButton",
    "NoAdsWindowView/closeButton",
    "InstagramPopupView/declineButton",
    "MiniShopView/closeButton",
    // The arena's results, plainly.
    "BattleVictoryNormalWindowView/plainButton",
    "BattleReviveWindowView/continueButton",
    "BattleLoseWindowView/plainButton",
    "BattleWelcomeBackWindowView/plainButton",
};
/// In the order of `EconomyModelContainer::Upgrades`.
constexpr std::array UpgradeButtons{
    "MainScreenWindowView/foodUpgradeButton",
    "MainScreenWindowView/antPowerButton",
    "MainScreenWindowView/refillLimitButton",
    "MainScreenWindowView/refillSpeedButton",
};
constexpr auto GrowButton = "MainScreenWindowView/growAntButton";
constexpr auto FoodButton = "MainScreenWindowView/foodButton";
constexpr auto ColonyTab = "BattleGameWindowView/colonyButton";

EconomyModelContainer& Economy(const drive::Driver& driver) {
    return driver.Resolve<EconomyModelContainer>();
}

SuperNumber Held(const drive::Driver& driver, ResourceType type) {
    return driver.Resolve<GameResourceProvider>().GetResourceValue(type);
}

}  // namespace

// A claim uses up the turn: Move is then not called and the result is false. Time passes in either
// case, so a turn with nothing to tap still moves the game on.
bool Bot::Turn() {
    const bool bought = !Claim() && Move();
    Play(TapInterval);
    return bought;
}

bool Bot::Move() {
    if (driver.Sees("BattleGameWindowView")) {
        // The battle is a game of its own: the bot fights where its tutorial asks, and goes back to the colony.
        if (!FollowTheTutorial()) TapIfTappable(ColonyTab);
        return false;
    }
    if (!driver.Sees("MainScreenWindowView")) return false;
    // Growing is paid in refill and upgrades in food, so going first here takes nothing from the
    // upgrades. A tap that follows the tutorial on this screen counts as a purchase, whatever it
    // was on.
    if (FollowTheTutorial() || TapIfTappable(GrowButton, CanGrow())) return true;
    if (const char* upgrade = CheapestUpgrade()) return TapIfTappable(upgrade);
    TapIfTappable(FoodButton);
    return false;
}

bool Bot::PlayUntil(const std::function<bool()>& condition, double patience) {
    // The condition is tested before the first turn and again after the last, so one that already
    // holds costs no tap. Time is counted in turns: a patience of 1 allows four, at 0, 1/3, 2/3
    // and 1, and gives up at 4/3.
    for (double played = 0; !condition(); played += TapInterval) {
        if (played > patience) return false;
        Turn();
    }
    return true;
}

bool Bot::WaitUntil(const std::function<bool()>& condition, double patience) {
    for (double played = 0; !condition(); played += TapInterval) {
        if (played > patience) return false;
        // Claiming without Move keeps food and refill from being spent while waiting.
        Claim();
        Play(TapInterval);
    }
    return true;
}

bool Bot::TryToTap(std::string_view address, double patience) {
    // Looks the node up afresh on each call, since the screen may change between frames. WaitUntil
    // asks this before it claims, so a wanted button that is also in Claims is left for the tap
    // below.
    const auto tappable = [&] {
        const Node* node = drive::FindVisible(driver.Game(), address);
        return node && drive::CanTap(*node);
    };
    if (!WaitUntil(tappable, patience)) return false;
    constexpr double Settling = 0.3;
    Play(Settling);
    // The window may have closed or been covered while it settled.
    if (!tappable()) return false;
    Tap(address);
    return true;
}

void Bot::TapWhenShown(std::string_view address, double patience) {
    if (!TryToTap(address, patience)) {
        Fail("{} could not be tapped within {} seconds. The screen:\n{}", address, patience,
             drive::DescribeScreen(driver.Game()));
    }
}

std::string Bot::TakeScript() {
    // Time played after the last tap has no tap to write it down, so it is added here; otherwise a
    // replay would end early.
    if (framesSinceTap > 0) script += fmt::format("wait {:.4f}\n", framesSinceTap * driver.frameTime);
    framesSinceTap = 0;
    return std::exchange(script, {});
}

bool Bot::Claim() {
    return std::any_of(Claims.begin(), Claims.end(), [&](auto claim) { return TapIfTappable(claim); });
}

void Bot::Play(double seconds) {
    // Rounds to whole frames, as plain truncation could lose one when the division falls just
    // short. At a frame time of 1/60, a TapInterval is 20 frames.
    const auto frames = static_cast<int>(std::lround(seconds / driver.frameTime));
    for (int i = 0; i < frames; ++i) driver.Step();
    framesSinceTap += frames;
}

bool Bot::TapIfTappable(std::string_view address, bool wanted) {
    const Node* node = wanted ? drive::FindVisible(driver.Game(), address) : nullptr;
    if (!node || !drive::CanTap(*node)) return false;
    Tap(address);
    return true;
}

/// Taps what the tutorial's finger points at, once it can be paid for.
bool Bot::FollowTheTutorial() {
    const Node* finger = drive::FindVisible(driver.Game(), "TutorialPointer/finger");
    const Node* target = finger ? finger->TryGetInParents<TutorialPointer>()->Target() : nullptr;
    if (!target || !drive::CanTap(*target)) return false;
    const auto upgrades = Economy(driver).Upgrades();
    // Upgrades and UpgradeButtons are paired by index, so they must keep the same order and
    // length. When the finger is on an upgrade that costs more than the food held, returning false
    // lets Move go on, for instance to the food button that earns it.
    for (std::size_t i = 0; i < upgrades.size(); ++i) {
        const bool isThisUpgrade = drive::FindVisible(driver.Game(), UpgradeButtons[i]) == target;
        if (isThisUpgrade && upgrades[i]->Cost() > Held(driver, ResourceType::food)) return false;
    }
    if (target == drive::FindVisible(driver.Game(), GrowButton) && !CanGrow()) return false;
    const auto visible = drive::VisibleNodes(driver.Game());
    // The pointer gives a node, but taps and script lines need an address, so the node is looked
    // up among the visible ones.
    const auto named = std::find_if(visible.begin(), visible.end(), [&](auto& each) { return each.node == target; });
    if (named == visible.end()) Fail("the tutorial points at {}, which has no address to tap", target->name);
    Tap(named->address);
    return true;
}

bool Bot::CanGrow() const {
    const GrowAntModel& grow = Economy(driver).GrowAntModel();
    return grow.IsFree() || Held(driver, ResourceType::refill) >= grow.Cost();
}

const char* Bot::CheapestUpgrade() const {
    const auto upgrades = Economy(driver).Upgrades();
    const char* cheapest = nullptr;
    SuperNumber lowest;
    for (std::size_t i = 0; i < upgrades.size(); ++i) {
        const SuperNumber cost = upgrades[i]->Cost();
        // The first affordable upgrade is taken without comparing, as lowest is not set yet. With
        // 100 food and costs of 120, 40, 40 and 30, the first is skipped, the second taken, the
        // third loses the tie, and the fourth wins. Null means that nothing can be paid for.
        if (cost > Held(driver, ResourceType::food) || (cheapest && cost >= lowest)) continue;
        cheapest = UpgradeButtons[i];
        lowest = cost;
    }
    return cheapest;
}

void Bot::Tap(std::string_view address) {
    // The wait goes before the tap, so a replay taps after the same number of frames. Two taps
    // with no frame between them get no wait line.
    if (framesSinceTap > 0) script += fmt::format("wait {:.4f}\n", framesSinceTap * driver.frameTime);
    script += fmt::format("tap {}\n", address);
    framesSinceTap = 0;
    driver.Tap(address);
}

}  // namespace tests
