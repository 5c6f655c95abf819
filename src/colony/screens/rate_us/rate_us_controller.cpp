/*
 * Keeps the level counts that decide when a review prompt is due, and runs the store's review flow
 * in two steps. Initialize compares versions and then listens for level-ups; TakePrompt reads the
 * counts that both leave in the saved data.
 */
#include "colony/screens/rate_us/rate_us_controller.h"

#include "colony/economy/economy_model_container.h"
#include "core/saves/data_container.h"
#include "engine/host/device.h"
#include "engine/host/store.h"

namespace colony {

RateUsController::RateUsController(DataContainer& dataContainer, EconomyModelContainer& economy,
                                   RateUsRemoteConfig& config, IDevice& device, Log& log)
    : data(dataContainer.GetData<RateUsData>()), economy(economy), config(config), device(device), log(log) {}

void RateUsController::Initialize() {
    // Stores the running version and yields the saved one. An empty one means there is nothing to
    // compare with, so it is not taken for an update.
    const std::string before = std::exchange(data.AppVersion, device.AppVersion());
    if (!before.empty() && before != data.AppVersion) {
        log.Error("appUpdate");
        data.UpdateLevel = data.CurrentLevel;
    }
    levelUps = economy.ExperienceModel().OnLevelUp.Subscribe([this] { LevelUp(); });
}

void RateUsController::LevelUp() {
    data.CurrentLevel = NextCount(data.CurrentLevel);
}

bool RateUsController::TakePrompt() {
    const std::int64_t level = data.CurrentLevel;
    // With levelToShow 5 and levelBetweenRateUs 10, a prompt taken at level 5 makes the next due
    // at 15. The equality tests hold at one level only, while the middle one stays true until a
    // prompt is taken.
    const bool isDue = level == config.levelToShow || level - data.LastShowLevel >= config.levelBetweenRateUs ||
                       level - data.UpdateLevel == config.levelAfterUpdateToShowRateUs;
    if (isDue) data.LastShowLevel = data.CurrentLevel;
    return isDue;
}

Task<bool> NativeRateUsManager::Request() {
    return Step("requestFlowOperation", &IStore::RequestReview);
}

Task<bool> NativeRateUsManager::LaunchReview() {
    if (!co_await Request()) co_return false;
    co_return co_await Step("launchFlowOperation", &IStore::LaunchReview);
}

// The name is taken by value because it is used after the wait, when a caller's temporary would be
// gone. Exceptions from the store pass through to the caller.
Task<bool> NativeRateUsManager::Step(std::string name, Task<int> (IStore::*operation)()) {
    log.Info("Rate-Us {}", name);
    const int code = co_await (store.*operation)();
    log.Info("Rate-Us {} done", name);
    if (code != IStore::NoError) {
        log.Info("Rate-Us requestFlowOperation error {}", code);
        co_return false;
    }
    log.Info("Rate-Us {} no error", name);
    co_return true;
}

}  // namespace colony
