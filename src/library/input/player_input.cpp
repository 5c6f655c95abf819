/*
 * Turns raw touches or a held pointer into drag, hold and end events for the subscribed listeners.
 * Each tick compares the finger's position with the previous tick's, so a drag reports one frame's
 * movement, while a hold depends on the time since the last movement. `Construct` must run before
 * the first tick, and what is passed to it must outlive the input, which keeps only pointers.
 */
#include "library/input/player_input.h"

#include "engine/assets/archive.h"
#include "engine/engine.h"

namespace library::input {

void PlayerInputSettings::Describe(Archive& archive) {
    archive.Field("moveThreshold", moveThreshold);
    archive.Field("holdDelay", holdDelay);
}

void BasePlayerInput::Construct(PlayerInputSettings& playerInputSettings, const Screen& screen, const Time& time,
                                Input& input, Log& log) {
    settings = &playerInputSettings;
    this->screen = &screen;
    this->time = &time;
    this->input = &input;
    this->log = &log;
}

void BasePlayerInput::Subscribe(IInputListener& listener) {
    // The casts give three different addresses, one for each base, so a full listener fills three
    // entries of `listeners`; unsubscribing casts the same way to find them.
    Subscribe(static_cast<IHoldListener&>(listener));
    Subscribe(static_cast<IDragListener&>(listener));
    Subscribe(static_cast<IInputFinishedListener&>(listener));
}

void BasePlayerInput::Unsubscribe(IInputListener& listener) {
    Unsubscribe(static_cast<IHoldListener&>(listener));
    Unsubscribe(static_cast<IDragListener&>(listener));
    Unsubscribe(static_cast<IInputFinishedListener&>(listener));
}

void BasePlayerInput::Subscribe(IHoldListener& listener) {
    // The callback refers to the listener, which must unsubscribe before it is destroyed.
    // Subscribing it again replaces its entry instead of adding a second.
    listeners[&listener] = holdEvent.Subscribe([&listener](Vec2 position) { listener.OnInputHold(position); });
}

void BasePlayerInput::Unsubscribe(IHoldListener& listener) {
    listeners.erase(&listener);
}

void BasePlayerInput::Subscribe(IDragListener& listener) {
    listeners[&listener] =
        dragEvent.Subscribe([&listener](Vec2 inputPos, Vec2 offset) { listener.OnInputDrag(inputPos, offset); });
}

void BasePlayerInput::Unsubscribe(IDragListener& listener) {
    listeners.erase(&listener);
}

void BasePlayerInput::Subscribe(IInputFinishedListener& listener) {
    listeners[&listener] = touchEndEvent.Subscribe([&listener] { listener.OnInputFinished(); });
}

void BasePlayerInput::Unsubscribe(IInputFinishedListener& listener) {
    listeners.erase(&listener);
}

Vec2 BasePlayerInput::ScreenFraction(Vec2 movement) const {
    // Each axis is divided by its own size: 54 pixels across a screen 1080 wide give 0.05.
    return movement / Vec2(screen->size);
}

float BasePlayerInput::Now() const {
    return static_cast<float>(time->now);
}

void TouchPushPlayerInput::Tick() {
    const std::vector<Touch>& touches = input->Touches();
    if (touches.empty()) return;
    for (const Touch& touch : touches) {
        if (touch.phase == TouchPhase::Ended) PushTouchEndEvent();
    }
    // Only a finger that touches down in this tick can lead; one already resting when the main
    // finger lifts does not take over.
    if (mainTouchId == -1) {
        const auto began =
            std::find_if(touches.begin(), touches.end(), [](const Touch& t) { return t.phase == TouchPhase::Began; });
        if (began == touches.end()) return;
        mainTouchId = began->fingerId;
    }
    const auto main = std::find_if(touches.begin(), touches.end(),
                                   [this](const Touch& touch) { return touch.fingerId == mainTouchId; });
    if (main == touches.end()) {
        // The finger went without an end: it is forgotten, so that the next one to touch down leads.
        log->Error("Cannot find touch by fingerId: {}", mainTouchId);
        mainTouchId = -1;
        return;
    }
    switch (main->phase) {
        case TouchPhase::Began:
            prevPos = main->position;
            lastMoveTime = Now();
            break;
        case TouchPhase::Moved: {
            const Vec2 offset = ScreenFraction(main->position - prevPos);
            const float threshold = settings->MoveThreshold();
            if (SqrLength(offset) > threshold * threshold) PushDragEvent(main->position, offset);
            // Moves on even below the threshold, so slow steps do not add up: with 0.01, steps of
            // 0.006 never drag, yet each restarts the hold delay.
            prevPos = main->position;
            lastMoveTime = Now();
            break;
        }
        case TouchPhase::Stationary:
            // Repeats every tick while the finger stays still past the delay.
            if (Now() - lastMoveTime > settings->HoldDelay()) PushHoldEvent(main->position);
            break;
        case TouchPhase::Ended:
        case TouchPhase::Canceled:
            mainTouchId = -1;
            break;
    }
}

void EditorPlayerInput::Tick() {
    if (input->IsPointerHeld()) {
        const Vec2 position = input->PointerPosition();
        if (!touchExisted) {
            // Starting from the pointer itself makes the first offset zero, so a press alone is no
            // drag.
            prevPos = position;
            touchExisted = true;
            lastMoveTime = Now();
        }
        const Vec2 offset = ScreenFraction(position - prevPos);
        // Unlike with touches, only movement above the threshold restarts the delay, so a pointer
        // that trembles below it still holds.
        if (glm::length(offset) > settings->MoveThreshold()) {
            PushDragEvent(position, offset);
            lastMoveTime = Now();
        } else if (Now() - lastMoveTime > settings->HoldDelay()) {
            PushHoldEvent(position);
        }
        prevPos = position;
    } else if (touchExisted) {
        PushTouchEndEvent();
        touchExisted = false;
    }
}

void PlayerInputInstaller::InstallBindings(Container& container, Scene& scene) const {
    scene.BindSettings<PlayerInputSettings>(settings);
    container.Bind<TouchPushPlayerInput>().As<IPlayerInput>();
}

}  // namespace library::input
