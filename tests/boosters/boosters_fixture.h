#pragma once

#include "boosters/boosters/all_booster_controller.h"
#include "boosters/boosters/booster_model_container.h"
#include "support/screens_fixture.h"

namespace tests {

using namespace boosters;

/// A colony past the booster gate, whose boosters start from the saves that a test gives.
class BoostersTest : public ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        GiveAnts(8);
    }
    /// Every booster but those named cools down for the whole test.
    void OnlyOffer(std::initializer_list<std::string_view> offered) {
        for (const std::string_view booster :
             {"AutoClick", "BonusFood", "BonusGems", "FullRefill", "FreeGrow", "AntSpeed", "AntPower", "FreeUpgrade"}) {
            if (std::find(offered.begin(), offered.end(), booster) != offered.end()) continue;
            GiveSave(fmt::format("{}BoosterData", booster), R"({"LocationSaves": {"Forest": {"Cooldown": 100000}}})");
        }
    }
    /// A booster whose offer is up in this slot.
    void GiveOffer(std::string_view booster, int slot) {
        GiveSave(
            fmt::format("{}BoosterData", booster),
            fmt::format(
                R"({{"LocationSaves": {{"Forest": {{"IsSelected": true, "SlotIndex": {}, "OfferDuration": 40}}}}}})",
                slot));
    }
    BoosterModelContainer& Boosters() { return driver.Resolve<BoosterModelContainer>(); }
    AllBoosterController& Scheduler() { return driver.Resolve<AllBoosterController>(); }
    /// The button in a slot of the main screen.
    static std::string Slot(int index) { return fmt::format("MainScreenWindowView/slot{}/button", index); }
};

}  // namespace tests
