#include "app/game.h"
#include "battle/flow/battle_currency_progress_model.h"
#include "battle/flow/battle_levels.h"
#include "boosters/boosters/booster_model_container.h"
#include "boosters/skins/chest/ant_with_chest_bonus_model.h"
#include "boosters/skins/skins_model.h"
#include "boosters/wheel/wheel_window_model.h"
#include "colony/ants/ant_controller.h"
#include "colony/tutorials/tutor_save_data.h"
#include "drive/script.h"
#include "engine/ui/graphics/text.h"
#include "services/ads/ads_data.h"
#include "services/remote_config/game_remote_config.h"
#include "support/bot.h"
#include "support/colony_fixture.h"
#include "support/loopback_server.h"

namespace tests {

namespace {

using boosters::BoosterModel;
using boosters::SkinsData;

constexpr auto ConsentByTaps = R"(until GdprInterfaceView/confirmButton 30
tap GdprInterfaceView/shareAnalyticsData
tap GdprInterfaceView/acceptPrivacyPolicy
tap GdprInterfaceView/confirmButton
)";
constexpr double Minute = 60;

/// Whether the game hears from a configuration server, and what that server turns on.
enum class Configuration { Defaults, AdsFromTheServer };

/// One way of playing the journey: the configuration, the player's language and the window's size.
struct Journey {
    const char* name;
    Configuration configuration;
    const char* language;
    Int2 size;
};

/// A new player's first quarter of an hour and more, by taps alone: consent, the tutorial, level-ups and victories, a
/// restart, time away, every side of the colony (a booster, a chest, a skin, the wheel, the shop) and the battle, and
/// on to the second location. The bot plays it and writes down its taps; that script then plays it again on an empty
/// data folder. With the server's configuration the same journey sits through interstitials beside a banner.
class LongJourney : public ColonyTest, public testing::WithParamInterface<Journey> {
protected:
    LongJourney() {
        driver.host.device.language = GetParam().language;
        driver.host.options.size = GetParam().size;
        if (WithAds()) {
            // Shorter pauses between interstitials than the shipped ones, so that the journey meets more of their
            // places.
            server.Serve("/config", fmt::format(R"({{"ad_inter_enabled": true, "ad_banner_enabled": true, )"
                                                R"("ad_inter_timeout": {}, "ad_reward_timeout": 0}})",
                                                BetweenInterstitials));
            driver.host.options.config.values["remoteConfigUrl"] = server.Url("/config");
        }
        // When each event is sent, to tell how far apart the interstitials came.
        driver.host.analytics.beforeSend = [this](std::string_view) { sentAt.push_back(driver.host.clock.now); };
    }
    static constexpr int BetweenInterstitials = 30;

