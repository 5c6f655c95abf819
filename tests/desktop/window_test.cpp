/*
 * Starts the built programs against a virtual X server and checks them from outside: by their
 * output, exit codes and files. SetUp learns the display number from the server, Start runs a
 * program on that display with a data folder of its own, and Do plays the user through xdotool. A
 * test waits for an expected line or file before its next step, since program and test run side by
 * side. Programs are locals of the tests, so they end before the fixture stops the server.
 */
#include <csignal>
#include <thread>

#include "desktop/data_folder_lock.h"
#include "process.h"

namespace tests {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using Words = std::vector<std::string>;

// The asset folder lies two levels below the build folder, which also holds bin.
Path ProgramPath(const std::string& name) {
    return desktop::AssetFolder().parent_path().parent_path() / "bin" / name;
}

/// Real programs on a real X server.
class WindowTest : public testing::Test {
protected:
    void SetUp() override {
        // The server prints its display number and a line break once it accepts clients, so the
        // break shows both that it is up and that the number is whole.
        ASSERT_TRUE(server.Says("\n")) << "Xvfb does not start";
        display = "DISPLAY=:" + std::string(Trim(server.output));
    }
    Process Start(const Path& program, Words variables = {}, Words options = {}) const {
        // env applies assignments from left to right, so what a test passes in variables wins over
        // the display and the dummy audio set here.
        Words command{"env", "-u", "WAYLAND_DISPLAY", "-u", "SDL_VIDEODRIVER", display, "SDL_AUDIODRIVER=dummy"};
        command.insert(command.end(), variables.begin(), variables.end());
        command.insert(command.end(), {program, "--data-dir", data});
        command.insert(command.end(), options.begin(), options.end());
        return Process(command);
    }
    std::string Do(const std::string& steps) const {
        // Splits at every space, so no single argument may hold one. xdotool runs the steps as one
        // chain, and what it prints, such as a window id, is the result.
        Words command = Split("env " + display + " xdotool " + steps, ' ');
        Process tool(command);
        EXPECT_EQ(tool.Finish(), 0) << steps << ": " << tool.output;
        return std::string(Trim(tool.output));
    }
    static bool Eventually(const std::function<bool()>& condition) {
        // Tries for about a minute: 1200 times 50 ms.
        for (int i = 0; i < 1200 && !condition(); ++i) std::this_thread::sleep_for(50ms);
        return condition();
    }
    void ExpectRefusal(Process&& process, const std::string& cause) const {
        // Finish comes first because it gathers the whole output that the next checks count on. A
        // refusal is exit code 1, one line naming the cause and an empty data folder.
        EXPECT_EQ(process.Finish(), 1);
        EXPECT_THAT(process.output, HasSubstr(cause));
        EXPECT_EQ(std::count(process.output.begin(), process.output.end(), '\n'), 1) << process.output;
        EXPECT_THAT(files.List(data), testing::IsEmpty());
    }

