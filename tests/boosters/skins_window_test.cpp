/*
 * Plays the skins window and the ant with the chest as a player would, with taps, drags and waits,
 * and compares the screen with the saved records. Saves are given before StartColony, which loads
 * them, while records and settings are edited after it. The SkinsWindow fixture opens the window
 * and arranges progress so that a draw has a known outcome. ChestAnt builds on it with a save that
 * has no cooldown left, and LongChestAnt repeats the ant's walk in each listed location. Time
 * moves either by waiting with the game running or by going away, where the clock may also go
 * back.
 */
#include "boosters/skins/cards/buy_cards_window.h"
#include "boosters/skins/chest/ant_with_chest_bonus_controller.h"
#include "boosters/skins/chest/ant_with_chest_bonus_model.h"
#include "boosters/skins/skins_model.h"
#include "boosters/skins/window/skins_window_controller.h"
#include "colony/ants/ant_controller.h"
#include "core/previews/object_to_render_texture_renderer.h"
#include "core/util/extensions.h"
#include "engine/ui/graphics/text.h"
#include "support/screens_fixture.h"

namespace tests {
namespace {

using boosters::AntWithChestBonusController;
using boosters::AntWithChestBonusData;
using boosters::AntWithChestBonusModel;
using boosters::BuyCardsWindowView;
using boosters::SkinCardView;
using boosters::SkinProgress;
using boosters::SkinsData;
using boosters::SkinsModel;
using boosters::SkinsWindowController;

// Adds the moves a player makes in and around the skins window. Tests call StartColony themselves,
// since some have to give ants or a save first.
class SkinsWindow : public ScreensTest {
protected:
    SkinsModel& Model() { return driver.Resolve<SkinsModel>(); }
    SkinsData& Data() { return Record<SkinsData>(); }
    // Starts from the main screen and returns once the model view is there, so that cards can be
    // tapped straight away.
    void Open() {
        TapWhenShown("MainScreenWindowView/skinButton");
        driver.Until("SkinsWindowView/modelView");
    }
    /// Every free skin is one card short.
    void AlmostCompleteEverything() {
        for (const SkinsModel::SkinSettings& entry : Model().Skins()) {
            // Skins that need no cards are passed over, as one short of 0 would be a count of -1.
            if (!entry.IsPaid() && entry.CardsToUnlock > 0)
                Data().SkinsProgress[entry.Skin].CardsForAds = entry.CardsToUnlock - 1;
        }
    }
    /// All free skins but this one are won, and it is a card short.
    void LeaveOnly(AntSkin skin) {
        AlmostCompleteEverything();
        // Paid skins in the record are marked as won too. The given skin is then the only one a
        // draw can give cards to, and its first card completes it.
        for (auto& [each, progress] : Data().SkinsProgress) progress.IsUnlocked = each != skin;
    }
    // Returns only when the cards window has gone, so that calls can follow one another in a loop.
    void DrawForVideo() {
        TapWhenShown("SkinsWindowView/buyForAdsButton/active");
        TapWhenShown("GetCardsWindowView/getButton");
        driver.UntilGone("GetCardsWindowView");
    }
    // The result of TryGet is dereferenced, so the window must have been opened before this is
    // called.
    SkinsWindowController& Window() { return *driver.Resolve<WindowsController>().TryGet<SkinsWindowController>(); }
    /// Leaves the window for the colony, goes away, and takes the welcome back if it comes.
    void LeaveFor(double seconds) {
        TapWhenShown("SkinsWindowView/bottomBar/colonyButton");
        driver.Until("MainScreenWindowView/skinButton");
        // A negative count sets the clock back.
        driver.Away(seconds);
        driver.Wait(3);
        // The welcome does not follow every absence, so it is given 3 seconds to appear and its
        // absence is no failure.
        if (!driver.Sees("WelcomeBackWindowView/plainButton")) return;
        TapWhenShown("WelcomeBackWindowView/plainButton");
        driver.UntilGone("WelcomeBackWindowView");
    }
    // The text has two digits for minutes and two for seconds, so within the hour comparing the
    // strings compares the times.
    std::string Timer() { return driver.Visible("SkinsWindowView/timer").Get<Text>().Shown(); }
    // The last model under the preview root, or null when no preview is loaded.
    Node* Preview() {
        Node& root = driver.Resolve<ObjectToRenderTextureRendererController>().ModelRoot();
        return root.Children().empty() ? nullptr : root.Children().back().get();
    }
};

TEST_F(SkinsWindow, ADrawThatCompletesASkinDressesTheColonyInItWithItsNest) {
    GiveAnts(6);
    StartColony();
    UntilLoaded();
    // With the Bee one card short and every other free skin won, the outcome of the draw does not
    // depend on chance.
    LeaveOnly(AntSkin::Bee);
    Open();
    DrawForVideo();

    const AntSkin worn = Data().SelectedSkin;
    EXPECT_EQ(worn, AntSkin::Bee);
    EXPECT_TRUE(Data().SkinsProgress[worn].IsUnlocked);
    EXPECT_EQ(Data().AdsSavedTime.size(), 1u);
    // The window's own selection has to follow the worn skin, as the two are kept apart: a card
    // can be looked at without being worn.
    EXPECT_EQ(Window().SelectedSkin(), worn);
    ASSERT_FALSE(Army().ActiveAnts().empty());
    for (const AntController* ant : Army().ActiveAnts()) EXPECT_EQ(ant->CurrentSkin(), worn);
    // The nest is waited for, not checked at once, because it may appear some frames after the
    // skin changes.
    driver.Until([&] { return World().GetNode().TryFind("skinNest") != nullptr; });
    EXPECT_EQ(LastSent<std::string>("game_open_skin", "item_name"), std::string(EnumName(worn)));
    // Its ants walk with the hum of wings.
    driver.Until([&] { return std::ranges::count(Game().audio.Playing(), "audio/ants/step_wings") > 0; });
    // With no free skin left, the draws are gone.
    EXPECT_FALSE(driver.Sees("SkinsWindowView/buyForAdsButton"));
    EXPECT_FALSE(driver.Sees("SkinsWindowView/buyForGemsButton"));

    // Scrolls the free tab to where the worker's card can be tapped.
    driver.Drag("SkinsWindowView/freeTab/scroll", {0, 900});
    // Tapping the worker's card puts the colony back in its own skin and nest.
    TapWhenShown("SkinsWindowView/freeTab/worker");
    EXPECT_EQ(Data().SelectedSkin, AntSkin::Default);
    driver.Until([&] { return World().GetNode().TryFind("skinNest") == nullptr; });
}

TEST_F(SkinsWindow, TheThirdVideoDrawRestsTheButtonAndTheRestOutlastsLeaving) {
    StartColony();
    // A rest of 120 seconds keeps the sums easy: after 5 seconds about 115 are left, which reads
    // 01:5x.
    ReadJson(R"({"adsTimerTime": 120})", Model());
    Open();
    for (int i = 0; i < Model().AdsCountToStartTimer(); ++i) DrawForVideo();
    EXPECT_TRUE(driver.Sees("SkinsWindowView/buyForAdsButton/inactive"));
    EXPECT_FALSE(driver.Sees("SkinsWindowView/buyForAdsButton/active"));
    driver.Wait(5);
    EXPECT_THAT(Timer(), testing::StartsWith("01:5"));

    LeaveFor(60);
    Open();
    // Of the 120 seconds, 5 were waited, 60 spent away and a few more went on the welcome and the
    // windows, so about 50 should remain.
    EXPECT_LT(Timer(), "01:00");
    EXPECT_GT(Timer(), "00:30");
    ASSERT_TRUE(Data().TimerTime.has_value());
    // Once the rest has begun, TimerTime holds it and the video times are cleared, so the count
    // towards the next rest starts from none.
    EXPECT_TRUE(Data().AdsSavedTime.empty());

    // A clock set back a day neither makes the rest last a day nor starts it again.
    LeaveFor(-86400);
    Open();
    EXPECT_LT(Timer(), "01:00");
    EXPECT_GT(Timer(), "00:20");
    // Less than a minute was showing, so 61 seconds are enough to end the rest.
    driver.Wait(61);
    EXPECT_TRUE(driver.Sees("SkinsWindowView/buyForAdsButton/active"));

    // A day and an hour forward undoes the day back and goes an hour beyond it. The finished rest
    // must not return.
    LeaveFor(86400 + 3600);
    Open();
    EXPECT_TRUE(driver.Sees("SkinsWindowView/buyForAdsButton/active"));
}

TEST_F(SkinsWindow, TheRestRunsOnWhileTheGameIsAwayWithTheWindowOpen) {
    StartColony();
    Open();
    for (int i = 0; i < Model().AdsCountToStartTimer(); ++i) DrawForVideo();
    ASSERT_TRUE(driver.Sees("SkinsWindowView/buyForAdsButton/inactive"));
    // The window stays open this time, so it must notice the lapse of the whole rest by itself,
    // without being opened again.
    driver.Away(Model().AdsTimerTime() + 1);
    driver.Wait(0.5);
    EXPECT_TRUE(driver.Sees("SkinsWindowView/buyForAdsButton/active"));
}

TEST_F(SkinsWindow, ALockSavedADayAheadRunsOutOnceAndStaysOver) {
    const DateTime ahead = driver.host.clock.now.AddSeconds(86400);
    // TimerTime is saved in ticks. The doubled braces are how fmt writes a single one.
    GiveSave("SkinsData", fmt::format(R"({{"TimerTime": {}}})", core::DateTimeExtensions::ToTicks(ahead)));
    StartColony();
    Open();
    EXPECT_TRUE(driver.Sees("SkinsWindowView/buyForAdsButton/inactive"));
    EXPECT_LE(Timer(), "10:00");
    // The saved moment is a day ahead, yet one full rest and a second must be enough to free the
    // button.
    driver.Wait(Model().AdsTimerTime() + 1);
    EXPECT_TRUE(driver.Sees("SkinsWindowView/buyForAdsButton/active"));

    // By the clock the saved moment still lies almost a day ahead, so opening the window again
    // must not bring the lock back.
    LeaveFor(20);
    Open();
    EXPECT_TRUE(driver.Sees("SkinsWindowView/buyForAdsButton/active"));
}

TEST_F(SkinsWindow, APreviewThatFailsToLoadLeavesTheCardsAndTheBottomBarWorking) {
    StartColony();
    // The container is handed out as const; the cast lets the test point one skin at a model that
    // does not exist. This has to happen before the window opens and starts loading.
    auto& models = const_cast<AntSkinsContainer&>(driver.Resolve<AntSkinsContainer>());
    for (SkinReference& reference : models.skins) {
        if (reference.skin == AntSkin::AntWithWings) reference.assetReference = "objects/skins/nothing";
    }
    Open();
    TapWhenShown("SkinsWindowView/freeTab/scout");
    // The failed load must be reported as an error and not pass silently.
    EXPECT_FALSE(TakeErrors().empty());

    // The next card still answers, and so does the bottom bar.
    driver.Tap("SkinsWindowView/vipToggle");
    TapWhenShown("SkinsWindowView/vipTab/lizard");
    // The lizard has not been bought, so this is the window's choice of card and not the worn
    // skin.
    EXPECT_EQ(Window().SelectedSkin(), Model().PaidSkins().front());
    // The preview of the next card must load although the load before it failed.
    ASSERT_NE(Preview(), nullptr);
    TapWhenShown("SkinsWindowView/bottomBar/mapButton");
    driver.Until("MapWindowView/bottomBar");
}

TEST_F(SkinsWindow, APaidSkinIsBoughtWithItsPriceShownAndWornAtOnce) {
    StartColony();
    Open();
    driver.Tap("SkinsWindowView/vipToggle");
    TapWhenShown("SkinsWindowView/vipTab/queen");
    // The queen's card is that of AntSkin::Gold, as the record shows after the purchase.
    EXPECT_EQ(driver.TextOf("SkinsWindowView/buyButton/price"), "Free");
    // A free skin still to be won has nothing to buy.
    driver.Tap("SkinsWindowView/freeToggle");
    TapWhenShown("SkinsWindowView/freeTab/scout");
    EXPECT_FALSE(driver.Sees("SkinsWindowView/buyButton"));

    // Going to a free card and back also shows that the buy button returns after being hidden.
    driver.Tap("SkinsWindowView/vipToggle");
    TapWhenShown("SkinsWindowView/vipTab/queen");
    TapWhenShown("SkinsWindowView/buyButton");
    driver.Until("GetCardsWindowView/getButton");
    EXPECT_EQ(driver.TextOf("GetCardsWindowView/queen/count"), "+0");  // Bought whole, with no card.
    EXPECT_TRUE(driver.Sees("GetCardsWindowView/queen/opened"));
    TapWhenShown("GetCardsWindowView/getButton");
    driver.UntilGone("GetCardsWindowView");
    EXPECT_TRUE(Data().SkinsProgress[AntSkin::Gold].IsUnlocked);
    EXPECT_EQ(Data().SelectedSkin, AntSkin::Gold);
    EXPECT_FALSE(driver.Sees("SkinsWindowView/buyButton"));
    EXPECT_FALSE(Window().IsActivated());
}

TEST_F(SkinsWindow, ALentSkinThatAsksToBeWornIsWornAtOnce) {
    GiveAnts(3);
    StartColony();
    UntilLoaded();
    Open();
    // The second argument says whether the skin is to be worn at once. Lending alone leaves the
    // worn skin as it was.
    Model().UnlockSkinTemporary(AntSkin::Termite, false);
    EXPECT_TRUE(Data().SkinsProgress[AntSkin::Termite].IsUnlockedTemporary);
    EXPECT_EQ(Data().SelectedSkin, AntSkin::Default) << "Lent without asking to be worn";

    Model().UnlockSkinTemporary(AntSkin::Firefly, true);
    EXPECT_EQ(Data().SelectedSkin, AntSkin::Firefly);
    EXPECT_EQ(Window().SelectedSkin(), AntSkin::Firefly);
    EXPECT_EQ(LastSent<std::string>("game_open_skin", "item_name"), "Firefly");
    // Gives the ants half a second to change before each of them is checked.
    driver.Wait(0.5);
    ASSERT_FALSE(Army().ActiveAnts().empty());
    for (const AntController* ant : Army().ActiveAnts()) EXPECT_EQ(ant->CurrentSkin(), AntSkin::Firefly);
}

TEST_F(SkinsWindow, AFlickGoesOnTurningOnlyThePreviewOnShow) {
    StartColony();
    Open();
    driver.Drag("SkinsWindowView/modelView", {-200, 0});
    // A flick to the left slows down to a stop, and never turns back.
    auto& rotation = driver.Visible("SkinsWindowView/modelView").Get<boosters::SkinsWindowModelRotateController>();
    ASSERT_LT(rotation.RotationVelocity(), 0);
    // The sign is checked inside the condition, so it is tested at each poll and not just at the
    // end. The exact comparison with 0 needs the slowdown to come to a real stop.
    driver.Until([&] {
        EXPECT_LE(rotation.RotationVelocity(), 0);
        return rotation.RotationVelocity() == 0;
    });
    // A second flick just before leaving, so that the window closes on a model that may still be
    // turning.
    driver.Drag("SkinsWindowView/modelView", {200, 0});
    TapWhenShown("SkinsWindowView/bottomBar/colonyButton");
    driver.Until("MainScreenWindowView/skinButton");
    driver.Wait(1);
    EXPECT_EQ(Preview(), nullptr);
    // Read through the reference taken before the window closed, so the controller has to outlive
    // the closing.
    EXPECT_EQ(rotation.RotationVelocity(), 0);

    Open();
    driver.Wait(0.5);
    ASSERT_NE(Preview(), nullptr);
    const Vec3 forward = Preview()->LocalRotation() * axis::Forward;
    const Vec3 expected = AngleAxis(SkinsWindowController::DefaultAngle, axis::Up) * axis::Forward;
    // The dot product of two unit vectors is 1 when they point the same way. Comparing directions
    // avoids comparing quaternions, where q and -q are the same rotation. The tolerance allows
    // about 2.5 degrees.
    EXPECT_NEAR(glm::dot(forward, expected), 1, 1e-3);
}

// Starts each test with no cooldown left, so that the ant sets out without a long wait. The save
// is given in SetUp, ahead of the StartColony in the test body.
class ChestAnt : public SkinsWindow {
protected:
    void SetUp() override {
        SkinsWindow::SetUp();
        GiveSave("AntWithChestBonusData", R"({"Cooldown": 0})");
    }
    AntWithChestBonusModel& Chest() { return driver.Resolve<AntWithChestBonusModel>(); }
    float Cooldown() { return Record<AntWithChestBonusData>().Cooldown; }
    // Ends with the offer on screen and its gem button in view.
    void TapTheAnt() {
        driver.Until("AntWithChestBonusController/chestButton");
        driver.Wait(1);
        driver.Tap("AntWithChestBonusController/chestButton");
        driver.Until("BuyCardsWindowView/acceptGemsButton");
    }
};

TEST_F(ChestAnt, ItsCardsCanBeTakenForExactlyTheirGems) {
    StartColony();
    TapTheAnt();
    // Read once the offer is open, so that it names the skin whose cards are on offer.
    const AntSkin skin = Chest().Skin();
    const int before = Data().SkinsProgress[skin].GetTotalCards();
    EXPECT_FALSE(driver.Sees("BuyCardsWindowView/closeButton"));
    // The close button is held back for NoThanksDelay seconds; the extra 0.1 gets past that
    // moment.
    driver.Wait(Chest().NoThanksDelay() + 0.1);
    EXPECT_TRUE(driver.Sees("BuyCardsWindowView/closeButton"));
    EXPECT_EQ(driver.Resolve<AntWithChestBonusController>().AntWithChest(), nullptr);

    // Holding exactly the price means that 0 gems afterwards proves it was taken in full and once.
    Resources().SetResource(ResourceType::gem, Chest().GemsPrice());
    TapWhenShown("BuyCardsWindowView/acceptGemsButton");
    TapWhenShown("GetCardsWindowView/getButton");
    driver.UntilGone("GetCardsWindowView");
    EXPECT_EQ(Held(ResourceType::gem), 0);
    EXPECT_EQ(Data().SkinsProgress[skin].GetTotalCards(), before + Chest().CardsForGems());
    EXPECT_GT(Cooldown(), 0);
    EXPECT_EQ(Sent("offer_show_popup"), 1);
    EXPECT_EQ(LastSent<std::string>("offer_accept_popup", "accept_type"), "gems");
}

TEST_F(ChestAnt, ARefusedChestWaitsForTheNextAndAShortfallOpensTheMiniShop) {
    RecordPopups();
    StartColony();
    TapTheAnt();
    TapWhenShown("BuyCardsWindowView/acceptGemsButton");  // 0.3 s after it opened.
    driver.Wait(0.5);
    EXPECT_THAT(popups.calls,
                testing::ElementsAre("mini-shop " + SuperNumber(static_cast<float>(Chest().GemsPrice())).ToLine()));
    // Back from the mini-shop, the window opens as it did the first time, and the pause of its close button begins
    // again.
    EXPECT_EQ(Sent("offer_show_popup"), 2);
    auto& view = driver.Visible("BuyCardsWindowView").Get<BuyCardsWindowView>();
    // The same view is shown twice, so a card left over from the first time would make this 2.
    EXPECT_EQ(std::ranges::count_if(view.GetNode().GetAllInChildren<SkinCardView>(),
                                    [](const SkinCardView* card) { return card->IsActiveAndEnabled(); }),
              1);
    // Since the first opening 0.3 + 0.5 + delay - 0.65 = delay + 0.15 seconds have passed, so the
    // button would be showing had its pause not begun again. Since the return it is at most delay
    // - 0.15.
    driver.Wait(Chest().NoThanksDelay() - 0.65);
    EXPECT_FALSE(driver.Sees("BuyCardsWindowView/closeButton"));
    TapWhenShown("BuyCardsWindowView/closeButton");
    driver.UntilGone("BuyCardsWindowView");
    const float cooldown = Cooldown();
    EXPECT_GT(cooldown, 0);
    driver.Wait(3);
    EXPECT_LT(Cooldown(), cooldown);
}

TEST_F(ChestAnt, AnAntThatIsNotTappedIsMissedAtTheEndOfItsPath) {
    StartColony();
    driver.Until("AntWithChestBonusController/chestButton");
    auto& controller = driver.Resolve<AntWithChestBonusController>();
    // The controller lets go of the ant at the end of the path. The walk is long, hence a limit of
    // 120 seconds.
    driver.Until([&] { return controller.AntWithChest() == nullptr; }, 120);
    // A missed ant starts the cooldown just as a taken or a refused offer does.
    EXPECT_GT(Cooldown(), 0);
    EXPECT_FALSE(driver.Sees("AntWithChestBonusController/chestButton"));
}

/// The ant walks every location's path to its end.
class LongChestAnt : public ChestAnt, public testing::WithParamInterface<const char*> {};

TEST_P(LongChestAnt, CrossesTheLocation) {
    // Every location before it is complete.
    std::string saves;
    // For "Beach" this gives Forest and Picnic State 3 and Beach State 2, then stops. The loop
    // variable is a std::string so that == compares the text and not two pointers.
    for (const std::string id : {"Forest", "Picnic", "Beach", "Garden", "Kitchen"}) {
        saves += fmt::format(R"("{}": {{"State": {}}})", id, id == GetParam() ? 2 : 3);
        if (id == GetParam()) break;
        saves += ", ";
    }
    // In the format string {{ and }} stand for single braces, and the {} among them takes the list
    // built above.
    GiveSave("WorldSaveData", fmt::format(R"({{"LocationID": "{}", "LocationSaves": {{{}}}}})", GetParam(), saves));
    StartColony();
    UntilLoaded();
    ASSERT_EQ(World().CurrentLocationId(), GetParam());
    driver.Until("AntWithChestBonusController/chestButton", 60);
    auto& controller = driver.Resolve<AntWithChestBonusController>();
    ASSERT_NE(controller.AntWithChest(), nullptr);
    const Vec3 start = controller.AntWithChest()->GetNode().Position();
    Vec3 last = start;
    driver.Until(
        [&] {
            // The position is noted while the ant exists, because the controller has no ant left
            // to ask once the walk is over.
            if (controller.AntWithChest()) last = controller.AntWithChest()->GetNode().Position();
            return controller.AntWithChest() == nullptr;
        },
        120);
    // Shows that the ant really travelled and did not vanish near its start.
    EXPECT_GT(glm::distance(start, last), 10);
}

// A location added here must be in the loop's list too, or the loop never reaches its break and
// the saved JSON ends in a comma.
INSTANTIATE_TEST_SUITE_P(Locations, LongChestAnt, testing::Values("Forest", "Picnic", "Beach", "Garden", "Kitchen"));

}  // namespace
}  // namespace tests