    /// Where the colony stands: its location and level there, its own level, its upgrades and its ants.
    struct Standing {
        std::string location;
        int level = 0;
        int colonyLevel = 0;
        std::array<int, 4> upgrades{};
        int ants = 0;
        bool operator==(const Standing&) const = default;
        friend std::ostream& operator<<(std::ostream& out, const Standing& standing) {
            return out << fmt::format("{} level {}, colony level {}, upgrades {}, {} ants", standing.location,
                                      standing.level, standing.colonyLevel, fmt::join(standing.upgrades, " "),
                                      standing.ants);
        }
    };
    bool WithAds() const { return GetParam().configuration == Configuration::AdsFromTheServer; }
    float Eaten() { return World().CurrentLevel()->Progress(); }
    Standing Now() {
        Standing now{World().CurrentLocationId(), Record<WorldSaveData>().LocalSave().LevelNumber,
                     Economy().ExperienceModel().Level()};
        for (std::size_t i = 0; i < now.upgrades.size(); ++i) now.upgrades[i] = Economy().Upgrades()[i]->Level();
        now.ants = Economy().GrowAntModel().AntCount();
        return now;
    }
    bool Playing() { return Game().scenes.Find("Ui") && !Game().scenes.Find("Loading") && World().IsLoaded(); }
    bool InTheMiddleOfTheSecondLevel() { return Playing() && Now().level == 1 && Eaten() > 0.3f; }
    bool Sees(std::string_view address) { return driver.Sees(address); }
    SuperNumber Sugar() { return driver.Resolve<battle::BattleCurrencyProgressModel>().SoftCurrency(); }
    int Cards(AntSkin skin) { return Record<SkinsData>().SkinsProgress[skin].GetTotalCards(); }
    /// Each interstitial shown so far came just after what calls for it at its placement, and the bot sat through it.
    /// Returns their placements.
    std::vector<std::string> ExpectInterstitialsInTheirPlaces(std::string_view script) {
        // What the game has just reported when it shows one there.
        const std::map<std::string, std::string, std::less<>> occasions{
            {"level_up", "game_level_up"},
            {"element_completed", "game_complete_level"},
            {"upgrade_button", "game_upgrade_item"},
            {"no_thanks", "offer_skip_popup"},
            {"battle_winresult", "game_complete_battle"},
            {"battle_loseresult", "game_fail_battle"},
        };
        const AdPlacements& allowed = driver.Resolve<GameRemoteConfig>().InterPlacements;
        std::vector<std::string> placements, recent;
        std::optional<DateTime> previous;
        for (std::size_t i = 0; i < driver.host.analytics.sent.size(); ++i) {
            const auto& sent = driver.host.analytics.sent[i];
            if (sent.network != "AmplitudeAnalyticsNetwork") continue;
            if (!sent.event.starts_with("ad_")) recent.push_back(sent.event);
            if (sent.event != "ad_interstitial_show") continue;
            const auto& placement = placements.emplace_back(std::get<std::string>(sent.parameters.At("placement")));
            EXPECT_TRUE(allowed.HasPlacement(placement)) << placement;
            if (previous) EXPECT_GE(sentAt.at(i) - *previous, BetweenInterstitials) << placement;
            previous = sentAt.at(i);
            const auto occasion = occasions.find(placement);
            if (occasion == occasions.end()) continue;
            const auto last = recent.end() - std::min<std::ptrdiff_t>(std::ssize(recent), 5);
            EXPECT_NE(std::find(last, recent.end(), occasion->second), recent.end())
                << placement << " after " << fmt::format("{}", fmt::join(last, recent.end(), ", "));
        }
        std::size_t sat = 0;
        for (std::size_t at = 0; (at = script.find("tap PlaceholderAds/continueButton", at)) != std::string::npos; ++at)
            ++sat;
        EXPECT_EQ(sat, placements.size());
        return placements;
    }
    /// Every button lies whole across the screen and, with the banner up, above it; every text fits, and none shows a
    /// bare term.
    void ExpectTheScreenFits(std::string_view screen) {
        // The window comes to rest, and the banner, which is loaded a few seconds after the start, comes up.
        bot.Idle(0.5);
        for (double waited = 0; WithAds() && !Sees("PlaceholderAds/banner/strip") && waited < 10; waited += 0.5)
            bot.Idle(0.5);
        const services::AdsData& ads = Record<services::AdsData>();
        const bool bannerShown = Sees("PlaceholderAds/banner/strip");
        EXPECT_EQ(bannerShown, WithAds()) << screen;
        EXPECT_EQ(ads.IsBannerActive, WithAds()) << screen;
        float bottom = 0;
        if (bannerShown) {
            EXPECT_GT(ads.BannerSize, 0) << screen;
            bottom = std::max(static_cast<float>(ads.BannerSize),
                              driver.Visible("PlaceholderAds/banner/strip").GetRect().ScreenRect().max.y);
        }
        const float width = static_cast<float>(Game().screen.size.x);
        for (const drive::VisibleNode& each : drive::VisibleNodes(Game())) {
            if (const Text* text = each.node->TryGet<Text>()) {
                EXPECT_FALSE(Game().localization.HasTerm(text->Shown())) << screen << ": " << each.address;
                EXPECT_FALSE(text->IsOverflowing()) << screen << ": " << each.address << " \"" << text->Shown() << '"';
            }
            if (each.address.starts_with("PlaceholderAds") || !drive::CanTap(*each.node)) continue;
            const Rect rect = drive::MaskedRect(*each.node);
            EXPECT_GE(rect.min.y, bottom - 0.5f) << screen << ": " << each.address << " is under the banner";
            EXPECT_TRUE(rect.min.x >= -0.5f && rect.max.x <= width + 0.5f)
                << screen << ": " << each.address << " runs off the screen";
        }
    }