    TempFolder folder;
    desktop::DiskFiles files;
    const Path data = folder.path / "data";
    const Path probe = ProgramPath("window-probe");
    const Path game = ProgramPath("formicary");
    // exec puts the server in the shell's place, so the signal that ends this process reaches it.
    // Its errors are dropped to leave only the number in the output.
    Process server{{"sh", "-c", "exec Xvfb -displayfd 1 -screen 0 1280x720x24 -nolisten tcp -noreset 2>/dev/null"}};
    std::string display;
};

TEST_F(WindowTest, TheMouseAndKeysReachTheGameAndItsSoundTheDevice) {
    const Path heard = folder.path / "heard.raw";
    // Wider than 3:4, so the game is 300 wide in the middle.
    Process window = Start(probe, {"LANGUAGE=de_AT:en", "SDL_AUDIODRIVER=disk", "SDL_DISKAUDIOFILE=" + heard.string()},
                           {"--size", "700x400"});
    ASSERT_TRUE(window.Says("ready 300x400 German")) << window.output;
    const std::string id = Do("search --sync --onlyvisible --name Probe");

    // The bars are (700 - 300) / 2 = 200 wide, so x = 20 lies outside the game. Button 4 is the
    // wheel turned up. The key comes last: once it is reported, a click would have been too.
    Do("windowfocus --sync " + id + " sleep 0.3 mousemove --window " + id + " 20 20 click 1 click 4 key space");
    ASSERT_TRUE(window.Says("wheel 1") && window.Says("key Space")) << window.output;
    EXPECT_THAT(window.output, testing::Not(HasSubstr("click"))) << "that was the bar beside the game";
    // 220 is 20 past the left bar and so on the button, which starts at the top left.
    Do("mousemove --window " + id + " 220 20 click 1");
    EXPECT_TRUE(window.Says("click"));
    // One pass of the clip is 1,998 bytes at its own rate in mono; a run of 20,000 needs the loop.
    EXPECT_TRUE(Eventually([&] { return files.Read(heard).find(std::string(20'000, 0x41)) != std::string::npos; }));

    window.Signal(SIGINT);
    EXPECT_EQ(window.Finish(), 0) << window.output;
    // Finish has read everything, so this only searches the output or meets its end.
    EXPECT_TRUE(window.Says("quit"));
}

TEST_F(WindowTest, ItFitsTheDisplayRunsSilentAndStandsStillWithoutFocus) {
    Process window = Start(probe, {"SDL_AUDIODRIVER=none"});
    ASSERT_TRUE(window.Says("ready 360x640")) << window.output;
    EXPECT_THAT(window.output, HasSubstr("no audio device"));
    const std::string focus = "windowfocus --sync " + Do("search --sync --onlyvisible --name Probe");
    // Depth 0 finds the root window; giving it the focus takes it from the game.
    const std::string blur = "windowfocus " + Do("search --maxdepth 0 --name .*");

    Do(focus + " sleep 0.3 " + blur);
    ASSERT_TRUE(window.Says("focus false at frame ")) << window.output;
    // Keeps the frame number with its line break. The same text after "focus true" shows that no
    // frame passed during the 0.3 seconds without focus.
    const std::string frame = window.output.substr(window.output.rfind(" at frame "));
    Do("sleep 0.3 " + focus);
    EXPECT_TRUE(window.Says("focus true" + frame)) << window.output;

    // Otherwise the next wait would be met by the earlier loss of focus.
    window.output.clear();
    Do(blur);
    ASSERT_TRUE(window.Says("focus false"));
    // The signal arrives while the game stands still, and it must still quit in order.
    window.Signal(SIGTERM);
    EXPECT_EQ(window.Finish(), 0) << window.output;
    EXPECT_TRUE(window.Says("quit"));
}

TEST_F(WindowTest, TheGameRunsInAWindowAndEndsInOrder) {
    Process window = Start(game);
    // The first file in the data folder shows that the game has come far enough to write.
    ASSERT_TRUE(Eventually([&] { return !files.List(data).empty(); }));
    Do("search --sync --onlyvisible --name Formicary sleep 1");
    window.Signal(SIGTERM);
    EXPECT_EQ(window.Finish(), 0) << window.output;
    EXPECT_THAT(window.output, testing::Not(HasSubstr(" error: ")));
}

TEST_F(WindowTest, TheInstalledGameRunsFromItsPrefixWithADesktopEntry) {
    const Path build = desktop::AssetFolder().parent_path().parent_path();
    const Path prefix = folder.path / "prefix";
    // Installs from the build folder into a fresh prefix, so the game started below is the
    // installed copy and not the one in bin.
    Process install({"cmake", "--install", build, "--prefix", prefix});
    ASSERT_EQ(install.Finish(), 0) << install.output;
    EXPECT_THAT(files.Read(prefix / "share/applications/formicary.desktop"), HasSubstr("Exec=formicary\n"));
    EXPECT_TRUE(files.Exists(prefix / "share/icons/hicolor/384x384/apps/formicary.png"));

    Process window = Start(prefix / "bin/formicary");
    ASSERT_TRUE(Eventually([&] { return !files.List(data).empty(); })) << window.output;
    Do("search --sync --onlyvisible --name Formicary sleep 1");
    window.Signal(SIGTERM);
    EXPECT_EQ(window.Finish(), 0) << window.output;
    EXPECT_THAT(window.output, testing::Not(HasSubstr(" error: ")));
}

TEST_F(WindowTest, BadInputEndsInOneLineWithNothingWritten) {
    // JSON that breaks off after the colon.
    files.Write(folder.path / "config.json", "{\"contentUrl\": ");
    ExpectRefusal(Start(game, {}, {"--fast"}), "--fast");
    ExpectRefusal(Start(game, {}, {"--size", "0x9"}), "--size");
    ExpectRefusal(Start(game, {}, {"--config", folder.path / "config.json"}), "config.json");
    ExpectRefusal(Start(game, {"DISPLAY="}), "no display");
    ExpectRefusal(Start(game, {"DISPLAY=:9999"}), "no display");
    ExpectRefusal(Start(game, {"SDL_VIDEODRIVER=dummy"}), "OpenGL ES 3");
    // Checked before the lock below is taken on the same folder.
    EXPECT_FALSE(files.Exists(data));

    files.CreateFolders(folder.path / "bin");
    files.CreateFolders(folder.path / "share/formicary/theme");
    // Lays out a small prefix by hand, with the program in bin and its assets in share/formicary.
    // The broken late.json there must stop the start, though the theme is whole.
    std::filesystem::copy(probe, folder.path / "bin");
    std::filesystem::copy(desktop::AssetFolder() / "theme", folder.path / "share/formicary/theme");
    files.Write(folder.path / "share/formicary/late.json", "[1, ");
    ExpectRefusal(Start(folder.path / "bin/window-probe"), "late.json");

    // The test itself holds the folder until it ends, so both programs must find it taken.
    const desktop::DataFolderLock lock(data);
    ExpectRefusal(Start(game), "another running copy");
    ExpectRefusal(Start(ProgramPath("formicary-drive"), {}, {"/dev/null"}), "another running copy");
}

}  // namespace
}  // namespace tests
