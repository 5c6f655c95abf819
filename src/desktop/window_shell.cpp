/*
 * Builds the host services, the window and the engine, then runs the frame loop until the game
 * asks to quit. Each turn of the loop pumps events, fits the game to the window, advances it by
 * the time that passed, paints, and sleeps until the next frame is due. Without focus the game
 * stands still and is painted only when its picture was lost.
 */
#include "desktop/window_shell.h"

#include <chrono>
#include <random>
#include <thread>

#include "desktop/analytics_files.h"
#include "desktop/console_log.h"
#include "desktop/curl_http.h"
#include "desktop/data_folder_lock.h"
#include "desktop/desktop_device.h"
#include "desktop/disk_files.h"
#include "desktop/gl_window.h"
#include "desktop/mixer_output.h"
#include "desktop/no_store.h"
#include "desktop/options.h"
#include "desktop/system_clock.h"
#include "desktop/viewport.h"
#include "desktop/window_events.h"
#include "engine/engine.h"

namespace desktop {

namespace {

using Clock = std::chrono::steady_clock;

void Paint(GlWindow& window, Engine& game) {
    game.Draw();
    game.graphics.Present(window.Size());
    window.Swap();
}

void FitToWindow(const GlWindow& window, Engine& game) {
    // Called on every turn, but the game is resized only when the size really differs.
    if (const Int2 size = ViewportSize(window.Size()); size != game.screen.size) game.Resize(size);
}

void Play(GlWindow& window, Engine& game) {
    // A signal does not always end a wait for events, so that wait is never longer than this.
    constexpr int IdleMilliseconds = 250;
    WindowEvents events(window, game);
    auto lastFrame = Clock::now();
    auto nextFrame = lastFrame;
    while (!game.IsQuitRequested()) {
        // Read before Pump, which may change the focus; the difference tells that the game has
        // just resumed.
        const bool wasPaused = !game.HasFocus();
        const bool exposed = events.Pump(wasPaused ? IdleMilliseconds : 0);
        FitToWindow(window, game);
        if (!game.HasFocus()) {
            if (exposed) Paint(window, game);
            continue;
        }

        const auto now = Clock::now();
        // Time spent paused must not reach the game, so the first frame after a pause lasts 0
        // seconds.
        if (wasPaused) lastFrame = nextFrame = now;
        game.Frame(std::chrono::duration<float>(now - std::exchange(lastFrame, now)).count());
        Paint(window, game);
        // Deadlines build on each other, so small oversleeps do not add up: at 60 frames a second
        // they lie 16666 microseconds apart. After a late frame the deadline is moved up to now,
        // so there is no burst of frames to catch up.
        nextFrame = std::max(nextFrame + std::chrono::microseconds(1'000'000 / game.targetFrameRate), Clock::now());
        std::this_thread::sleep_until(nextFrame);
    }
}

Bitmap LoadIcon(const IFileSystem& files, const std::string& key) {
    const std::string bytes = files.Read(AssetFolder() / (key + ".png"));
    return Assets::Reading(key + ".png", [&] { return Bitmap::FromPng(bytes); });
}

}  // namespace

int RunInWindow(int argc, char** argv, const Program& program) {
    return RunMain(program.name, [&] {
        const auto options = ParseOptions(argc, argv, program.name, OptionSet::Game);
        if (!options) return 0;
        CheckAssets();
        // Destruction runs in reverse, so the lock outlives the engine and the services below. The
        // engine goes first, while its window, context and audio still exist.
        const DataFolderLock lock(options->dataFolder);
        ConsoleLog log;
        SystemClock clock;
        DiskFiles files;
        DesktopDevice device(log, options->config);
        CurlHttp http;
        AnalyticsFiles analytics(files, clock, log, options->dataFolder);
        NoStore store;
        GlWindow window(program.title, options->size, GlWindow::Mode::Visible);
        window.SetIcon(LoadIcon(files, program.icon));
        const auto audio = MixerOutput::Open(log);
        // The audio pointer is null when there is no device.
        Engine game({log, clock, files, device, http, analytics, store, window, AssetFolder(), options->dataFolder,
                     options->config, std::random_device()(), /*ads=*/nullptr, audio.get()});
        // Done before the scenes are composed, so that they start at the real screen size.
        FitToWindow(window, game);
        program.compose(game);
        Play(window, game);
        return 0;
    });
}

}  // namespace desktop
