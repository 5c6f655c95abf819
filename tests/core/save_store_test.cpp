/*
 * Runs the save store against a disk that can fail, freeze, fill up or hold damaged files, and
 * checks what the next start reads. Records are written to waiting .tmp files, a list named
 * saves.commit then names them, and renames put them in place; a start that finds a list finishes
 * its work or reads around it. A previous copy in BackUps stands in for a damaged record. Most
 * tests follow one path: save, break something, open a second store on the same folder, compare,
 * and save again.
 */
#include <sys/stat.h>

#include "core/numbers/super_number.h"
#include "core/profile/base_user_profile_model.h"
#include "core/saves/data_container.h"
#include "core/shared_enums.h"
#include "support/fixtures.h"

namespace tests {

using namespace core;
using testing::ElementsAre;
using testing::HasSubstr;

// A saved member of this type carries a "$type" tag, and only a type listed by Subtypes may be
// named there.
struct Pet {
    virtual ~Pet() = default;
    virtual void Describe(Archive&) {}
    static std::vector<Subtype<Pet>> Subtypes();
};

struct Aphid : Pet {};

// Defined here because Aphid derives from Pet and cannot be named inside it.
std::vector<Subtype<Pet>> Pet::Subtypes() {
    return {SubtypeOf<Pet, Aphid>()};
}

// Exists to nest Stock: the tag then reads "tests.Larder+Stock", while the file is plain
// Stock.sav.
struct Larder {
    struct Stock : SaveableBase {
        int Count = 0;
        SuperNumber Food;
        OrderedMap<AntSkin, int> Cards;
        std::vector<int> Pieces;
        DateTime Seen;
        std::unique_ptr<Pet> Kept;

