/*
 * Checks the colony's economy: resources, upgrade costs and powers, ant growth, experience, remote
 * values, saving by location and refill over time. Some tests start the driver, build a lone model
 * from round JSON settings and load it against the running game's data, so the expected figures
 * can be worked out by hand. Others start the whole colony and reach its models through Economy(),
 * comparing values with ones read earlier because the shipped numbers may change. In both cases
 * the game must be running before anything is resolved or made.
 */
#include "boosters/wheel/wheel_window_model.h"
#include "services/remote_config/game_remote_config.h"
#include "support/colony_fixture.h"
#include "support/loopback_server.h"

namespace tests {

namespace {

using testing::ElementsAre;

/// The shipped numbers are tuned for play, so these tests put round ones in their place.
class EconomyTest : public ColonyTest {
protected:
    // Builds a model through the project container and then writes the settings over its fields.
    // The caller owns the result and still has to call Load on it, after the settings are in.
    template <class Model>
    std::unique_ptr<Model> Make(std::string_view settings) {
        auto model = Game().scenes.Project().GetContainer().Create<Model>();
        ReadJson(settings, *model);
        return model;
    }
    DataContainer& Store() { return driver.Resolve<DataContainer>(); }
};

TEST_F(EconomyTest, FoodAndRefillBelongToALocationAndGemsToThePlayer) {
    driver.Start();
    std::vector<std::string> updates;
    const Subscription listening = Resources().ResourceUpdated.Subscribe([&](GameResource changed) {
        updates.push_back(fmt::format("{} {}", EnumName(changed.Type), changed.Value.ToLine()));
    });
    // Subscribers change the factor in place, so this one doubles it. With double food on, 10
    // becomes 10 * 2 * 2 = 40; after the move to Beach only this doubling is left, giving 20.
    const Subscription skin = Resources().FoodMultipliers.Subscribe([](float& factor) { factor *= 2; });

    Resources().AddResource(ResourceType::gem, 7);
    Resources().AddResource(ResourceType::food, 1500);
    Resources().EnableDoubleFood();
    EXPECT_EQ(Resources().ApplyFoodMultiplier(10), 40);
    Resources().ChangeResourceContainer("Beach");
    EXPECT_EQ(Resources().ApplyFoodMultiplier(10), 20);
    Resources().SetResource(ResourceType::refill, 5);
    Resources().SetPermanentDNA();
    Resources().SubtractResource(ResourceType::refill, 3);
    Resources().SubtractResource(ResourceType::gem, 9);
    Resources().ChangeResourceContainer("");
    // A change of container reports food and refill but not gems, which stay as they were. The
    // second "refill 5" is the subtraction of 3 under permanent DNA: it is reported but takes
    // nothing. Taking 9 gems from 7 stops at 0.
    EXPECT_THAT(updates, ElementsAre("gem 7", "food 1.5K", "food 0", "refill 0", "refill 5", "refill 5", "gem 0",
                                     "food 1.5K", "refill 0"));
}

TEST_F(EconomyTest, AnUpgradeMultipliesItsSavedFactorsAndSpendsFreeLevels) {
    GiveSave("AntPowerSaveData", R"({"LocationSaves": {"Forest": {"Level": 3},
        "Kept": {"Level": 3, "CostMultiplier": {"Value": 5}, "PowerMultiplier": {"Value": 7}}}})");
    driver.Start();
    const auto power = Make<AntPowerModel>(
        R"({"baseCostValue": 1, "baseCostNotation": "k", "costMultiplier": 2, "basePowerValue": 1, "powerMultiplier": 3})");
    power->Load(Store(), Resources());
    const auto state = [&] {
        return fmt::format("{} {} {}", power->CostUI(), power->Power().ToLine(), power->NextPower().ToLine());
    };
    // Without saved factors they follow from the level: 1K * 2^3 = 8K, 3^3 = 27, and 3^4 = 81 for
    // the next one.
    EXPECT_EQ(state(), "8K 27 81");

    power->LoadData("Kept");
    // Saved factors win over the level: 1K * 5 and 1 * 7, though level 3 alone would give 8K and
    // 27.
    EXPECT_EQ(state(), "5K 7 21");
    power->SetFree(3);
    // The later call replaces the 3 free levels with 1, which is why a single level-up brings the
    // price back.
    power->SetFree(1);
    EXPECT_EQ(power->Cost(), 0);
    EXPECT_EQ(state(), "Free 7 21");
    power->LevelUp();
    // The free level still raises the factors: 5 * 2 gives 10K and 7 * 3 gives 21.
    EXPECT_EQ(state(), "10K 21 63");

    power->SetBoosterMultiplier(0.5f);
    power->AddInAppMultiplier(3);
    power->AddInAppMultiplier(2);
    power->SetLocalMultiplier(1.5f);
    Resources().EnableDoubleFood();
    // The cost ignores all these multipliers. Power goes from 21 to 63, three times, but the next
    // power from 63 to 378, six times, so the two do not take the same factors.
    EXPECT_EQ(state(), "10K 63 378");
}