    /// An offer in a booster slot, taken for a video: a timed one runs, an instant one pays at once.
    void TakeABooster() {
        const auto offered = [&]() -> BoosterModel* {
            for (auto* each : Boosters().Boosters()) {
                auto* booster = dynamic_cast<BoosterModel*>(each);
                // A wheel's prize may have set one running already.
                if (booster && booster->IsSelected() && !booster->IsActive() && Sees(Slot(booster->SlotIndex())))
                    return booster;
            }
            return nullptr;
        };
        // A popup that opens by itself, such as the wheel, can come in front of the booster's window, and its offer
        // may run out meanwhile; then the next offer is taken.
        for (int attempt = 0; attempt < 3; ++attempt) {
            ASSERT_TRUE(bot.WaitUntil([&] { return offered() != nullptr; }, 10 * Minute));
            BoosterModel& booster = *offered();
            if (!bot.TryToTap(Slot(booster.SlotIndex()))) continue;
            std::string window;
            const auto opened = [&] {
                for (const char* each :
                     {"AutoClickWindowView", "BonusFoodWindowView", "BonusGemsWindowView", "FullRefillWindowView",
                      "FreeGrowWindowView", "AntSpeedWindowView", "AntPowerBoosterWindowView"}) {
                    if (Sees(std::string(each) + "/adsButton")) window = each;
                }
                return !window.empty();
            };
            if (!bot.WaitUntil(opened)) continue;
            ExpectTheScreenFits(window);
            const SuperNumber food = Held(ResourceType::food), gems = Held(ResourceType::gem);
            const SuperNumber dna = Held(ResourceType::refill);
            bot.TapWhenShown(window + "/adsButton");
            ASSERT_TRUE(bot.WaitUntil([&] { return !Sees(window) && !Sees("PlaceholderAds/cover"); }, Minute));
            if (booster.IsTimed())
                EXPECT_TRUE(booster.IsActive()) << window;
            else
                EXPECT_TRUE(Held(ResourceType::food) > food || Held(ResourceType::gem) > gems ||
                            Held(ResourceType::refill) > dna)
                    << window;
            return;
        }
        FAIL() << "no booster's offer could be taken";
    }

    /// The ant that carries a chest, tapped, and its cards taken for a video.
    void OpenAChest() {
        ASSERT_TRUE(bot.WaitUntil([&] { return Sees("AntWithChestBonusController/chestButton"); }, 10 * Minute));
        bot.TapWhenShown("AntWithChestBonusController/chestButton");
        const auto& chest = driver.Resolve<boosters::AntWithChestBonusModel>();
        const AntSkin skin = chest.Skin();
        const int before = Cards(skin);
        ExpectTheScreenFits("a chest");
        bot.TapWhenShown("BuyCardsWindowView/acceptAdsButton");
        bot.TapWhenShown("GetCardsWindowView/getButton", Minute);
        ASSERT_TRUE(bot.WaitUntil([&] { return !Sees("GetCardsWindowView"); }));
        EXPECT_EQ(Cards(skin), before + chest.CardsForAds());
    }