        // Robo starts at 2 so that a test can tell a default that is kept from one that a file
        // replaces.
        void InitDefaultData() override { Cards = {{AntSkin::Bee, 1}, {AntSkin::Robo, 2}}; }
        // The order of these calls is the order of the members in the file, and the names are its
        // keys. Changing either breaks the exact text expected below.
        void Describe(Archive& archive) override {
            archive.Field("Count", Count);
            archive.Field("Food", Food);
            archive.Field("Cards", Cards);
            archive.Field("Pieces", Pieces);
            archive.Field("Seen", Seen);
            archive.Field("Kept", Kept);
        }
    };
};

namespace {

using Stock = Larder::Stock;

class SaveStoreTest : public EngineTest {
protected:
    /// A store of a new run.
    DataContainer Open() { return {Game().host, Game().log}; }
    std::string Read(const std::string& file) { return driver.host.files.Read(data.path / file); }
    void Write(const std::string& file, std::string_view text) {
        driver.host.files.CreateFolders((data.path / file).parent_path());
        driver.host.files.Write(data.path / file, text);
    }
    // Makes every change to a path containing pathPart fail. A later call replaces the hook, so a
    // part that matches no path, such as "nowhere", lifts the fault. The text is captured by value
    // because the hook outlives this call.
    void FailChanges(std::string pathPart) {
        driver.host.files.beforeChange = [pathPart](std::string_view, const Path& path) {
            if (path.string().find(pathPart) != std::string::npos) Fail("the disk is full");
        };
    }
};

TEST_F(SaveStoreTest, WritesTaggedMembersInOrderAndReadsThemBack) {
    std::string atStart;
    {
        DataContainer store = Open();
        Stock& stock = store.GetData<Stock>();
        // The store keeps one object per type, so references stay shared between callers.
        EXPECT_EQ(&stock, &store.GetData<Stock>());
        ASSERT_TRUE(store.Save());
        atStart = Read("Saves/Stock.sav");
        stock.Food = 1500;
        stock.Pieces = {7, 3};
        stock.Seen = *DateTime::Parse("2026-03-01T12:30:00.25Z");
        stock.Kept = std::make_unique<Aphid>();
        // Asking for a record is what loads it and makes it part of the next save.
        store.GetData<UserStats>();
        ASSERT_TRUE(store.Save());
        // The backup is one save behind: it gets the text that the second save replaced.
        EXPECT_EQ(Read("BackUps/Stock.sav"), atStart);
    }
    const std::string saved = Read("Saves/Stock.sav");
    // Parsed and printed again without layout, so that only content and order count. The amount
    // 1500 is written as 1.5 at power 1.
    EXPECT_EQ(ToText(*ParseJson(saved), false),
              R"({"$type":"tests.Larder+Stock, Formicary","Count":0,)"
              R"("Food":{"$type":"core.SuperNumber, Formicary","Value":1.5,"Notation":0,"NotationInt":1},)"
              R"("Cards":{"$type":"Map<core.AntSkin, int>","Bee":1,"Robo":2},)"
              R"("Pieces":{"$type":"List<int>","$values":[7,3]},"Seen":"2026-03-01T12:30:00.250000Z",)"
              R"("Kept":{"$type":"tests.Aphid, Formicary"}})");
    EXPECT_THAT(Read("Saves/UserStats.sav"), HasSubstr("core.UserStats, BrimvaleCommon"));

    DataContainer restarted = Open();
    // Reading and writing again gives the same text byte for byte.
    EXPECT_EQ(restarted.GetData<Stock>().SerializeData(), saved);
    // The copy waits for the next save, and goes in its commit.
    EXPECT_EQ(Read("BackUps/Stock.sav"), atStart);
    ASSERT_TRUE(restarted.Save());
    EXPECT_EQ(Read("BackUps/Stock.sav"), saved);
}

TEST_F(SaveStoreTest, AFileIsLaidOverTheDefaults) {
    // Bee is not in the file and keeps its default 1, Robo's 2 becomes 5, and Gold is added. The
    // unknown "Old" is ignored. With no "NotationInt" the power comes from "Notation": 2 at power
    // 3 is 2B.
    Write("Saves/Stock.sav", R"({"Cards": {"Robo": 5, "Gold": 6}, "Food": {"Value": 2, "Notation": 3}, "Old": 1})");
    DataContainer store = Open();
    const Stock& stock = store.GetData<Stock>();
    EXPECT_THAT(std::vector(stock.Cards.begin(), stock.Cards.end()),
                ElementsAre(std::pair(AntSkin::Bee, 1), std::pair(AntSkin::Robo, 5), std::pair(AntSkin::Gold, 6)));
    EXPECT_EQ(stock.Food.ToLine(), "2B");
}

TEST_F(SaveStoreTest, ABrokenFileIsSetAsideAndLeavesNothingBehind) {
    // A good beginning. If a failed read left its partial result behind, Count would be 9 and
    // Pieces would hold an item.
    const std::string start = R"({"Count": 9, "Pieces": [1], )";
    // Besides broken JSON, the list has values that parse but do not fit: 1e20 for an int, 1e39
    // for a float, negative amounts, and tags of the wrong type. 1000 at power 18256 would
    // normalize to 1 at 18257, one past the largest. The last two are 200,000 open brackets and a
    // text of 5 MiB, which the reader has to refuse without running out of stack or taking them
    // in.
    const std::string broken[] = {
        "",
        "null",
        "[]",
        start,
        start + R"("Seen": "soon"})",
        start + R"("Cards": {"Bee": 1e20}})",
        start + R"("Food": {"Value": 1e39}})",
        start + R"("Food": {"Value": NaN}})",
        start + R"("Food": {"Value": -1}})",
        start + R"("Food": {"Value": 1, "NotationInt": -2}})",
        start + R"("Food": {"Value": 1, "NotationInt": 2147483647}})",
        start + R"("Food": {"Value": 3.4e38, "NotationInt": 18256}})",
        start + R"("Food": {"Value": 1000, "NotationInt": 18256}})",
        start + R"("$type": "core.UserStats, BrimvaleCommon"})",
        start + R"("Kept": {"$type": "core.UserStats, Formicary"}})",
        start + R"("Deep": )" + std::string(200'000, '['),
        start + R"("Huge": ")" + std::string(5 << 20, 'x') + "\"}",
    };
    for (const std::string& text : broken) {
        // Cut short, since the longest text is 5 MiB.
        SCOPED_TRACE(text.substr(0, 100));
        Write("Saves/Stock.sav", text);
        Write("BackUps/Stock.sav", R"({"Count": 4})");
        DataContainer store = Open();
        EXPECT_EQ(store.GetData<Stock>().Count, 4);
        EXPECT_TRUE(store.GetData<Stock>().Pieces.empty());
        ASSERT_TRUE(store.Save());
        // The save puts the record taken from the backup back in the main place.
        EXPECT_THAT(Read("Saves/Stock.sav"), HasSubstr(R"("Count": 4)"));
    }
    EXPECT_EQ(driver.host.log.Count("is set aside"), std::ssize(broken));
    // Each damaged file keeps a name of its own, though all were damaged within the same second.
    std::set<std::string> setAside;
    for (const Path& file : driver.host.files.List(data.path / "Saves")) {
        if (file.extension() == ".broken") setAside.insert(Read("Saves/" + file.string()));
    }
    // The sets are equal only if every text was kept unchanged and none overwrote another.
    EXPECT_EQ(setAside, std::set<std::string>(std::begin(broken), std::end(broken)));

    // With both copies damaged the record starts from its defaults.
    Write("Saves/Stock.sav", start);
    Write("BackUps/Stock.sav", start);
    DataContainer store = Open();
    EXPECT_EQ(store.GetData<Stock>().Count, 0);
    ASSERT_TRUE(store.Save());
    // There is no good older text to keep, so the new record serves as its own backup and the
    // damaged one is gone.
    EXPECT_EQ(Read("BackUps/Stock.sav"), Read("Saves/Stock.sav"));
}

TEST_F(SaveStoreTest, PlaysOnInMemoryWhenNothingCanBeWritten) {
    Write("BackUps/Stock.sav", R"({"Count": 4})");
    // Every path has a slash, so nothing on the disk can be changed. Reading still works, and the
    // backup gives Count 4.
    FailChanges("/");
    DataContainer store = Open();
    EXPECT_EQ(store.GetData<Stock>().Count, 4);
    EXPECT_EQ(store.GetData<UserData>().Name, "Player");
    EXPECT_FALSE(store.Save());
    EXPECT_EQ(Read("BackUps/Stock.sav"), R"({"Count": 4})");
    EXPECT_FALSE(TakeErrors().empty());

    FailChanges("Stock");
    EXPECT_FALSE(store.Save());
    // TakeErrors also empties the list, so this sees only the errors since the last call.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Stock was not saved")));
    // One record that cannot be written holds back the whole save.
    EXPECT_FALSE(driver.host.files.Exists(data.path / "Saves/UserData.sav"));

    FailChanges("nowhere");
    EXPECT_TRUE(store.Save());
    EXPECT_THAT(Read("Saves/UserData.sav"), HasSubstr("Player"));
    FailChanges("UserData");  // It has not changed, so it is not written again.
    EXPECT_TRUE(store.Save());
}

// Tries a fault at every single disk change of a save, once as an error and once as a kill, and
// expects both records to come from the same save after a restart.
TEST_F(SaveStoreTest, ASaveThatFailsOrIsCutOffAnywhereLeavesTheWholeOldSaveOrTheWholeNewOne) {
    drive::FaultyFiles& files = driver.host.files;
    int state = 0;
    for (const bool killed : {false, true}) {
        // The count of changes is not known beforehand: the 1 only lets the first round start, and
        // the good save inside the loop sets the real number.
        for (int faultAt = 0, operations = 1; faultAt < operations; ++faultAt) {
            SCOPED_TRACE(fmt::format("killed: {}, at operation {}", killed, faultAt));
            DataContainer store = Open();
            Stock& stock = store.GetData<Stock>();
            UserData& user = store.GetData<UserData>();
            const auto saveNextState = [&] {
                // Both records get the same number, so a mix of old and new shows as a difference
                // between them.
                stock.Count = ++state;
                user.Level = state;
                return store.Save();
            };
            ASSERT_TRUE(saveNextState());
            // A save that goes well counts the operations, so that every one of them is made to fail in turn.
            operations = 0;
            // The index of the change that moves the finished list into place. This rename is the
            // point where the new save starts to count.
            int listInPlace = -1;
            files.beforeChange = [&](std::string_view operation, const Path& path) {
                if (operation == "Rename" && path.filename() == "saves.commit") listInPlace = operations;
                ++operations;
            };
            ASSERT_TRUE(saveNextState());
            // Index 4 means that at least four changes, two per record, come before the list.
            ASSERT_GE(listInPlace, 4) << "both records are written before the list";

            int done = 0;
            files.beforeChange = [&](std::string_view, const Path&) {
                // Just one change meets the fault. After an error the store can still clean up,
                // while after a kill the frozen disk takes no further change.
                if (done++ != faultAt) return;
                files.frozen = killed;
                if (!killed) Fail("the disk failed");
            };
            // On a frozen disk the store notices nothing and reports success. An error makes it
            // report failure, even when it strikes after the list is in place and the new state
            // will be read.
            EXPECT_EQ(saveNextState(), killed);
            files.beforeChange = nullptr;
            files.frozen = false;

            DataContainer restarted = Open();
            // A fault at the list's own rename still leaves the old save. In the first round
            // states 1 and 2 are saved and 3 meets the fault, so a restart reads 2 up to that
            // index and 3 beyond it.
            const int expected = faultAt <= listInPlace ? state - 1 : state;
            EXPECT_EQ(restarted.GetData<Stock>().Count, expected);
            EXPECT_EQ(restarted.GetData<UserData>().Level, expected);
            EXPECT_FALSE(driver.host.files.Exists(data.path / "saves.commit"));
        }
    }
    TakeErrors();
}

// A list that names any other file is damaged: it is set aside, and only the records' waiting files stand for it.
TEST_F(SaveStoreTest, ACommitListThatNamesOtherFilesRenamesNothingOfThem) {
    // Beside the data folder, under a name of this test's own.
    const std::string name = data.path.filename().string() + ".sav";
    const Path outside = data.path.parent_path() / name;
    // Paths that climb out of the folder, an absolute one, one outside Saves, and one with a
    // doubled extension.
    const std::string others[] = {"preferences.json", "../" + name,          "Saves/../../" + name,
                                  outside.string(),   "Saves/Stock.sav.sav", "/Saves/x.sav"};
    // Each target gets a waiting file only so that a wrong rename would have something to move.
    // Path's += changes its object, hence the temporary copy.
    driver.host.files.Write(Path(outside) += ".tmp", "{}");
    Write("preferences.json.tmp", "{}");
    Write("Saves/Stock.sav.sav.tmp", "{}");
    int count = 0;
    for (const std::string& other : others) {
        SCOPED_TRACE(other);
        Write("Saves/Stock.sav.tmp", fmt::format(R"({{"Count": {}}})", ++count));
        // The first line is good and the second is not: one bad line spoils the whole list.
        Write("saves.commit", fmt::format("Saves/Stock.sav\n{}\n", other));
        DataContainer store = Open();
        // The new number in each round proves that the record's own waiting file was used, not a
        // leftover.
        EXPECT_EQ(store.GetData<Stock>().Count, count);
        EXPECT_FALSE(driver.host.files.Exists(data.path / "saves.commit"));
    }
    EXPECT_EQ(driver.host.log.Count("line 2 names no record's file"), std::ssize(others));
    EXPECT_TRUE(driver.host.files.Exists(Path(outside) += ".tmp"));
    EXPECT_FALSE(driver.host.files.Exists(outside));
    EXPECT_TRUE(driver.host.files.Exists(data.path / "preferences.json.tmp"));
    EXPECT_FALSE(driver.host.files.Exists(data.path / "preferences.json"));
    // This file lies outside the test's data folder, so the test removes it itself.
    driver.host.files.Remove(Path(outside) += ".tmp");
}

TEST_F(SaveStoreTest, TheProfileOwnsItemsAndItsWalletNeverGoesNegative) {
    DataContainer store = Open();
    BaseUserProfileModel profile(store);
    std::string events;
    Subscriptions listening;
    listening += profile.OnWalletUpdated.Subscribe([&] { events += "w"; });
    listening += profile.OnInventoryUpdated.Subscribe([&] { events += "i"; });
    listening += profile.OnDataUpdated.Subscribe([&](UserData&) { events += "d"; });

    EXPECT_TRUE(profile.HasItem(profile.CurrentItemId()));
    EXPECT_FALSE(profile.HasItem("keys"));
    // The refused change still enters the item, with a count of 0. Adding 3 and taking 1 then
    // leaves the 2 found after the restart.
    EXPECT_FALSE(profile.TryUpdateWallet("keys", -5));
    EXPECT_TRUE(profile.HasItem("keys"));
    profile.AddItem("keys", 3);
    EXPECT_TRUE(profile.TryUpdateWallet("keys", -1));
    profile.SetCurrentItemId("hat");
    // One event of each kind over all these calls: the refused change and the repeated add bring
    // no extra ones.
    EXPECT_EQ(events, "iwd");

    store.Save();
    DataContainer restarted = Open();
    BaseUserProfileModel again(restarted);
    EXPECT_EQ(again.GetCurrencyCount("keys"), 2);
    EXPECT_EQ(again.CurrentItemId(), "hat");
    again.ResetWallet("keys");
    EXPECT_EQ(again.GetCurrencyCount("keys"), 0);
}

TEST_F(SaveStoreTest, ACommitListThatCannotBeReadIsSetAsideAndTheNextSaveLands) {
    drive::FaultyFiles& files = driver.host.files;
    const Path list = data.path / "saves.commit";
    // 2500 good lines of 33 bytes make 82,500 bytes: wrong by length alone.
    std::string overLong;
    for (int line = 0; line < 2500; ++line) overLong += "Saves/ResourceContainerStock.sav\n";
    // Each entry spoils the list in a different way. A folder cannot be read as a file, and
    // opening a pipe that has no writer would block, so the kind of file has to be checked before
    // it is opened.
    const std::function<void()> damages[] = {
        [&] { files.CreateFolders(list); },
        [&] { Write("saves.commit", std::string(70 << 10, '\0')); },
        // Within the size limit, but no list that a save writes.
        [&] { Write("saves.commit", std::string(60 << 10, '\0')); },
        [&] { Write("saves.commit", "Saves/Stock.sav\nSaves/../Stock.sav\n"); },
        [&] { Write("saves.commit", overLong); },
        [&] { ASSERT_EQ(mkfifo(list.c_str(), 0644), 0); },
        [&] {
            Write("saves.commit", "Saves/Stock.sav\n");
            files.beforeRead = [&](const Path& file) {
                if (file == list) Fail("cannot open {}: Permission denied", file.string());
            };
        },
    };
    int count = 0;
    for (const auto& damage : damages) {
        SCOPED_TRACE(count);
        {
            DataContainer store = Open();
            store.GetData<Stock>().Count = ++count;
            // This commit is complete before the damage, so the record must survive whatever
            // happens to the list.
            ASSERT_TRUE(store.Save());
        }
        damage();
        DataContainer store = Open();
        Stock& stock = store.GetData<Stock>();
        EXPECT_EQ(stock.Count, count);
        // The list that the next save writes is its own, and can be read.
        files.beforeRead = nullptr;
        stock.Count = ++count;
        EXPECT_TRUE(store.Save());
        EXPECT_FALSE(files.Exists(list));
        // A third store shows that the save landed on disk and not just in memory.
        EXPECT_EQ(Open().GetData<Stock>().Count, count);
    }
    EXPECT_EQ(driver.host.log.Count("saves.commit cannot be read, and is set aside"), std::ssize(damages));
    int setAside = 0;
    for (const auto& entry : std::filesystem::directory_iterator(data.path)) {
        setAside +=
            entry.path().filename().string().starts_with("saves.commit.") && entry.path().extension() == ".broken";
    }
    // The damaged lists are all kept, under names that differ, so a later one does not replace an
    // earlier one.
    EXPECT_EQ(setAside, std::ssize(damages));
}

TEST_F(SaveStoreTest, WhatStandsWhereAWaitingFileBelongsAndIsNoFileIsSetAside) {
    {
        DataContainer store = Open();
        store.GetData<Stock>().Count = 1;
        ASSERT_TRUE(store.Save());
    }
    // The inner folder makes this one non-empty, so a plain removal would fail on it.
    driver.host.files.CreateFolders(data.path / "Saves/Stock.sav.tmp/inside");
    driver.host.files.CreateFolders(data.path / "saves.commit.tmp");
    // And where the copy of a record goes.
    driver.host.files.Remove(data.path / "BackUps/Stock.sav");
    driver.host.files.CreateFolders(data.path / "BackUps/Stock.sav");
    // First with a list that names the blocked waiting file, then without any list.
    for (const bool listed : {true, false}) {
        SCOPED_TRACE(listed);
        if (listed) Write("saves.commit", "Saves/Stock.sav\n");
        DataContainer store = Open();
        Stock& stock = store.GetData<Stock>();
        // The second round reads the 2 that the first one saved.
        EXPECT_EQ(stock.Count, listed ? 1 : 2);
        stock.Count = listed ? 2 : 3;
        EXPECT_TRUE(store.Save());
        EXPECT_EQ(Open().GetData<Stock>().Count, stock.Count);
        // Blocks the place again for the next round.
        driver.host.files.CreateFolders(data.path / "Saves/Stock.sav.tmp");
    }
    EXPECT_GE(driver.host.log.Count("Stock.sav.tmp is no file, and is set aside"), 2);
    EXPECT_EQ(driver.host.log.Count("saves.commit.tmp is no file, and is set aside"), 1);
    EXPECT_EQ(driver.host.log.Count("BackUps/Stock.sav is no file, and is set aside"), 1);
    EXPECT_TRUE(std::filesystem::is_regular_file(data.path / "BackUps/Stock.sav"));
}

// A kill just before the last rename of a commit, then a start at which the list cannot be read, has been emptied, or
// that rename keeps failing: the records are read as the list commits them, never half old and half new.
TEST_F(SaveStoreTest, ACommitThatCannotBeFinishedIsReadFromItsWaitingFiles) {
    drive::FaultyFiles& files = driver.host.files;
    // Each fault is set after the kill and is in force at the next start only.
    const std::function<void()> faults[] = {
        [&] {
            files.beforeRead = [](const Path& file) {
                if (file.filename() == "saves.commit") Fail("cannot open {}: Permission denied", file.string());
            };
        },
        [&] {
            files.beforeChange = [](std::string_view operation, const Path& file) {
                if (operation == "Rename" && file.filename() == "UserData.sav") Fail("cannot replace: I/O error");
            };
        },
        // A list that a save writes names at least one file: an empty one has lost its lines.
        [&] { files.Write(data.path / "saves.commit", ""); },
    };
    int state = 0;
    for (const auto& fault : faults) {
        SCOPED_TRACE(state);
        {
            DataContainer store = Open();
            store.GetData<Stock>().Count = ++state;
            store.GetData<UserData>().Level = state;
            ASSERT_TRUE(store.Save());
            store.GetData<Stock>().Count = ++state;
            store.GetData<UserData>().Level = state;
            files.beforeChange = [&](std::string_view operation, const Path& file) {
                // Freezes the disk before UserData.sav is replaced, when the other record is
                // already in place: read plainly, the files would now give two different states.
                if (operation == "Rename" && file.filename() == "UserData.sav") files.frozen = true;
            };
            store.Save();
            files.beforeChange = nullptr;
            files.frozen = false;
        }
        fault();
        {
            // This start reads under the fault. UserData has to come from its waiting file,
            // because the one in Saves is still old.
            DataContainer store = Open();
            EXPECT_EQ(store.GetData<Stock>().Count, state);
            EXPECT_EQ(store.GetData<UserData>().Level, state);
        }
        files.beforeRead = nullptr;
        files.beforeChange = nullptr;
        // The same numbers once more with the fault gone: the start before must not have dropped
        // the waiting files.
        DataContainer store = Open();
        EXPECT_EQ(store.GetData<Stock>().Count, state);
        EXPECT_EQ(store.GetData<UserData>().Level, state);
        EXPECT_TRUE(store.Save());
        // A good save finishes the old commit and leaves no list behind.
        EXPECT_FALSE(files.Exists(data.path / "saves.commit"));
    }
    TakeErrors();
}

TEST_F(SaveStoreTest, TheRecordsLandBeforeTheirBackupsAndAFailedCommitTakesItsFilesAway) {
    drive::FaultyFiles& files = driver.host.files;
    {
        DataContainer store = Open();
        // 2000 numbers make the record far larger than the 64 spare bytes allowed below, so a
        // second copy cannot fit.
        store.GetData<Stock>().Pieces.assign(2000, 7);
        store.GetData<UserData>();
        ASSERT_TRUE(store.Save());
    }
    // A record that this run does not load keeps its backup a copy of it too.
    Write("BackUps/UserData.sav", "damaged");
    DataContainer store = Open();
    Stock& stock = store.GetData<Stock>();
    // Room for the changed record, not for it and its backup.
    files.room = drive::FaultyFiles::Room{data.path, 0};
    // The limit covers all bytes in the folder, so what is already there is added up first.
    for (const Path& file : files.List(data.path)) files.room->bytes += files.SizeOf(data.path / file);
    files.room->bytes += Read("Saves/Stock.sav").size() + 64;
    stock.Count = 5;
    // The save reports failure because the backup found no room, though the record itself has
    // landed, as the 5 read below shows.
    EXPECT_FALSE(store.Save());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("was not saved")));
    for (const Path& file : files.List(data.path)) EXPECT_NE(file.extension(), ".tmp") << file;
    EXPECT_EQ(Open().GetData<Stock>().Count, 5);

