/*
 * Drives the animators of two insects from the keyboard by switching named flags on and off. The
 * mantis looks at keys that are held, and timed routines bring it back from a turn, a hit or an
 * attack. The ladybug looks at presses and releases instead, and a key can also halt the camera
 * that follows it.
 */
#include "colony/world/decor/decor_insects.h"

#include "colony/world/decor/look_at.h"
#include "engine/engine.h"

namespace colony {

namespace {

constexpr double IdleDelay = 0.1;
constexpr double EatDelay = 0.5;

using Names = std::initializer_list<const char*>;

// The off list is applied last, so a name in both lists ends up false.
void Set(Animator& animator, Names on, Names off) {
    for (const char* name : on) animator.SetBool(name, true);
    for (const char* name : off) animator.SetBool(name, false);
}

}  // namespace

void Mantis::Start() {
    mantis = &GetNode().Get<Animator>();
}

void Mantis::Update() {
    // Tells whether the key is held, so that a caller can start a follow-up. Keys are handled in
    // order and later ones win: with W and A both held, W sets "walk", then A clears it and sets
    // "turnleft".
    const auto held = [this](const char* key, Names on, Names off) {
        if (!GetEngine().input.IsKeyHeld(key)) return false;
        Set(*mantis, on, off);
        return true;
    };
    held("S", {"idle"}, {"walk", "turnleft", "turnright", "eat"});
    held("W", {"walk"}, {"idle", "turnleft", "turnright"});
    if (held("A", {"turnleft"}, {"turnright", "walk", "idle"})) tasks.Run(IdleRoutine());
    if (held("D", {"turnright"}, {"turnleft", "walk", "idle"})) tasks.Run(IdleRoutine());
    if (held("F", {"attack"}, {"idle"})) tasks.Run(EatRoutine());
    if (held("Keypad 1", {"hit"}, {"idle"})) tasks.Run(IdleRoutine());
    held("Keypad 0", {"die"}, {"idle"});
}

Task<> Mantis::IdleRoutine() {
    co_await GetEngine().scheduler.Delay(IdleDelay);
    Set(*mantis, {"idle"}, {"turnleft", "turnright", "hit"});
}

// Turns the attack into eating. "eat" then stays on until S clears it.
Task<> Mantis::EatRoutine() {
    co_await GetEngine().scheduler.Delay(EatDelay);
    Set(*mantis, {"eat"}, {"attack"});
}

void Ladybug::Describe(Archive& archive) {
    archive.Field("MainCamera", cameraName);
}

void Ladybug::Start() {
    ladybug = &GetNode().Get<Animator>();
    // Without a name the handle stays empty, and Update skips the camera keys.
    if (!cameraName.empty()) MainCamera = Handle<Node>(*GetNode().GetScene().Root().Find(cameraName));
}

void Ladybug::Update() {
    const Input& input = GetEngine().input;
    const auto pressed = [&](const char* key, Names on, Names off) {
        if (input.WasKeyPressed(key)) Set(*ladybug, on, off);
    };
    // Back in the idle state, the flags of a flight are dropped, so that they do not start
    // another.
    if (ladybug->CurrentState() == "idle") Set(*ladybug, {}, {"takeoff", "fly", "landing"});
    // Releases come before presses: if W is let go in the frame in which A goes down, the release
    // sets "idle" and "fly", and A's press then clears both and turns. E is not among these keys,
    // so "die" stays on.
    for (const char* key : {"W", "A", "D", "F"}) {
        if (!input.WasKeyReleased(key)) continue;
        Set(*ladybug, {"idle", "fly"}, {"walk", "turnleft", "turnright", "flyleft", "flyright", "attack"});
    }
    pressed("W", {"walk"}, {"idle"});
    pressed("Space", {"takeoff", "landing"}, {"idle", "fly"});
    pressed("A", {"turnleft", "flyleft"}, {"idle", "fly"});
    pressed("D", {"turnright", "flyright"}, {"idle", "fly"});
    pressed("F", {"attack"}, {"idle"});
    pressed("E", {"die"}, {"idle"});

    if (!MainCamera) return;
    if (input.WasKeyPressed("Right Ctrl")) MainCamera->Get<CameraFollow>().SetEnabled(false);
    if (input.WasKeyReleased("Right Ctrl")) MainCamera->Get<CameraFollow>().SetEnabled(true);
}

}  // namespace colony