    /// A draw of cards for a video, then a skin bought and worn by every ant.
    void ChooseASkin() {
        bot.TapWhenShown("MainScreenWindowView/skinButton");
        ExpectTheScreenFits("skins");
        int before = 0;
        for (const auto& [skin, progress] : Record<SkinsData>().SkinsProgress) before += progress.GetTotalCards();
        bot.TapWhenShown("SkinsWindowView/buyForAdsButton/active");
        bot.TapWhenShown("GetCardsWindowView/getButton", Minute);
        ASSERT_TRUE(bot.WaitUntil([&] { return !Sees("GetCardsWindowView"); }));
        int after = 0;
        for (const auto& [skin, progress] : Record<SkinsData>().SkinsProgress) after += progress.GetTotalCards();
        EXPECT_EQ(after, before + driver.Resolve<boosters::SkinsModel>().CardsForAds());

        bot.TapWhenShown("SkinsWindowView/vipToggle");
        bot.TapWhenShown("SkinsWindowView/vipTab/lizard");
        ExpectTheScreenFits("a paid skin");
        bot.TapWhenShown("SkinsWindowView/buyButton");
        ASSERT_TRUE(bot.WaitUntil([&] { return Sees("GetCardsWindowView/getButton"); }));
        EXPECT_THAT(driver.TextOf("GetCardsWindowView"), testing::HasSubstr("+0")) << "bought whole, with no card";
        bot.TapWhenShown("GetCardsWindowView/getButton");
        ASSERT_TRUE(bot.WaitUntil([&] { return !Sees("GetCardsWindowView"); }));
        EXPECT_EQ(Record<SkinsData>().SelectedSkin, AntSkin::Lizard);
        bot.TapWhenShown("SkinsWindowView/bottomBar/colonyButton");
        ASSERT_TRUE(bot.WaitUntil([&] { return Sees("MainScreenWindowView/foodButton"); }));
        ASSERT_FALSE(Army().ActiveAnts().empty());
        for (const AntController* ant : Army().ActiveAnts()) EXPECT_EQ(ant->CurrentSkin(), AntSkin::Lizard);
    }

    /// A spin of the wheel, free if it can be, else for gems, and its prize taken.
    void SpinTheWheel() {
        auto& wheel = driver.Resolve<boosters::WheelWindowModel>();
        bot.TapWhenShown("MainScreenWindowView/wheel/button");
        ASSERT_TRUE(bot.WaitUntil([&] {
            return Sees("WheelOfFortuneWindowView/freeSpinButton") || Sees("WheelOfFortuneWindowView/gemSpinButton");
        }));
        ExpectTheScreenFits("the wheel");
        const bool free = Sees("WheelOfFortuneWindowView/freeSpinButton");
        const float spins = wheel.Spins();
        const SuperNumber food = Held(ResourceType::food), gems = Held(ResourceType::gem);
        const SuperNumber dna = Held(ResourceType::refill);
        const int ants = static_cast<int>(Army().ActiveAnts().size());
        int cards = 0;
        for (const auto& [skin, progress] : Record<SkinsData>().SkinsProgress) cards += progress.GetTotalCards();
        bot.TapWhenShown(free ? "WheelOfFortuneWindowView/freeSpinButton" : "WheelOfFortuneWindowView/gemSpinButton");
        // The bot takes the prize plainly.
        ASSERT_TRUE(bot.WaitUntil([&] { return Sees("WheelResultWindowView"); }, Minute));
        ASSERT_TRUE(bot.WaitUntil([&] { return !Sees("WheelResultWindowView"); }));
        if (free) EXPECT_LT(wheel.Spins(), spins);
        int cardsAfter = 0;
        for (const auto& [skin, progress] : Record<SkinsData>().SkinsProgress) cardsAfter += progress.GetTotalCards();
        const SuperNumber paid = free ? SuperNumber() : wheel.SpinCost();
        EXPECT_TRUE(Held(ResourceType::food) > food || Held(ResourceType::gem) + paid > gems ||
                    Held(ResourceType::refill) > dna || static_cast<int>(Army().ActiveAnts().size()) > ants ||
                    cardsAfter > cards)
            << "the prize paid nothing";
        bot.TapWhenShown("WheelOfFortuneWindowView/noThanksButton");
        ASSERT_TRUE(bot.WaitUntil([&] { return Sees("MainScreenWindowView/foodButton"); }));
    }

