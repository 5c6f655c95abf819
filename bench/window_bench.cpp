#include <chrono>
#include <fstream>
#include <thread>

#include "desktop/disk_files.h"
#include "desktop/process.h"
#include "desktop/program.h"
#include "desktop/system_clock.h"
#include "drive/inspection.h"
#include "harness.h"
#include "support/screens_fixture.h"

namespace bench {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using Words = std::vector<std::string>;

constexpr Int2 WindowSize{720, 1280};
/// Where the windows open on the virtual display, which is larger than they are.
constexpr Int2 DisplaySize{800, 1400};

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

/// The screen of a virtual X server, read from the file that it keeps it in.
class Screen {
public:
    explicit Screen(Path file) : file(std::move(file)) {}

    void Read() {
        std::ifstream in(file, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
        constexpr std::size_t HeaderWords = 25;
        if (bytes.size() < HeaderWords * 4) Fail("{} holds no screen", file.string());
        const auto word = [&](std::size_t index) {
            const auto* at = reinterpret_cast<const unsigned char*>(bytes.data()) + index * 4;
            return std::uint32_t(at[0]) << 24 | std::uint32_t(at[1]) << 16 | std::uint32_t(at[2]) << 8 | at[3];
        };
        constexpr std::size_t ColourEntry = 12;
        start = word(0) + word(19) * ColourEntry;
        rowBytes = word(12);
    }
    /// As red, green, blue, counted from the top left; the server keeps a pixel as blue, green, red and a spare byte.
    Bitmap::Pixel At(Int2 point) const {
        const std::size_t at = start + std::size_t(point.y) * rowBytes + std::size_t(point.x) * 4;
        const auto channel = [&](std::size_t offset) { return static_cast<std::uint8_t>(bytes[at + offset]); };
        return {channel(2), channel(1), channel(0), 255};
    }

    /// The part of the screen that a window covers, to look at when a figure cannot be taken.
    Bitmap Part(Int2 origin, Int2 size) const {
        Bitmap part(size);
        for (int y = 0; y < size.y; ++y) {
            for (int x = 0; x < size.x; ++x) part.At(x, size.y - 1 - y) = At(origin + Int2{x, y});
        }
        return part;
    }

private:
    Path file;
    std::string bytes;
    std::size_t start = 0;
    std::size_t rowBytes = 0;
};

/// What the kernel says of a running program.
struct Usage {
    double processorSeconds = 0;
    double residentMegabytes = 0;
};

/// A started program, once it has shown what it is measured to.
struct Opened {
    double seconds = 0;
    Usage usage;
};

Usage UsageOf(int process) {
    std::ifstream stat(fmt::format("/proc/{}/stat", process));
    std::string text((std::istreambuf_iterator<char>(stat)), {});
    // The fields after the program's name, which may hold spaces, are counted from its closing bracket.
    const Words fields = Split(std::string(Trim(text.substr(text.rfind(')') + 2))), ' ');
    constexpr std::size_t UserTime = 11, SystemTime = 12, ResidentPages = 21;
    const double tick = 1.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
    const double page = static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
    return {(std::stod(fields[UserTime]) + std::stod(fields[SystemTime])) * tick,
            std::stod(fields[ResidentPages]) * page};
}

/// The mean difference of two rows of pixels, from 0 to 255.
double Difference(const std::vector<Bitmap::Pixel>& a, const std::vector<Bitmap::Pixel>& b) {
    double sum = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        for (int c = 0; c < 3; ++c) sum += std::abs(int(a[i][c]) - int(b[i][c]));
    }
    return sum / (3.0 * static_cast<double>(a.size()));
}

/// The real programs in a window on a virtual X server, against a bare one that opens the same window and draws.
/// The game starts with the save of a player who has finished the tutorial, and is usable when a tap on its settings
/// button opens the settings window, seen by the dimming of the bottom bar.
class Window : public tests::ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        ASSERT_TRUE(server.Says("\n")) << "Xvfb does not start";
        display = "DISPLAY=:" + std::string(Trim(server.output));
        Do(fmt::format("mousemove {} {}", DisplaySize.x / 2, DisplaySize.y / 2));  // Focus follows the pointer.
        Prepare();
    }

    /// Plays the colony once, driven, to learn where the settings button is and how the bottom bar looks with and
    /// without the settings window over it; it leaves its saves behind for the real program.
    void Prepare() {
        driver.host.options.size = WindowSize;
        driver.host.clock.now = desktop::SystemClock().UtcNow();
        StartColony();
        constexpr auto Settings = "MainScreenWindowView/settingsButton";
        driver.Until([&] { return driver.Sees(Settings) && drive::CanTap(driver.Visible(Settings)); }, 30);
        driver.Wait(1);
        const Vec2 point = drive::TapPoint(driver.Visible(Settings));
        settings = {static_cast<int>(point.x), WindowSize.y - static_cast<int>(point.y)};
        mainBar = BarOf(driver.Screenshot());
        driver.Tap(Settings);
        driver.Wait(1);
        dimmedBar = BarOf(driver.Screenshot());
        driver.Quit();
    }
    static std::vector<Bitmap::Pixel> BarOf(const Bitmap& shot) {
        std::vector<Bitmap::Pixel> row;
        for (int x = 0; x < WindowSize.x; x += 4) row.push_back(shot.At(x, shot.size.y - 1 - BarRow));
        return row;
    }
    std::vector<Bitmap::Pixel> BarOnScreen() const {
        std::vector<Bitmap::Pixel> row;
        for (int x = 0; x < WindowSize.x; x += 4) row.push_back(screen.At(Origin() + Int2{x, BarRow}));
        return row;
    }
    /// Whether the bottom bar is on its way from the main screen's to the dimmed one: a fifth of the way will do, as
    /// the dimming fades in.
    bool IsDimming(const std::vector<Bitmap::Pixel>& bar) const {
        const double whole = Difference(mainBar, dimmedBar), fromMain = Difference(bar, mainBar);
        return fromMain >= 0.2 * whole && fromMain + Difference(bar, dimmedBar) <= 1.1 * whole;
    }
    /// Where the window stands: in the middle of the display, as no window manager moves it.
    static Int2 Origin() { return (DisplaySize - WindowSize) / 2; }

    Process Start(const Path& program, const Path& folder) const {
        Words command{"env", "-u", "WAYLAND_DISPLAY", "-u", "SDL_VIDEODRIVER", display, "SDL_AUDIODRIVER=dummy"};
        command.insert(command.end(), {program.string(), "--data-dir", folder.string(), "--size",
                                       fmt::format("{}x{}", WindowSize.x, WindowSize.y)});
        return Process(command);
    }
    std::string Do(const std::string& steps) const {
        Process tool(Split("env " + display + " xdotool " + steps, ' '));
        EXPECT_EQ(tool.Finish(), 0) << steps << ": " << tool.output;
        return std::string(Trim(tool.output));
    }
    static Path ProgramPath(const std::string& name) {
        return desktop::AssetFolder().parent_path().parent_path() / "bin" / name;
    }

    /// The bare program, until its first frame is on the screen.
    Opened OpenBare() {
        tests::TempFolder folder;
        const auto start = Clock::now();
        Process bare = Start(ProgramPath("window-probe"), folder.path);
        const Int2 inButton = Origin() + Int2{30, 30};
        for (;;) {
            screen.Read();
            if (screen.At(inButton) != Bitmap::Pixel{0, 0, 0, 255}) break;
            if (SecondsSince(start) > 30) Fail("The bare program shows nothing");
            std::this_thread::sleep_for(2ms);
        }
        Opened opened{SecondsSince(start), UsageOf(bare.Id())};
        std::this_thread::sleep_for(2s);  // Whatever it does after the first frame counts for its memory.
        opened.usage.residentMegabytes = UsageOf(bare.Id()).residentMegabytes;
        return opened;
    }

    /// The game, until a tap on its settings button dims the main screen. `then` runs while it still plays.
    Opened OpenGame(const std::function<void(int process)>& then = {}) {
        const auto start = Clock::now();
        Process game = Start(ProgramPath("formicary"), data.path);
        // A tap every 20 ms from one tool, as starting a tool for each takes longer than that on a busy machine.
        const Int2 button = Origin() + settings;
        std::optional<Process> tapping;
        tapping.emplace(Split(
            fmt::format("env {} xdotool mousemove {} {} click --repeat 3000 --delay 20 1", display, button.x, button.y),
            ' '));
        for (;;) {
            screen.Read();
            if (IsDimming(BarOnScreen())) break;
            if (SecondsSince(start) > 30) {
                const Path shot = shown.path.parent_path() / "unanswered.png";
                desktop::DiskFiles().Write(shot, screen.Part(Origin(), WindowSize).ToPng());
                Fail("The game does not answer a tap, see {}: {}", shot.string(), game.output);
            }
            std::this_thread::sleep_for(2ms);
        }
        tapping.reset();
        Opened opened{SecondsSince(start), UsageOf(game.Id())};
        std::this_thread::sleep_for(2s);
        opened.usage.residentMegabytes = UsageOf(game.Id()).residentMegabytes;
        if (then) then(game.Id());
        return opened;
    }

    /// The share of a core that the process takes once focus has gone to the display's root window.
    double IdleShare(int process) const {
        Do("mousemove 1 1 windowfocus " + Do("search --maxdepth 0 --name .*"));
        std::this_thread::sleep_for(1s);
        constexpr double Seconds = 10;
        const double before = UsageOf(process).processorSeconds;
        std::this_thread::sleep_for(std::chrono::duration<double>(Seconds));
        return (UsageOf(process).processorSeconds - before) / Seconds;
    }

    tests::TempFolder shown;
    Process server{{"sh", "-c",
                    fmt::format("exec Xvfb -displayfd 1 -screen 0 {}x{}x24 -fbdir {} -br -nolisten tcp -noreset "
                                "2>/dev/null",
                                DisplaySize.x, DisplaySize.y, shown.path.string())}};
    Screen screen{shown.path / "Xvfb_screen0"};
    std::string display;
    Int2 settings;
    std::vector<Bitmap::Pixel> mainBar, dimmedBar;
    /// Counted from the top, as the screen's rows are; a bitmap's are counted from the bottom.
    static constexpr int BarRow = WindowSize.y - 30;
};

