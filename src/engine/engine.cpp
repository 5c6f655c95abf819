/*
 * Runs one game from wiring to shutdown. The constructor builds the services and binds them in the
 * project container. Frame advances time first, since the later phases read it, then goes through
 * loads, input, fixed steps, updates, tasks, tweens and late updates to layout. Drawing is a
 * separate call, so frames can be played unseen.
 */
#include "engine/engine.h"

#include "engine/engine_components.h"
#include "engine/host/analytics_back_end.h"
#include "engine/host/store.h"

namespace engine {

namespace {

/// A longer frame is played as this long, which also bounds the fixed steps that it has to catch up.
constexpr float LongestFrame = 0.2f;

}  // namespace

// Members are built in the order the class declares them, whatever the order of this list. host
// comes first there because others take references into it; givenHost is already moved from.
Engine::Engine(Host givenHost)
    : host(std::move(givenHost)),
      log(host.log),
      random(host.seed),
      scheduler(time, log),
      web(host.http, host.device, scheduler, time),
      assets(host.files, host.assetFolder),
      preferences(host, log),
      localization(assets, host.device, log),
      layers(assets),
      templates(assets, components),
      tweens(log),
      physics(time),
      audio(host.audio),
      graphics(host.display, assets),
      ui(*this),
      scenes(*this) {
    RegisterEngineComponents(components);
    BindServices();
}

Engine::~Engine() {
    log.Guarded([&] { OnQuit(); });
    scheduler.Stop();
    tweens.Clear();
    scenes.CloseAllBut(0);
}

void Engine::BindServices() {
    Container& project = scenes.Project().GetContainer();
    const auto bind = [&](auto&... services) { (project.BindInstance(services), ...); };
    // Each service is bound under its static type, so host.clock is found as IClock. The container
    // keeps addresses and owns none of them.
    bind(*this, host, host.config, host.clock, host.files, host.device, host.analytics, host.store, web);
    bind(log, time, random, screen, scheduler, input, assets, preferences, localization, layers);
    bind(tweens, navigation, physics, audio, graphics, ui, scenes);
}

void Engine::Frame(float seconds) {
    // At a scale of 0.5, a frame of 0.5 seconds gives an unscaledDelta of 0.2 and a delta of 0.1.
    // Negative input counts as 0.
    time.unscaledDelta = std::clamp(seconds, 0.f, LongestFrame);
    time.delta = time.unscaledDelta * time.scale;
    time.unscaledNow += time.unscaledDelta;
    time.now += time.delta;
    ++time.frame;
    scheduler.BeginFrame();
    audio.Advance(time.unscaledDelta);

    scenes.AdvanceLoads();
    StartNewComponents();
    input.BeginFrame();
    StartNewComponents();
    RunFixedSteps();

    ForEachContainer(&Container::Tick);
    phases.update();
    navigation.Update(time.delta, unsteppedTime / Time::FixedStep);
    scheduler.RunDueTasks();
    StartNewComponents();
    tweens.Advance(time);
    phases.animate();

    ForEachContainer(&Container::LateTick);
    phases.lateUpdate();
    scenes.DestroyDoomed();
    ui.Layout();
}

// A start handler may add further ones, so this repeats until none is left.
void Engine::StartNewComponents() {
    while (phases.start.HasHandlers()) phases.start();
}

void Engine::RunFixedSteps() {
    constexpr float Rounding = 1e-6f;
    // Code run by a step reads the step's length from time.delta; the frame's own value is put
    // back afterwards.
    const float frameDelta = std::exchange(time.delta, Time::FixedStep);
    // Rounding counts a sum just short of a step as a whole one. The remainder, at times slightly
    // below zero, carries over to the next frame.
    for (unsteppedTime += frameDelta; unsteppedTime >= Time::FixedStep - Rounding; unsteppedTime -= Time::FixedStep) {
        navigation.BeginFixedStep();
        ForEachContainer(&Container::FixedTick);
        phases.fixedUpdate();
        navigation.EndFixedStep();
    }
    time.delta = frameDelta;
}

void Engine::ForEachContainer(void (Container::*call)()) {
    for (const auto& scene : scenes.Loaded()) (scene->GetContainer().*call)();
}

void Engine::Draw() {
    graphics.DrawWorld(screen.size, time, !ui.HidesWorld());
    ui.Draw();
}

void Engine::Resize(Int2 size) {
    screen.size = glm::max(size, Int2(1));
    screen.safeArea = {{0, 0}, screen.size};
    ui.Layout();
}

void Engine::SetFocus(bool focused) {
    if (std::exchange(hasFocus, focused) == focused) return;
    audio.SetPaused(!focused);
    if (focused) log.Guarded([&] { OnPauseChange(false); });
    log.Guarded([&] { OnFocusChange(focused); });
    if (focused) return;
    input.CancelAll();
    log.Guarded([&] { OnPauseChange(true); });
}

}  // namespace engine