    files.room.reset();
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(Read("BackUps/UserData.sav"), Read("Saves/UserData.sav"));
    // The store still knows the text from before the change and writes that as the backup,
    // although Saves already holds 5.
    EXPECT_THAT(Read("BackUps/Stock.sav"), HasSubstr(R"("Count": 0)"));
}

// Records of other builds, many and with long names, all take their copies in one commit, whose list is longer than
// any damaged list that is read.
TEST_F(SaveStoreTest, ACommitOfManyRecordsLandsWithoutSettingItsOwnListAside) {
    // With folder, extension and line end, a thousand such names make a list of about 75,000
    // bytes.
    const std::string longName(60, 'R');
    for (int record = 0; record < 1000; ++record) Write(fmt::format("Saves/{}{}.sav", longName, record), "{}");
    DataContainer store = Open();
    store.GetData<Stock>().Count = 1;
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(driver.host.log.Count("cannot be read"), 0);
    // Backups are made for records that this run does not load, too.
    EXPECT_EQ(Read(fmt::format("BackUps/{}999.sav", longName)), "{}");
    for (const Path& file : driver.host.files.List(data.path)) EXPECT_NE(file.extension(), ".broken") << file;
}

TEST_F(SaveStoreTest, OnlyARegularFileIsReadAsARecord) {
    Write("BackUps/Stock.sav", R"({"Count": 4})");
    const Path file = data.path / "Saves/Stock.sav";
    driver.host.files.CreateFolders(file.parent_path());
    // A pipe without a writer would block the reader, and /dev/zero has no end. Either would hang
    // the start if it were opened and read like a file.
    const std::function<void()> strangers[] = {
        [&] { ASSERT_EQ(mkfifo(file.c_str(), 0644), 0); },
        [&] { std::filesystem::create_symlink("/dev/zero", file); },
        [&] { driver.host.files.CreateFolders(file); },
    };
    for (const auto& stranger : strangers) {
        stranger();
        DataContainer store = Open();
        EXPECT_EQ(store.GetData<Stock>().Count, 4);
        EXPECT_TRUE(store.Save());
        EXPECT_TRUE(std::filesystem::is_regular_file(file));
        // Clears the place, since making the next stranger needs the name to be free.
        driver.host.files.Remove(file);
    }
    EXPECT_EQ(driver.host.log.Count("it is not a regular file"), std::ssize(strangers));
}

TEST_F(SaveStoreTest, AnAmountIsReadInItsNormalForm) {
    // 3.4e38 at power 0 is 340 at power 12, as 1000 to the 12th is 1e36. The reader normalizes it,
    // and the next save writes the normal form.
    Write("Saves/Stock.sav", R"({"Food": {"Value": 3.4e38, "NotationInt": 0}})");
    DataContainer store = Open();
    const SuperNumber food = store.GetData<Stock>().Food;
    EXPECT_EQ(food.NotationInt(), 12);
    EXPECT_LT(food.Value, 1000);
    EXPECT_EQ(food.ToLine(), SuperNumber(3.4e38).ToLine());
    ASSERT_TRUE(store.Save());
    EXPECT_THAT(Read("Saves/Stock.sav"), HasSubstr(R"("NotationInt": 12)"));
}

}  // namespace

}  // namespace tests
