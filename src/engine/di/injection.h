#pragma once

#include <utility>
#include <vector>

#include "engine/base/failure.h"
#include "engine/di/container.h"

/// How the container reads what a constructor or `Construct` method asks for. Included by container.h.
namespace engine {

namespace detail {
template <class Owner, std::size_t Position>
struct Argument;
}  // namespace detail

/// A service that is looked up on first use. Only the container makes one.
template <class T>
class Lazy {
public:
    Lazy() = default;

    T& operator*() const { return *(instance ? instance : instance = &container->Resolve<T>()); }
    T* operator->() const { return &**this; }
    /// Null while nothing is bound as T.
    T* TryGet() const { return instance || !container ? instance : instance = container->TryResolve<T>(); }

private:
    template <class Owner, std::size_t Position>
    friend struct detail::Argument;

    explicit Lazy(Container& container) : container(&container) {}

    Container* container = nullptr;
    mutable T* instance = nullptr;
};

/// Makes a new T with its services on each call, for objects that come after the scene is composed, such as the
/// movement model of each body. The caller owns what it makes. Only the container makes one.
template <class T>
class Factory {
public:
    std::unique_ptr<T> Create() const { return container->Create<T>(); }

private:
    template <class Owner, std::size_t Position>
    friend struct detail::Argument;

    explicit Factory(Container& container) : container(&container) {}

    Container* container;
};

/// Base of a factory that makes objects of several types, each with its services, such as the movement models of a
/// body. The container that makes the factory fills it before its `Construct`; the factory can make with it, but not
/// ask it for a service. The caller owns what it makes.
class DiFactory {
protected:
    /// A new, unbound T, whole: made with its services and given those of its `Construct`.
    template <class T>
    std::unique_ptr<T> CreateInternal() const {
        if (!container) Fail("A factory that no container made cannot make {}", TypeName<T>());
        return container->Create<T>();
    }

private:
    friend class Container;

    Container* container = nullptr;
};

/// Every service bound as T, here and in the parents, in binding order.
template <class T>
struct All {
    std::vector<T*> items;
};

namespace detail {

template <class T>
constexpr bool IsPassedByValue = false;
template <class T>
constexpr bool IsPassedByValue<Lazy<T>> = true;
template <class T>
constexpr bool IsPassedByValue<std::unique_ptr<T>> = true;
template <class T>
constexpr bool IsPassedByValue<All<T>> = true;
template <class T>
constexpr bool IsPassedByValue<Factory<T>> = true;

/// The container or a class built on it. A service that is only declared here is none.
template <class T>
consteval bool IsContainer() {
    using Plain = std::remove_const_t<T>;
    if constexpr (requires { sizeof(Plain); }) return std::is_base_of_v<Container, Plain>;
    return std::same_as<Plain, Container>;
}

/// The container is no service, whatever name, const or derived type it is given, so that what a class depends on
/// shows in its parameters.
template <class T>
constexpr void RefuseContainer() {
    static_assert(!IsContainer<T>(),
                  "The container is no service: a class gets its services by constructor or Construct; only an "
                  "installer, given the container as its argument, reaches it");
}

/// Stands for one parameter of `Owner` and turns into whatever that parameter is.
template <class Owner, std::size_t Position>
struct Argument {
    Container& container;

