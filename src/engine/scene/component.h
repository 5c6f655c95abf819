#pragma once

#include <string_view>

#include "engine/async/task_scope.h"
#include "engine/base/event.h"
#include "engine/base/handle.h"
#include "engine/scene/node.h"

namespace engine {

/// Behaviour on a `Node`, which owns it for the node's whole life. In order, it gets:
///
///   Describe    its authored fields, when it comes from a template
///   OnLoad      the whole template stands: `Find` its nodes, load its assets. No services yet.
///   Construct   a public method of any signature, if it has one: its services, from the scene's container
///   Awake       once, when its node first is active
///   OnEnable    each time it becomes enabled on an active node
///   Start       once, before its first update
///   FixedUpdate, Update, LateUpdate
///   OnDisable
///   OnDestroy   if it ever woke
///
/// An exception from `Awake` onwards is logged and ends that call only. Its tasks and subscriptions go on while it is
/// disabled, and end with it.
class Component : public Tracked {
public:
    virtual ~Component() = default;

    virtual void Describe(Archive&) {}

    Node& GetNode() const { return *node; }
    Engine& GetEngine() const;
    /// The frame's length in scaled seconds, or the fixed step during `FixedUpdate`.
    float DeltaTime() const;
    /// The qualified name of its own type.
    std::string_view GetTypeName() const { return typeName; }

    bool IsEnabled() const { return enabled; }
    bool IsActiveAndEnabled() const { return live; }
    void SetEnabled(bool value);
    /// Activates or deactivates its node.
    void SetActive(bool active) const;

    /// The nearest node of this name below its own, or that node's component; see `Node::Find`.
    template <class T = Node>
    T* Find(std::string_view path) const {
        return node->Find<T>(path);
    }

    void EnsureInjected();

protected:
    /// As soon as it is on its node, before its fields are read.
    virtual void OnAttach() {}
    virtual void OnLoad() {}
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    Subscriptions subscriptions;
    TaskScope tasks;

private:
    friend class Node;

    // Private so that no override calls them: reaching one means there is no override, and the calls stop.
    virtual void FixedUpdate() { StopCalling(FixedPhase); }
    virtual void Update() { StopCalling(UpdatePhase); }
    virtual void LateUpdate() { StopCalling(LatePhase); }

    enum Phase { FixedPhase, UpdatePhase, LatePhase, PhaseCount };

    void StopCalling(Phase phase);
    void RefreshState();
    void JoinFrame();
    void Call(void (Component::*hook)());
    void End();

    Node* node = nullptr;
    std::string_view typeName;
    void (*inject)(Component&, Container&) = nullptr;
    Subscription starting;
    Subscription phases[PhaseCount];
    bool unused[PhaseCount] = {};
    bool enabled = true;
    bool injected = false;
    bool awake = false;
    bool started = false;
    bool live = false;
};

}  // namespace engine
