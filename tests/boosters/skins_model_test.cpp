/*
 * Checks what draws, unlocks, loaded saves and the chest do to the skins' progress, mostly by
 * calling the model and seldom through a window. The usual path is to start a colony, edit the
 * SkinsData record or lay JSON over the settings, call the model and read the record back. Draw
 * results come through a subscription made by the first call of Draws(), so that call has to
 * precede the draw to be caught. The capacity test works on a bare SkinsData, and the last test
 * needs no colony at all.
 */
#include "boosters/skins/skins_model.h"

#include <fstream>
#include <regex>

#include "boosters/skins/chest/ant_with_chest_bonus_model.h"
#include "boosters/skins/window/skin_buttons.h"
#include "support/screens_fixture.h"

namespace tests {
namespace {

using boosters::AntWithChestBonusModel;
using boosters::BuyForAdsButtonView;
using boosters::SkinCards;
using boosters::SkinProgress;
using boosters::SkinsData;
using boosters::SkinsModel;

/// The skins of a player who has finished the tutorial, with their catalogue as authored.
class Skins : public ScreensTest {
protected:
    SkinsModel& Model() { return driver.Resolve<SkinsModel>(); }
    SkinsData& Data() { return Record<SkinsData>(); }
    /// Lays settings over the authored ones, as remote values would.
    void Set(std::string_view json) { ReadJson(json, Model()); }
    // Returns a reference into the saved record, so a write through it is what the model sees
    // next.
    SkinProgress& Progress(AntSkin skin) { return Data().SkinsProgress[skin]; }
    /// Records the cards of every draw.
    std::vector<SkinCards>& Draws() {
        // Subscribes on the first call only; a second subscription would record each draw twice.
        if (!drawing)
            drawing = Model().OnGetCards.Subscribe([this](const SkinCards& cards) { draws.push_back(cards); });
        return draws;
    }

private:
    std::vector<SkinCards> draws;
    Subscription drawing;
};

TEST_F(Skins, DrawsGiveCardsOfLockedFreeSkinsOnlyAndUnlockThoseTheyComplete) {
    StartColony();
    // One skin is owned and one is only lent. The draw must pass over both.
    Progress(AntSkin::AntWithWings) = {.IsUnlocked = true, .CardsForAds = 5};
    Progress(AntSkin::Termite).IsUnlockedTemporary = true;
    const int cardsToUnlockBee = Model().SettingsOf(AntSkin::Bee).CardsToUnlock;
    // One card short, so a single Bee card among the 300 completes it.
    Progress(AntSkin::Bee).CardsForGems = cardsToUnlockBee - 1;
    Set(R"({"cardsForAds": 300})");

    const std::vector<SkinCards>& draws = Draws();
    // True draws the count set for videos, cardsForAds; false draws cardsForGems.
    Model().GetCards(true);
    ASSERT_EQ(draws.size(), 1u);
    int total = 0;
    for (const auto& [skin, count] : draws[0]) {
        total += count;
        EXPECT_FALSE(Model().SettingsOf(skin).IsPaid()) << EnumName(skin);
        EXPECT_NE(skin, AntSkin::AntWithWings);
        EXPECT_NE(skin, AntSkin::Termite);
        EXPECT_NE(skin, AntSkin::Default);
    }
    EXPECT_EQ(total, 300);
    // Cards past the count that unlocked a skin stay on it, as 7/5 would.
    EXPECT_TRUE(Progress(AntSkin::Bee).IsUnlocked);
    EXPECT_GE(Progress(AntSkin::Bee).GetTotalCards(), cardsToUnlockBee);
    // A draw unlocks without changing the worn skin, unlike UnlockSkin, which also selects.
    EXPECT_EQ(Data().SelectedSkin, AntSkin::Default);
    EXPECT_GT(Sent("game_open_skin"), 1);
}

TEST_F(Skins, ADrawWithNothingToDrawGrantsNothingAndEnds) {
    StartColony();
    Set(R"({"cardsForGems": 0})");
    const std::vector<SkinCards>& draws = Draws();
    Model().GetCards(false);
    // Subscribers are still told of an empty draw, once and with no cards.
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_TRUE(draws[0].empty());

    // Weights that are all zero, or skins that need no cards, must not hang the draw either.
    std::ifstream file(std::string(SOURCE_FOLDER) + "/assets/settings/skins/skins.json");
    const std::string authored{std::istreambuf_iterator<char>(file), {}};
    // The pattern expects one space after the colon, so it depends on how the settings file is
    // laid out; a weight written otherwise would keep its value.
    Set(std::regex_replace(authored, std::regex(R"("weight": \d+)"), R"("weight": 0)"));
    Set(R"({"cardsForGems": 5})");
    Model().GetCards(false);
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_TRUE(draws[1].empty());
}

TEST_F(Skins, AnOutrightUnlockTopsUpTheGemCardsAndWearsTheSkin) {
    StartColony();
    // More cards for videos than the skin needs: those for gems go below none, and stay there across a save.
    const int needed = Model().SettingsOf(AntSkin::AntWithWings).CardsToUnlock;
    Progress(AntSkin::AntWithWings).CardsForAds = needed + 2;
    Model().UnlockSkin(AntSkin::AntWithWings);
    // The gem count is set so that both counts add up to what is needed: needed - (needed + 2) =
    // -2.
    EXPECT_EQ(Progress(AntSkin::AntWithWings).CardsForGems, -2);
    EXPECT_TRUE(Progress(AntSkin::AntWithWings).IsUnlocked);
    EXPECT_EQ(Data().SelectedSkin, AntSkin::AntWithWings);
    driver.Quit();
    StartColony();
    EXPECT_EQ(Progress(AntSkin::AntWithWings).CardsForGems, -2);
    driver.Tap("MainScreenWindowView/skinButton");
    driver.Expect("SkinsWindowView/scout/count", fmt::format("{0}/{0}", needed));
    // A damaged save's count, topped up.
    Progress(AntSkin::Bee).CardsForAds = std::numeric_limits<int>::min();
    Model().UnlockSkin(AntSkin::Bee);
    // Making up for the lowest int takes at least 2^31 cards, one more than an int holds, so the
    // count stops at the maximum instead of wrapping.
    EXPECT_EQ(Progress(AntSkin::Bee).CardsForGems, std::numeric_limits<int>::max());

    const std::vector<SkinCards>& draws = Draws();
    Model().BuySkin(AntSkin::Robo);
    ASSERT_EQ(draws.size(), 1u);
    // A purchase is announced through the same event as a draw, with a count of 0.
    EXPECT_EQ(draws[0], SkinCards({{AntSkin::Robo, 0}}));
    EXPECT_EQ(Model().GetFoodMultiplierValue(), 1);
    Progress(AntSkin::Gold).IsUnlocked = true;
    Data().SelectedSkin = AntSkin::Gold;
    // The selection was written straight into the record, so the change has to be announced by
    // hand.
    Model().OnSkinChanged();
    EXPECT_EQ(Model().GetFoodMultiplierValue(), 2);
}

TEST_F(Skins, TheTimesOfVideoDrawsKeepToTheCapacityEvenWhenItIsLowered) {
    SkinsData data;
    for (std::int64_t time = 1; time <= 5; ++time) data.SaveAdsTime(time, 5);
    // Five times fill a capacity of 5, so the newest is returned. Asked about a capacity of 3, the
    // same five give 0.
    EXPECT_EQ(data.GetSavedAdsTime(5), 5);
    EXPECT_EQ(data.GetSavedAdsTime(3), 0);
    // Lowered remotely from five to three: the oldest go at once, and the lock can start again.
    data.SaveAdsTime(6, 3);
    EXPECT_EQ(data.AdsSavedTime, (std::vector<std::int64_t>{4, 5, 6}));
    EXPECT_EQ(data.GetSavedAdsTime(3), 6);
    data.SaveAdsTime(7, 0);
    // With no capacity nothing is kept, not even the time just given, and the answer is 0.
    EXPECT_TRUE(data.AdsSavedTime.empty());
    EXPECT_EQ(data.GetSavedAdsTime(0), 0);
}

TEST_F(Skins, AnOldSaveGainsNewSkinsLockedAndSkinsItDoesNotKnowCostNothingElse) {
    // "Dragon" names no skin and 99 is no skin's number, while Gold is absent. Loading must fall
    // back for these and still keep the Bee's 3 cards.
    GiveSave(
        "SkinsData",
        R"({"SkinsProgress": {"Default": {"IsUnlocked": true}, "Bee": {"CardsForAds": 3}, "Dragon": {"CardsForAds": 4}},
                              "SelectedSkin": 99})");
    StartColony();
    EXPECT_EQ(Data().SelectedSkin, AntSkin::Default);
    EXPECT_EQ(Progress(AntSkin::Bee).CardsForAds, 3);
    EXPECT_TRUE(Progress(AntSkin::Gold).IsLocked());
    EXPECT_EQ(Progress(AntSkin::Gold).GetTotalCards(), 0);
    EXPECT_TRUE(Model().HasLockedFreeSkins());
}

TEST_F(Skins, TheChestBringsOneOfTheFreeSkinsThatLackTheFewestCards) {
    StartColony();
    for (const SkinsModel::SkinSettings& entry : Model().Skins()) {
        // The free skins lack 5 cards each; Bee and Moth are then set to lack 2, which makes them
        // the only candidates.
        if (!entry.IsPaid()) Progress(entry.Skin).CardsForAds = entry.CardsToUnlock - 5;
    }
    Progress(AntSkin::Bee).CardsForAds = Model().SettingsOf(AntSkin::Bee).CardsToUnlock - 2;
    Progress(AntSkin::Moth).CardsForAds = Model().SettingsOf(AntSkin::Moth).CardsToUnlock - 2;
    auto& chest = driver.Resolve<AntWithChestBonusModel>();
    std::map<AntSkin, int> chosen;
    for (int i = 0; i < 200; ++i) ++chosen[chest.GetCardType()];
    // Checked before the lookups below, because operator[] on the map would add a missing skin and
    // change the size.
    EXPECT_EQ(chosen.size(), 2u);
    // An even choice gives about 100 of the 200 to each, so 60 leaves ample room for chance.
    EXPECT_GT(chosen[AntSkin::Bee], 60);
    EXPECT_GT(chosen[AntSkin::Moth], 60);

    // Both candidates lack 2 cards, so the skin is completed whichever of them the chest holds.
    chest.GetCards(false, 2);
    EXPECT_TRUE(Progress(chest.Skin()).IsUnlocked);
}

TEST(SkinButtons, TheLockShowsMinutesAndSecondsWithinTheHour) {
    // The fraction is dropped, not rounded: 65.9 reads as 65 seconds.
    EXPECT_EQ(BuyForAdsButtonView::FormatTime(65.9f), "01:05");
    // Whole hours are left out: 3725 - 3600 = 125 seconds, which is 02:05.
    EXPECT_EQ(BuyForAdsButtonView::FormatTime(3725), "02:05");
    EXPECT_EQ(BuyForAdsButtonView::FormatTime(-3), "00:00");
}

}  // namespace
}  // namespace tests
