#pragma once

#include "engine/assets/assets.h"
#include "engine/async/scheduler.h"
#include "engine/audio/audio.h"
#include "engine/host/host.h"
#include "engine/host/preferences.h"
#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/math/random.h"
#include "engine/nav/navigation.h"
#include "engine/net/web.h"
#include "engine/physics/physics.h"
#include "engine/render/graphics.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/layers.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "engine/text/localization.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui.h"

namespace engine {

/// The steps of a frame that components and engine systems join, in the order they run.
struct FramePhases {
    Event<> start;
    Event<> fixedUpdate;
    Event<> update;
    /// After the due tasks and the tweens.
    Event<> animate;
    Event<> lateUpdate;
};

/// One running game. A shell creates it over a `Host`, composes a game into it, and calls `Frame` and, if anybody is
/// looking, `Draw`. Destroying it ends the game in order.
///
/// Components reach it through `GetEngine()`. Other classes ask the container for the member they need: each is bound
/// by its type, as are the engine itself, the `Host`, its `Config` and its interfaces.
class Engine {
public:
    explicit Engine(Host host);
    Engine(Engine&&) = delete;
    ~Engine();

    /// Plays `seconds` of real time as one frame.
    void Frame(float seconds);
    /// Draws into `graphics.ScreenTexture()`.
    void Draw();
    void Resize(Int2 size);

    /// A shell calls no `Frame` while the game has no focus.
    void SetFocus(bool focused);
    bool HasFocus() const { return hasFocus; }
    void RequestQuit() { quitRequested = true; }
    bool IsQuitRequested() const { return quitRequested; }
    /// False once the game has begun to end.
    bool IsRunning() const { return !scheduler.IsStopped(); }

    Event<bool> OnFocusChange;
    /// Raised after a loss of focus with true, and before its return with false.
    Event<bool> OnPauseChange;
    /// The game is about to end; nothing has been cancelled or disposed yet.
    Event<> OnQuit;

    Host host;
    Log log;
    Time time;
    Random random;
    Screen screen;
    int targetFrameRate = 60;
    FramePhases phases;
    Scheduler scheduler;
    Web web;
    Input input;
    Assets assets;
    Preferences preferences;
    Localization localization;
    Layers layers;
    ComponentRegistry components;
    Templates templates;
    Tweens tweens;
    Navigation navigation;
    Physics physics;
    Audio audio;
    Graphics graphics;
    Ui ui;
    Scenes scenes;

private:
    void BindServices();
    void StartNewComponents();
    void RunFixedSteps();
    void ForEachContainer(void (Container::*call)());

    float unsteppedTime = 0;
    bool hasFocus = true;
    bool quitRequested = false;
};

}  // namespace engine