TEST_F(EconomyTest, ABoughtTapMultiplierRaisesTheValueAndTheVictoryBonusIsAuthored) {
    StartColony();
    auto& tap = Economy().TapFoodModel();
    const SuperNumber plain = tap.FoodValue();
    tap.SetMultiplier(10);
    EXPECT_EQ(tap.FoodValue(), plain * 10);
    EXPECT_EQ(Economy().VictoryBonusModel().BonusMultiplier(), 2);
}

TEST_F(EconomyTest, TheRemoteKeysAreThoseThatServersUse) {
    driver.Start();
    const auto keys = [](auto& model) {
        std::string all;
        for (const RemoteField& field : RemoteFieldsOf(model)) all += field.name + " ";
        return all;
    };
    // The whole string is compared, so the order of the fields counts as well as their names.
    EXPECT_EQ(keys(driver.Resolve<TapFoodModel>()),
              "TapFood_baseCostValue TapFood_baseCostNotation TapFood_costMultiplier TapFood_baseFoodValue "
              "TapFood_baseFoodNotation TapFood_foodMultiplier ");
    EXPECT_THAT(keys(driver.Resolve<RefillLimitModel>()),
                testing::EndsWith("RefillLimit_baseLimitNotation RefillLimit_limitMultiplier "));
    EXPECT_THAT(keys(driver.Resolve<GrowAntModel>()),
                testing::EndsWith("GrowAnt_maxGrowPartCount GrowAnt_maxCooldown "));
}

TEST_F(EconomyTest, ARemoteValueThatIsNoneOfItsFieldIsRefusedByItsKeyAndALargeOneApplies) {
    LoopbackServer server;
    server.Serve("/config", R"({"TapFood_baseFoodNotation": "nan", "TapFood_baseCostNotation": "INF",
        "TapFood_baseFoodValue": "inf", "TapFood_baseCostValue": "NaN", "AntPower_basePowerNotation": "k1",
        "AntPower_baseCostNotation": "abcd", "RefillSpeed_baseSpeedNotation": "x", "RefillLimit_baseLimitNotation": "ZZZ",
        "RefillLimit_baseCostNotation": "aa"})");
    // Asks for Economy() at each call, since the colony is restarted between the two readings.
    const auto shown = [&] {
        const auto& economy = Economy();
        return fmt::format("{} {} {} {} {}", economy.TapFoodModel().FoodValue().ToLine(),
                           economy.TapFoodModel().Cost().ToLine(), economy.AntPowerModel().Power().ToLine(),
                           economy.AntPowerModel().Cost().ToLine(), economy.RefillSpeedModel().Speed().ToLine());
    };
    StartColony();
    const std::string authored = shown();
    const SuperNumber limitCost = Economy().RefillLimitModel().Cost();

    // The first start with a server may load the colony before the answer comes; the next one has it from the start.
    driver.host.options.config.values["remoteConfigUrl"] = server.Url("/config");
    for (int start = 0; start < 2; ++start) {
        driver.Quit();
        StartColony();
    }
    EXPECT_EQ(shown(), authored);
    for (const char* key :
         {"TapFood_baseFoodNotation", "TapFood_baseCostNotation", "TapFood_baseFoodValue", "TapFood_baseCostValue",
          "AntPower_basePowerNotation", "AntPower_baseCostNotation", "RefillSpeed_baseSpeedNotation"}) {
        // Either start may report a key, hence at least one line instead of an exact count.
        EXPECT_GE(driver.host.log.Count(fmt::format("\"{}\" is ignored", key)), 1) << key;
    }
    // "ZZZ" is accepted as a notation, while "INF", also three capital letters, is refused above.
    EXPECT_EQ(Economy().RefillLimitModel().Limit().NotationInt(), SuperNumber::LargestNotation);
    EXPECT_EQ(Economy().RefillLimitModel().Cost().NotationInt(), limitCost.NotationInt() + 5);
    EXPECT_EQ(driver.host.log.Count("RefillLimit_"), 0);
}

TEST_F(EconomyTest, EachAntNeedsMoreTapsAndEachTapCostsMore) {
    driver.Start();
    const auto grow = Make<GrowAntModel>(R"({"baseCostValue": 1, "costMultiplier": 2, "baseStageCount": 3,
        "stageMultiplier": 1.5, "maxCount": 6, "clickCooldown": 0.1, "cooldownMultiplier": 2, "maxCooldown": 1})");
    grow->Load(Store());
    int taps = 0;
    std::vector<int> tapsForEachAnt;
    // The tap is counted before LevelUp, so the one that brings the ant belongs to its own total;
    // the exchange then starts the next count from 0.
    const Subscription born = grow->OnLevelUp.Subscribe([&] { tapsForEachAnt.push_back(std::exchange(taps, 0)); });
    grow->SetFree(true);
    for (int i = 0; i < 16; ++i) {
        ++taps;
        grow->LevelUp();
    }
    EXPECT_THAT(tapsForEachAnt, ElementsAre(3, 4, 6));  // 4.5 goes to the even neighbour, 6.75 to the cap.
    // The three ants took 13 of the 16 taps, leaving 3 of the 6 that the next one needs.
    EXPECT_EQ(grow->Progress(), 0.5f);
    // Doubling 0.1 would pass 1 at the fourth step, so the cap decides. LevelUp itself does not
    // wait for the cooldown: the loop lets no time pass.
    EXPECT_EQ(grow->ClickCooldown(), 1);
    EXPECT_EQ(grow->Cost(), 0);
    grow->SetFree(false);
    // Free taps raise the hidden price too: 2^16 = 65536.
    EXPECT_EQ(grow->CostUI(), "65.5K");
}