    /// A free pack of gems, and food bought with them.
    void Shop() {
        bot.TapWhenShown("MainScreenWindowView/storeButton");
        ExpectTheScreenFits("shop");
        bot.TapWhenShown("ShopWindowView/gemsTab");
        const SuperNumber gems = Held(ResourceType::gem);
        bot.TapWhenShown("ShopWindowView/gemsMedium/buyButton");
        ASSERT_TRUE(bot.WaitUntil([&] { return Held(ResourceType::gem) > gems; }));
        EXPECT_EQ(Held(ResourceType::gem), gems + 80) << "the middle pack";
        const SuperNumber food = Held(ResourceType::food), paid = Held(ResourceType::gem);
        bot.TapWhenShown("ShopWindowView/foodTab");
        bot.TapWhenShown("ShopWindowView/foodSmall/buyButton");
        ASSERT_TRUE(bot.WaitUntil([&] { return Held(ResourceType::food) > food; }));
        EXPECT_EQ(Held(ResourceType::gem), paid - 20) << "the small pack of food is bought with gems";
        bot.TapWhenShown("ShopWindowView/colonyButton");
        ASSERT_TRUE(bot.WaitUntil([&] { return Sees("MainScreenWindowView/foodButton"); }));
    }

    /// Fights on the arena without upgrading until one fight is won and one is lost; each pays sugar.
    void WinAndLoseABattle() {
        bot.TapWhenShown("MainScreenWindowView/battleModeButton");
        ExpectTheScreenFits("battle");
        bool won = false, lost = false;
        for (int fight = 0; fight < 12 && !(won && lost); ++fight) {
            const SuperNumber sugar = Sugar();
            const int level = Record<battle::BattleLevelProgressData>().currentAbsoluteLevel;
            bot.TapWhenShown("BattleGameWindowView/fightButton", Minute);
            std::string result;
            ASSERT_TRUE(bot.WaitUntil(
                [&] {
                    for (const char* window : {"BattleVictoryNormalWindowView", "BattleVictoryBossWindowView",
                                               "BattleReviveWindowView", "BattleLoseWindowView"}) {
                        if (Sees(std::string(window) + "/plainButton") || Sees(std::string(window) + "/continueButton"))
                            result = window;
                    }
                    return !result.empty();
                },
                2 * Minute));
            ExpectTheScreenFits(result);
            const bool victory = result.starts_with("BattleVictory");
            if (!victory && result != "BattleLoseWindowView") {
                // The revive is declined among the bot's plain claims.
                ASSERT_TRUE(bot.WaitUntil([&] { return Sees("BattleLoseWindowView/plainButton"); }, Minute));
                result = "BattleLoseWindowView";
            }
            bot.TapWhenShown(result + "/plainButton");
            ASSERT_TRUE(bot.WaitUntil([&] { return Sees("BattleGameWindowView/fightButton"); }, Minute));
            EXPECT_GT(Sugar(), sugar) << result;
            const int levelAfter = Record<battle::BattleLevelProgressData>().currentAbsoluteLevel;
            if (victory) EXPECT_EQ(levelAfter, level + 1);
            if (!victory) EXPECT_EQ(levelAfter, level);
            (victory ? won : lost) = true;
        }
        EXPECT_TRUE(won);
        EXPECT_TRUE(lost);
        bot.TapWhenShown("BattleGameWindowView/colonyButton");
        ASSERT_TRUE(bot.WaitUntil([&] { return Sees("MainScreenWindowView/foodButton"); }));
    }

    boosters::BoosterModelContainer& Boosters() { return driver.Resolve<boosters::BoosterModelContainer>(); }
    static std::string Slot(int index) { return fmt::format("MainScreenWindowView/slot{}/button", index); }
    int Sent(std::string_view event) {
        return static_cast<int>(std::ranges::count(driver.host.analytics.Events(), event));
    }

