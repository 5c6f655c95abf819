#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/type_name.h"
#include "engine/di/roles.h"

namespace engine {

template <class T>
class Binder;

/// Makes and owns the services of one scope: the project or a scene. An installer is a function that binds into one.
///
/// A class asks for what it needs with the parameters of its constructor, or of a public method `Construct`:
///   `T&`                  the single instance bound as T, here or in a parent;
///   `Lazy<T>`             the same, looked up on first use: for a service of a later scene, or to break a cycle;
///   `std::unique_ptr<T>`  a new instance of a transient binding;
///   `All<T>`              every binding of T here and in the parents, in binding order;
///   `Factory<T>`          makes a new, unbound T with its services on each call.
/// A factory of several types derives from `DiFactory`, which the container fills.
/// The container itself is no service: only an installer, a function given it as its argument, reaches it.
/// A missing, doubled or circular binding throws an error that names the type. Instances are destroyed in the reverse
/// order of their creation.
class Container {
public:
    explicit Container(Log& log, std::vector<Container*> parents = {});
    Container(Container&&) = delete;
    ~Container();

    /// One shared T, made on first request; at `Start` if it is `Eager()` or has a role.
    template <class T>
    Binder<T> Bind();
    /// The same, made by `make()`, which returns a `unique_ptr` or `shared_ptr`. Its `Construct` is called too.
    template <class T, class Factory>
    Binder<T> BindFactory(Factory make);
    /// An object that someone else owns, and that outlives the container. It is not injected and has no roles.
    template <class T>
    Binder<T> BindInstance(T& instance);
    /// The same, found by `find()` on first request.
    template <class T, class Lookup>
    Binder<T> BindLookup(Lookup find);
    /// A new T for each request.
    template <class T>
    void BindTransient();
    /// Answers requests for T with `instance`, in place of what this container binds as T: a test watches what a scene
    /// asks of a service. It must come before anything has asked.
    template <class T>
    void Override(T& instance) {
        contracts.erase(TypeName<T>());
        BindInstance(instance);
    }

    template <class T>
    T& Resolve() {
        return *static_cast<T*>(ResolveSingle(TypeName<std::remove_const_t<T>>()));
    }
    /// Fills pointers by their types, for a component with more services than a parameter list carries well.
    template <class... Ts>
    void ResolveInto(Ts*&... services) {
        ((services = &Resolve<Ts>()), ...);
    }
    template <class T>
    T* TryResolve() {
        return Find(TypeName<T>()) ? &Resolve<T>() : nullptr;
    }
    template <class T>
    std::unique_ptr<T> ResolveTransient() {
        return std::unique_ptr<T>(static_cast<T*>(MakeTransient(TypeName<T>())));
    }
    /// Every binding of T in this container and its parents, in binding order.
    template <class T>
    std::vector<T*> ResolveAll();

    /// Constructs and injects a T that is not bound. The caller owns it.
    template <class T>
    std::unique_ptr<T> Create();
    /// Only the first half of that: its `Construct` is not called.
    template <class T>
    std::unique_ptr<T> New();
    /// Calls the object's `Construct`, if it has one.
    template <class T>
    void Inject(T& object);

    /// Creates the eager bindings and those with roles.
    void CreateEager();
    void Initialize();
    void Start() {
        CreateEager();
        Initialize();
    }
    void Tick();
    void LateTick();
    void FixedTick();
    void Dispose();

private:
    template <class T>
    friend class Binder;

    struct Roles {
        IInitializable* initializable = nullptr;
        ITickable* tickable = nullptr;
        ILateTickable* lateTickable = nullptr;
        IFixedTickable* fixedTickable = nullptr;
        IDisposable* disposable = nullptr;
    };

    struct Binding {
        Container* owner = nullptr;
        std::string_view type;
        /// Sets `instance` before it injects, so that two `Construct` methods can ask for each other.
        std::function<void(Binding&)> make;
        std::function<void*()> makeTransient;
        void* instance = nullptr;
        Roles roles;
        bool eager = false;
        bool making = false;
    };

    struct Contract {
        Binding* binding;
        void* (*cast)(void*);
    };

    template <class Role, class T>
    static Role* RoleOf(T* object) {
        if constexpr (std::is_convertible_v<T*, Role*>) return object;
        return nullptr;
    }
    template <class Role>
    void Serve(Role* Roles::* role, void (Role::*call)());

    Binding& AddBinding(std::string_view type);
    const std::vector<Contract>* Find(std::string_view type) const;
    const Contract& FindOnly(std::string_view type) const;
    void Collect(std::string_view type, std::vector<Contract>& found) const;
    void* ResolveSingle(std::string_view type);
    void* MakeTransient(std::string_view type);
    static void* InstanceOf(const Contract& contract);
    static void Make(Binding& binding);

    Log& log;
    std::vector<Container*> parents;
    std::vector<std::unique_ptr<Binding>> bindings;
    std::unordered_map<std::string_view, std::vector<Contract>> contracts;
    std::vector<std::shared_ptr<void>> owned;
    bool started = false;
};

/// Refines the binding just made.
template <class T>
class Binder {
public:
    explicit Binder(Container::Binding& binding) : binding(binding) {}

    /// Also answers requests for these interfaces or bases.
    template <class... Contracts>
    Binder& As() {
        (binding.owner->contracts[TypeName<Contracts>()].push_back(
             {&binding, [](void* object) -> void* { return static_cast<Contracts*>(static_cast<T*>(object)); }}),
         ...);
        return *this;
    }
    Binder& Eager() {
        binding.eager = true;
        return *this;
    }

private:
    Container::Binding& binding;
};

}  // namespace engine

#include "engine/di/injection.h"
