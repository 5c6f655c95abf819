#pragma once

#include "colony/screens/common/screen_flow.h"
#include "engine/engine.h"
#include "services/remote_config/game_remote_config.h"
#include "support/colony_fixture.h"

namespace tests {

/// Notes what the shop's popups are asked. Its mini-shop hides the window below for a moment, as the real one does.
struct RecordingPopups final : IPopupProvider {
    Task<> ShowMiniShopPopup(SuperNumber gemsNeeded) override {
        calls.push_back("mini-shop " + gemsNeeded.ToLine());
        WindowsController& windows = driver->Resolve<WindowsController>();
        // As the real one, over the window that lacks the gems.
        co_await windows.ShowWindow<app::SettingsWindowController>(windows.Front());
        co_await windows.HideWindow();
    }
    Task<> ShowNoAdsPopup(const IWindowController* /*shownBy*/) override {
        calls.emplace_back("no ads");
        if (isBroken) Fail("The popup is broken");
        co_return;
    }
    Task<> ShowInstagramPopup() override {
        calls.emplace_back("social");
        return {};
    }

    const drive::Driver* driver = nullptr;
    std::vector<std::string> calls;
    bool isBroken = false;
};

/// The colony of a player who has finished the tutorial.
class ScreensTest : public ColonyTest {
protected:
    void SetUp() override {
        GiveSave("TutorSaveData", R"({"IsComplete": true})");
        // A player with spins left would find the wheel open over every start.
        GiveSave("WheelSaveData", R"({"IsTutorComplete": true, "Spins": 0})");
        // The shop's timed offers would open over the start and take booster slots.
        GiveSave("StarterPackData", R"({"IsPurchased": true, "IsTutorComplete": true})");
        GiveSave("SaleOfferData", R"({"IsPurchased": true})");
    }

    /// Before the game starts: from then on, screens reach `popups` in place of the shop's.
    void RecordPopups() {
        popups.driver = &driver;
        extend = [this](Engine& game) {
            game.scenes.Extend("Ui", [this](Container& ui, Scene&) { ui.Override<IPopupProvider>(popups); });
        };
    }
    GameRemoteConfig& Remote() { return driver.Resolve<GameRemoteConfig>(); }
    /// Every one of them is then followed by the no-ads popup.
    void AllowInterstitials() {
        Remote().interEnabled = true;
        Remote().interTimeoutAfterInter = Remote().interTimeoutAfterReward = Remote().interTimeoutAfterOpenApp = 0;
        Remote().showNoAdsAfterEveryInter = 1;
    }
    /// Waits for the node, and for its popup to come to rest.
    void TapWhenShown(std::string_view address) {
        driver.Until(address);
        driver.Wait(0.3);
        driver.Tap(address);
    }
    int Sent(std::string_view event) {
        return static_cast<int>(std::ranges::count(driver.host.analytics.Events(), event));
    }
    template <class T>
    T LastSent(std::string_view event, const std::string& parameter) {
        return std::get<T>(driver.host.analytics.Last(event).At(parameter));
    }

    RecordingPopups popups;
};

}  // namespace tests
