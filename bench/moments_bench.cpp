#include <fstream>

#include <malloc.h>

#include "core/saves/data_container.h"
#include "drive/inspection.h"
#include "harness.h"
#include "support/bot.h"
#include "support/screens_fixture.h"

namespace bench {
namespace {

constexpr Int2 PhoneScreen{720, 1280};
constexpr double Milliseconds = 1000;

/// The colony of a player late in the game, on the frames around the moments that do the most at once. A frame is an
/// update and a drawing read back from the renderer, in this thread's processor time.
class Moments : public tests::ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        driver.host.options.size = PhoneScreen;
        GiveSave("WorldSaveData", R"({"LocationID": "Kitchen", "LocationSaves": {
            "Forest": {"State": 3}, "Picnic": {"State": 3}, "Beach": {"State": 3}, "Garden": {"State": 3},
            "Kitchen": {"State": 2, "LevelNumber": 3}}})");
        GiveAnts(60);  // Every location shares the first one's economy unless the remote configuration parts them.
    }
    /// Starts the game and plays until its ants are at work and everything it draws has been drawn once.
    void Start() {
        StartColony();
        UntilLoaded();
        PlayFor(3);
        ASSERT_GT(Economy().GrowAntModel().AntCount(), 0);
    }
    double Frame() {
        const double start = ThreadSeconds();
        driver.Step();
        driver.Screenshot();
        return ThreadSeconds() - start;
    }
    /// The longest frame of these seconds of play.
    double PlayFor(double seconds) {
        double longest = 0;
        for (double played = 0; played < seconds; played += driver.frameTime) longest = std::max(longest, Frame());
        return longest;
    }
    /// The longest frame until the condition holds, and for a second after.
    double PlayUntil(const std::function<bool()>& condition, double patience) {
        double longest = 0;
        for (double played = 0; !condition(); played += driver.frameTime) {
            if (played > patience) Fail("It did not happen within {} s", patience);
            longest = std::max(longest, Frame());
        }
        return std::max(longest, PlayFor(1));
    }
    /// A tap, with the two frames that it takes counted as one, and the frames that follow until the screen rests.
    double TapAndRest(std::string_view address) {
        driver.Until([&] { return driver.Sees(address) && drive::CanTap(driver.Visible(address)); }, 10);
        const double start = ThreadSeconds();
        driver.Tap(address);
        driver.Screenshot();
        return std::max(ThreadSeconds() - start, PlayFor(1.5));
    }
};

TEST_F(Moments, NoFrameIsLongAtASave) {
    Start();
    auto& records = driver.Resolve<DataContainer>();
    auto& progress = driver.Resolve<SaveDataContainer>();
    double longest = 0;
    for (int save = 0; save < 10; ++save) {
        const double start = ThreadSeconds();
        records.Save();
        progress.Save();
        longest = std::max(longest, ThreadSeconds() - start + Frame());
        PlayFor(0.5);
    }
    ExpectAtMost("The longest frame that saves every record, in ms", longest * Milliseconds, 50);
}

TEST_F(Moments, NoFrameIsLongAtALevelChange) {
    Start();
    const std::string before = World().CurrentLevel()->LevelId();
    World().DebugCompleteLevel();
    const double longest =
        PlayUntil([&] { return World().IsLoaded() && World().CurrentLevel()->LevelId() != before; }, 60);
    ASSERT_EQ(World().CurrentLevel()->LevelId(), "cake");
    ExpectAtMost("The longest frame of a change to the largest level, in ms", longest * Milliseconds, 50);
}

TEST_F(Moments, NoFrameIsLongAtALocationChange) {
    GiveSave("WorldSaveData", R"({"LocationSaves": {"Forest": {"State": 2, "LevelNumber": 4}}})");
    GiveAnts(30);
    Start();
    World().DebugCompleteLevel();
    // The map opens, and travels on by itself.
    const double longest =
        PlayUntil([&] { return World().IsLoaded() && World().CurrentLocation()->LocationId == "Picnic"; }, 60);
    ExpectAtMost("The longest frame of a journey to the next location, in ms", longest * Milliseconds, 50);
}

