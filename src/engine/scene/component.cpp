/*
 * Moves a component through its life as its node and its own flag change. `RefreshState` compares
 * the wanted state with `live` and calls hooks only on a difference, while `JoinFrame` subscribes
 * to the frame, first for `Start` and then for the updates.
 */
#include "engine/scene/component.h"

#include "engine/engine.h"

namespace engine {

Engine& Component::GetEngine() const {
    return node->GetEngine();
}

float Component::DeltaTime() const {
    return GetEngine().time.delta;
}

void Component::SetEnabled(bool value) {
    enabled = value;
    RefreshState();
}

void Component::SetActive(bool active) const {
    node->SetActive(active);
}

void Component::EnsureInjected() {
    // Raised before the attempt, so a failed or nested injection is not run a second time.
    if (std::exchange(injected, true)) return;
    try {
        inject(*this, node->GetScene().GetContainer());
    } catch (const std::runtime_error& error) {
        Fail("{} (while injecting {})", error.what(), typeName);
    }
}

void Component::StopCalling(Phase phase) {
    // Remembered beyond the subscription, so enabling it again does not subscribe to a phase
    // without an override.
    unused[phase] = true;
    phases[phase].Reset();
}

void Component::Call(void (Component::*hook)()) {
    GetEngine().log.Guarded([&] { (this->*hook)(); });
}

void Component::RefreshState() {
    if (!injected) return;
    if (!awake && node->IsActiveInHierarchy()) {
        awake = true;
        Call(&Component::Awake);
    }
    // Read afresh, since `Awake` may have disabled the component or its node.
    if (live == (enabled && node->IsActiveInHierarchy())) return;

    live = !live;
    if (live) {
        JoinFrame();
        Call(&Component::OnEnable);
    } else {
        starting.Reset();
        for (Subscription& phase : phases) phase.Reset();
        Call(&Component::OnDisable);
    }
}

void Component::JoinFrame() {
    const FramePhases& frame = GetEngine().phases;
    if (!started) {
        starting = frame.start.Subscribe([this] {
            starting.Reset();
            started = true;
            // Joined before `Start` runs, so that a `Start` which disables the component also
            // drops these subscriptions.
            JoinFrame();
            Call(&Component::Start);
        });
        return;
    }
    if (!unused[FixedPhase])
        phases[FixedPhase] = frame.fixedUpdate.Subscribe([this] { Call(&Component::FixedUpdate); });
    if (!unused[UpdatePhase]) phases[UpdatePhase] = frame.update.Subscribe([this] { Call(&Component::Update); });
    if (!unused[LatePhase]) phases[LatePhase] = frame.lateUpdate.Subscribe([this] { Call(&Component::LateUpdate); });
}

void Component::End() {
    tasks.CancelAll();
    subscriptions.Clear();
    if (awake) Call(&Component::OnDestroy);
    // `OnDestroy` may have begun new tasks.
    tasks.CancelAll();
}

}  // namespace engine