    LoopbackServer server;
    Bot bot{driver};
    std::vector<DateTime> sentAt;
};

TEST_P(LongJourney, ANewPlayerTapsThroughEverySideOfTheGameToTheSecondLocation) {
    // Consent, the tutorial, level-ups and the first victory, then a quit in the middle of the second level.
    driver.Start();
    Play(ConsentByTaps);
    EXPECT_EQ(Game().localization.CurrentLanguage(), GetParam().language);
    ASSERT_TRUE(bot.PlayUntil([&] { return InTheMiddleOfTheSecondLevel(); }, 15 * Minute));
    EXPECT_GT(Sent("game_level_up"), 0);
    EXPECT_EQ(Sent("game_complete_level"), 1);
    const std::string beforeTheRestart = std::string(ConsentByTaps) + bot.TakeScript() + "quit\n";
    const Standing left = Now();
    const float eaten = Eaten();
    driver.Quit();

    // Back where it was left; then two hours away.
    driver.Start();
    ASSERT_TRUE(bot.PlayUntil([&] { return Playing(); }, Minute));
    std::string afterTheRestart = bot.TakeScript() + "away 7200\n";
    EXPECT_EQ(Now(), left);
    EXPECT_GE(Eaten(), eaten - 0.1f) << "only the stage under way starts again";
    driver.Away(2 * 60 * Minute);
    ASSERT_TRUE(bot.WaitUntil([&] { return Sees("WelcomeBackWindowView/plainButton"); }));
    const SuperNumber food = Held(ResourceType::food);
    ExpectTheScreenFits("welcome back");
    bot.TapWhenShown("WelcomeBackWindowView/plainButton");
    ASSERT_TRUE(bot.WaitUntil([&] { return !Sees("WelcomeBackWindowView"); }));
    EXPECT_GT(Held(ResourceType::food), food) << "the time away pays";
    ExpectTheScreenFits("colony");

    // Every side of the colony, and the battle.
    TakeABooster();
    OpenAChest();
    ChooseASkin();
    Shop();
    SpinTheWheel();
    WinAndLoseABattle();

    // On to the next location.
    ASSERT_TRUE(bot.PlayUntil([&] { return World().CurrentLocationId() == "Picnic"; }, 40 * Minute));
    afterTheRestart += bot.TakeScript() + "quit\n";
    EXPECT_TRUE(Record<TutorSaveData>().IsComplete);
    ExpectTheScreenFits("second location");
    // With the server's configuration, interstitials came where the game shows them.
    const std::vector<std::string> interstitials = ExpectInterstitialsInTheirPlaces(beforeTheRestart + afterTheRestart);
    if (WithAds()) {
        EXPECT_THAT(interstitials, testing::IsSupersetOf(
                                       {"level_up", "upgrade_button", "no_thanks", "screen_swap", "battle_winresult"}));
    } else {
        EXPECT_THAT(interstitials, testing::IsEmpty());
    }
    driver.Quit();

    TempFolder again;
    desktop::Options options = driver.host.options;
    options.dataFolder = again.path;
    drive::Driver replay(options, app::ComposeGame);
    replay.host.device.language = GetParam().language;
    replay.Start();
    drive::RunScript(replay, beforeTheRestart);
    replay.Start();
    drive::RunScript(replay, afterTheRestart);
    replay.Start();
    replay.Until([&] { return replay.Game().scenes.Find("Ui") && !replay.Game().scenes.Find("Loading"); });
    EXPECT_EQ(replay.Resolve<AntWorldController>().CurrentLocationId(), "Picnic");
    EXPECT_EQ(replay.Resolve<DataContainer>().GetData<SkinsData>().SelectedSkin, AntSkin::Lizard);
    EXPECT_THAT(replay.host.log.errors, testing::IsEmpty());
}

// The defaults and the server's ads, each also in another language at another shape of screen (9:21 and 3:4).
INSTANTIATE_TEST_SUITE_P(
    , LongJourney,
    testing::Values(Journey{"Defaults", Configuration::Defaults, "English", {720, 1280}},
                    Journey{"AdsFromTheServer", Configuration::AdsFromTheServer, "English", {720, 1280}},
                    Journey{"DefaultsInSpanishAt3By4", Configuration::Defaults, "Spanish", {960, 1280}},
                    Journey{"AdsFromTheServerInGermanAt9By21", Configuration::AdsFromTheServer, "German", {720, 1680}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

}  // namespace tests