    template <class T>
        requires(std::is_class_v<T> && !std::same_as<std::remove_const_t<T>, Owner> &&
                 !IsPassedByValue<std::remove_const_t<T>>)
    operator T&() const {
        RefuseContainer<T>();
        return container.Resolve<T>();
    }
    template <class T>
    operator Lazy<T>() const {
        RefuseContainer<T>();
        return Lazy<T>(container);
    }
    template <class T>
    operator std::unique_ptr<T>() const {
        return container.ResolveTransient<T>();
    }
    template <class T>
    operator All<T>() const {
        RefuseContainer<T>();
        return {container.ResolveAll<T>()};
    }
    template <class T>
    operator Factory<T>() const {
        return Factory<T>(container);
    }
    /// No service comes by pointer: this is here only so that the container, asked for by pointer, is refused with the
    /// reason.
    template <class T>
        requires(IsContainer<T>())
    operator T*() const {
        RefuseContainer<T>();
        return nullptr;
    }
};

constexpr std::size_t MostParameters = 24;

template <class T, std::size_t... I>
std::unique_ptr<T> NewWith([[maybe_unused]] Container& container, std::index_sequence<I...>) {
    if constexpr (requires { T(Argument<T, I>{container}...); }) {
        return std::unique_ptr<T>(new T(Argument<T, I>{container}...));
    } else if constexpr (sizeof...(I) < MostParameters) {
        return NewWith<T>(container, std::make_index_sequence<sizeof...(I) + 1>());
    } else {
        static_assert(
            sizeof(T) == 0,
            "No public constructor takes only T&, Lazy<T>, std::unique_ptr<T>, All<T> or Factory<T> parameters");
    }
}

template <class T, class Owner, class... Parameters>
void CallWithServices([[maybe_unused]] Container& container, T& object, void (Owner::*method)(Parameters...)) {
    [&]<std::size_t... I>(std::index_sequence<I...>) {
        (object.*method)(Argument<void, I>{container}...);
    }(std::index_sequence_for<Parameters...>());
}

}  // namespace detail

template <class T>
std::unique_ptr<T> Container::New() {
    return detail::NewWith<T>(*this, std::index_sequence<>());
}

template <class T>
std::unique_ptr<T> Container::Create() {
    auto object = New<T>();
    Inject(*object);
    return object;
}

template <class T>
void Container::Inject(T& object) {
    if constexpr (std::derived_from<T, DiFactory>) static_cast<DiFactory&>(object).container = this;
    if constexpr (requires { &T::Construct; }) detail::CallWithServices(*this, object, &T::Construct);
}

template <class T>
Binder<T> Container::Bind() {
    return BindFactory<T>([this] { return New<T>(); });
}

template <class T, class Factory>
Binder<T> Container::BindFactory(Factory make) {
    Binding& binding = AddBinding(TypeName<T>());
    binding.eager = std::derived_from<T, IInitializable> || std::derived_from<T, ITickable> ||
                    std::derived_from<T, ILateTickable> || std::derived_from<T, IFixedTickable> ||
                    std::derived_from<T, IDisposable>;
    binding.make = [this, make = std::move(make)](Binding& made) {
        const std::shared_ptr<T> object = make();
        made.instance = object.get();
        try {
            Inject(*object);
        } catch (...) {
            owned.push_back(object);  // Others may already hold it.
            throw;
        }
        owned.push_back(object);
        made.roles = {RoleOf<IInitializable>(object.get()), RoleOf<ITickable>(object.get()),
                      RoleOf<ILateTickable>(object.get()), RoleOf<IFixedTickable>(object.get()),
                      RoleOf<IDisposable>(object.get())};
    };
    return Binder<T>(binding);
}

template <class T>
Binder<T> Container::BindInstance(T& instance) {
    Binding& binding = AddBinding(TypeName<T>());
    binding.instance = &instance;
    return Binder<T>(binding);
}

template <class T, class Lookup>
Binder<T> Container::BindLookup(Lookup find) {
    Binding& binding = AddBinding(TypeName<T>());
    binding.make = [find = std::move(find)](Binding& found) {
        T& object = find();
        found.instance = &object;
        // A scene component is injected before it is handed out, whatever its place in the scene.
        if constexpr (requires { object.EnsureInjected(); }) object.EnsureInjected();
    };
    return Binder<T>(binding);
}

template <class T>
void Container::BindTransient() {
    AddBinding(TypeName<T>()).makeTransient = [this]() -> void* { return Create<T>().release(); };
}

template <class T>
std::vector<T*> Container::ResolveAll() {
    std::vector<Contract> found;
    Collect(TypeName<T>(), found);
    std::vector<T*> all;
    for (const Contract& contract : found) all.push_back(static_cast<T*>(InstanceOf(contract)));
    return all;
}

}  // namespace engine
