#include "desktop/window_shell.h"

#include <chrono>
#include <random>
#include <thread>

#include <SDL.h>

#include "desktop/analytics_files.h"
#include "desktop/console_log.h"
#include "desktop/curl_http.h"
#include "desktop/desktop_device.h"
#include "desktop/disk_files.h"
#include "desktop/gl_window.h"
#include "desktop/no_store.h"
#include "desktop/options.h"
#include "desktop/system_clock.h"
#include "desktop/viewport.h"
#include "engine/engine.h"

namespace desktop {

namespace {

using Clock = std::chrono::steady_clock;

Vec2 ToScreen(const GlWindow& window, const Engine& game, int x, int y) {
    return Vec2(x, window.Size().y - y) - Vec2(window.Size() - game.screen.size) / 2.f;
}

void Handle(const SDL_Event& event, const GlWindow& window, Engine& game) {
    using Type = InputEvent::Type;
    if (event.type == SDL_QUIT) game.RequestQuit();
    if (event.type == SDL_MOUSEMOTION)
        game.input.Post({Type::Move, ToScreen(window, game, event.motion.x, event.motion.y)});
    if ((event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP) &&
        event.button.button == SDL_BUTTON_LEFT) {
        game.input.Post({event.type == SDL_MOUSEBUTTONDOWN ? Type::Press : Type::Release,
                         ToScreen(window, game, event.button.x, event.button.y)});
    }
}

void Play(GlWindow& window, Engine& game) {
    auto last = Clock::now();
    while (!game.IsQuitRequested()) {
        for (SDL_Event event; SDL_PollEvent(&event);) Handle(event, window, game);
        game.Resize(ViewportSize(window.Size()));
        const auto now = Clock::now();
        game.Frame(std::chrono::duration<float>(now - std::exchange(last, now)).count());
        game.Draw();
        game.graphics.Present(window.Size());
        window.Swap();
        std::this_thread::sleep_until(now + std::chrono::microseconds(1'000'000 / game.targetFrameRate));
    }
}

}  // namespace

int RunInWindow(int argc, char** argv, const Program& program) {
    return RunMain(program.name, [&] {
        const auto options = ParseOptions(argc, argv, program.name, OptionSet::Game);
        if (!options) return 0;
        ConsoleLog log;
        SystemClock clock;
        DiskFiles files;
        DesktopDevice device(log);
        CurlHttp http;
        DiskFiles quickFiles(false);
        AnalyticsFiles analytics(quickFiles, options->dataFolder);
        NoStore store;
        GlWindow window(program.title, options->size.value_or(Int2(540, 960)), GlWindow::Mode::Visible);
        Engine game({log, clock, files, device, http, analytics, store, window, AssetFolder(), options->dataFolder,
                     options->config, std::random_device()()});
        game.Resize(ViewportSize(window.Size()));
        program.compose(game);
        Play(window, game);
        return 0;
    });
}

}  // namespace desktop