/// The median of three starts of each, taking turns, as the machine may be busy.
Opened Median(std::vector<Opened> runs) {
    std::sort(runs.begin(), runs.end(), [](auto& a, auto& b) { return a.seconds < b.seconds; });
    return runs[runs.size() / 2];
}

TEST_F(Window, TheGameStartsQuicklyInLittleMemoryAndRestsWithoutFocus) {
    std::vector<Opened> bares, games;
    double idleShare = 0;
    for (int run = 0; run < 3; ++run) {
        bares.push_back(OpenBare());
        games.push_back(OpenGame([&](int process) {
            if (run == 0) idleShare = IdleShare(process);
        }));
    }
    const Opened bare = Median(bares), game = Median(games);

    fmt::print("The bare program's first frame: {:.3f} s, {:.3f} s of processor, {:.0f} MB resident\n", bare.seconds,
               bare.usage.processorSeconds, bare.usage.residentMegabytes);
    fmt::print("The game's main screen answers a tap: {:.3f} s, {:.3f} s of processor, {:.0f} MB resident\n",
               game.seconds, game.usage.processorSeconds, game.usage.residentMegabytes);
    ExpectAtMost("Start to a main screen that answers, in seconds", game.seconds, 1);
    ExpectAtMost("Start to a main screen that answers, in the bare program's first frames", game.seconds / bare.seconds,
                 4);
    ExpectAtMost("Resident memory above the bare program's, in MB",
                 game.usage.residentMegabytes - bare.usage.residentMegabytes, 150);
    ExpectAtMost("Processor time without focus, in percent of a core", idleShare * 100, 1);
}

}  // namespace
}  // namespace bench