TEST_F(EconomyTest, ExperienceGainsOneLevelAtATime) {
    driver.Start();
    const auto experience = Make<ExperienceModel>(
        R"({"expForLevel": 5, "expForLevelMultiplier": 2, "expPerUpgrade": 35, "expGainMultiplier": 1})");
    experience->Load(Store());
    experience->AddExp();
    EXPECT_EQ(experience->Level(), 2);
    // Of the 35 gained, the first level took 10. The remaining 25 exceed the 20 needed next, yet
    // wait for another AddExp, so the fill can be above 1.
    EXPECT_FLOAT_EQ(experience->Fill(), 25.f / 20);
    experience->AddExp();
    EXPECT_EQ(experience->Level(), 3);
}

TEST_F(EconomyTest, LocationsShareOneEconomyUnlessToldOtherwise) {
    StartColony();
    auto& config = driver.Resolve<GameRemoteConfig>();
    Economy().TapFoodModel().LevelUp();
    EXPECT_GT(Economy().ExperienceModel().Fill(), 0);
    for (const bool separate : {false, true}) {
        // Set before the load, which then either keeps the level reached elsewhere or starts Beach
        // at 0.
        config.isSeparateEconomySave = separate;
        Economy().LoadLocationEconomy("Beach", 1);
        EXPECT_EQ(Economy().TapFoodModel().Level(), separate ? 0 : 1);
        EXPECT_EQ(Held(ResourceType::refill), Economy().RefillLimitModel().Limit());
    }

    for (LevelUpgrade* upgrade : Economy().Upgrades()) {
        // Upgrades already passed are free by now, so the highest price must still cover each of
        // those left.
        EXPECT_GE(Economy().GetHighestUpgradePrice(), upgrade->Cost());
        upgrade->SetFree(1);
    }
    EXPECT_EQ(Economy().GetHighestUpgradePrice(), 0);
}

TEST_F(EconomyTest, TheContainerLoadsItsModelsRecordsInTurnTheWheelsAndTheGemLaddersAmongThem) {
    // A record's first load in a run refreshes its backup, in the commit of the next save.
    std::vector<std::string> loaded;
    driver.host.files.beforeChange = [&](std::string_view operation, const Path& path) {
        if (operation == "Rename" && path.parent_path().filename() == "BackUps") loaded.push_back(path.stem());
    };
    StartColony();
    driver.Away(1);
    driver.host.files.beforeChange = nullptr;
    const std::vector<std::string> economy{
        "AntGrowSaveData",    "AntPowerSaveData", "FoodSaveData",    "RefillSpeedSaveData",   "RefillLimitSaveData",
        "ExperienceSaveData", "GemsForAdsData",   "WelcomeBackData", "BattleWelcomeBackData", "WheelSaveData"};
    // Drops records outside the economy but keeps repeats, so a model loaded twice would fail the
    // comparison.
    std::erase_if(loaded, [&](const std::string& record) { return std::ranges::count(economy, record) == 0; });
    EXPECT_EQ(loaded, economy);
    EXPECT_EQ(&Economy().WheelModel(), &driver.Resolve<boosters::WheelWindowModel>());
}

TEST_F(EconomyTest, RefillGrowsEachSecondUpToItsLimitButNotInBattle) {
    StartColony();
    const SuperNumber speed = Economy().RefillSpeedModel().Speed();
    const SuperNumber limit = Economy().RefillLimitModel().Limit();
    Resources().SetResource(ResourceType::refill, 0);
    // Stops just after the first tick. The 2.5 seconds that follow then hold exactly two more,
    // with half a second to spare, which makes three in all.
    driver.Until([&] { return Held(ResourceType::refill) > 0; }, 1.1);
    driver.Wait(2.5);
    EXPECT_EQ(Held(ResourceType::refill), speed * 3);

    driver.Resolve<SceneLoader>().SetActiveScene(SceneType::Battle);
    // Set once the battle is active, so that no colony tick can cut it first. Back in the colony,
    // one tick brings the excess down to the limit.
    Resources().SetResource(ResourceType::refill, limit * 2);
    driver.Wait(3);
    EXPECT_EQ(Held(ResourceType::refill), limit * 2);
    driver.Resolve<SceneLoader>().SetActiveScene(SceneType::Game);
    driver.Wait(1);
    EXPECT_EQ(Held(ResourceType::refill), limit);
}

}  // namespace

}  // namespace tests