TEST_F(Moments, NoFrameIsLongAtAWindowsFirstOpening) {
    const std::pair<const char*, const char*> windows[] = {
        {"settings", "MainScreenWindowView/settingsButton"}, {"map", "MainScreenWindowView/mapButton"},
        {"skins", "MainScreenWindowView/skinButton"},        {"shop", "MainScreenWindowView/storeButton"},
        {"battle", "MainScreenWindowView/battleModeButton"},
    };
    for (const auto& [name, address] : windows) {
        Start();  // Each in a new process, as a window opens for the first time only once.
        ExpectAtMost(fmt::format("The longest frame as the {} opens for the first time, in ms", name),
                     TapAndRest(address) * Milliseconds, 50);
        driver.Quit();
    }
}

/// The bytes that the game holds from the heap, and what the process has resident: its own memory, and the pages of
/// files, such as the mapped levels, that the system may drop and read again. Those two are printed only, as they keep
/// what earlier tests in the same run let go of.
struct Memory {
    double heap = 0;
    double anonymous = 0;
    double files = 0;
};

Memory MemoryNow() {
    const struct mallinfo2 info = mallinfo2();
    Memory memory{.heap = static_cast<double>(info.uordblks + info.hblkhd)};
    std::ifstream status("/proc/self/status");
    for (std::string key; status >> key;) {
        double kilobytes = 0;
        if (key == "RssAnon:" && status >> kilobytes) memory.anonymous = kilobytes * 1e3;
        if (key == "RssFile:" && status >> kilobytes) memory.files = kilobytes * 1e3;
    }
    return memory;
}

TEST_F(Moments, MemoryHardlyGrowsOverTwoHoursOfPlay) {
    constexpr double Hour = 3600;
    driver.frameTime = 1.f / 30;
    GiveSave("WorldSaveData", "{}");
    GiveSave("AntGrowSaveData", "{}");
    StartColony();
    tests::Bot bot(driver);
    const auto play = [&](double seconds) { bot.PlayUntil([] { return false; }, seconds); };
    // The driver and the bot note every sound, event, log line and tap for tests to ask about, which the game does not.
    const auto measure = [&] {
        driver.host.ForgetNotes();
        bot.TakeScript();
        return MemoryNow();
    };
    play(60);  // The first level and the windows of a new session are in memory.
    const Memory before = measure();
    fmt::print("Memory after a minute of play: heap {:.1f} MB, resident {:.1f} MB and {:.1f} MB of files\n",
               before.heap / 1e6, before.anonymous / 1e6, before.files / 1e6);
    for (int part = 1; part <= 6; ++part) {
        play(Hour / 3);
        const Memory now = measure();
        fmt::print("  {:>3} minutes on: heap {:.1f} MB, resident {:.1f} MB and {:.1f} MB of files, at {} on \"{}\"\n",
                   part * 20, now.heap / 1e6, now.anonymous / 1e6, now.files / 1e6, World().CurrentLocationId(),
                   World().CurrentLevel()->LevelId());
    }
    const Memory after = measure();
    ExpectAtMost("Growth of the heap over two hours of play by the bot, in percent",
                 (after.heap / before.heap - 1) * 100, 5);

    // Later foods are larger. A new session that starts where the bot got to, and plays the same first minute,
    // holds what that place needs: whatever is above it was kept from the play before.
    const std::string place = World().CurrentLevel()->LevelId();
    driver.Quit();
    StartColony();
    play(60);
    const Memory fresh = measure();
    fmt::print("A new session at \"{}\" after a minute of play: heap {:.1f} MB\n", World().CurrentLevel()->LevelId(),
               fresh.heap / 1e6);
    ASSERT_EQ(World().CurrentLevel()->LevelId(), place);
    ExpectAtMost("The heap after two hours of play, above a new session's at the same place, in percent",
                 (after.heap / fresh.heap - 1) * 100, 5);
}

}  // namespace
}  // namespace bench
