#pragma once

#include <deque>
#include <functional>

#include "core/fwd.h"
#include "engine/base/ordered_map.h"
#include "engine/scene/component.h"

namespace core {

/// How a spawned component returns itself to its pool.
class IPoolReturn {
public:
    virtual ~IPoolReturn() = default;
    virtual void Despawn(Component& component) = 0;
};

class IPoolableComponent {
public:
    virtual ~IPoolableComponent() = default;
    virtual void OnCreated() = 0;
    /// Its node is still inactive.
    virtual void OnSpawned(IPoolReturn& poolReturn) = 0;
    virtual void OnDespawned() = 0;
};

template <class T>
class IPool {
public:
    virtual ~IPool() = default;
    virtual T& Spawn() = 0;
    virtual void Despawn(T& component) = 0;
};

template <class T>
class IPoolSpawner {
public:
    virtual ~IPoolSpawner() = default;
    virtual T& Spawn(const std::string& componentKey) = 0;
    virtual void Despawn(T& component) = 0;
};

struct PoolSettings {
    int initialPoolSize = 1;
    /// Where the instances wait.
    Node* poolContainer = nullptr;
};

/// Reuses instances of a template whose root has a T, which is a component and an `IPoolableComponent`. They belong to
/// `parent`, which must outlive the pool's use; the pool never destroys one.
template <class T>
class ComponentMemoryPool : public IPoolReturn, public IPool<T> {
public:
    ComponentMemoryPool(std::string templateKey, Node& parent) : templateKey(std::move(templateKey)), parent(parent) {}

    T& Create() {
        T& component = *inactivePool.emplace_back(&parent.Instantiate<T>(templateKey, false));
        component.OnCreated();
        return component;
    }
    /// The one that has waited longest. It is not activated.
    T& Spawn() override {
        if (inactivePool.empty()) Create();
        T& component = *inactivePool.front();
        inactivePool.pop_front();
        component.OnSpawned(*this);
        return component;
    }
    void Despawn(T& component) override {
        component.SetActive(false);
        component.GetNode().SetParent(parent);
        inactivePool.push_back(&component);
        component.OnDespawned();
    }
    void Despawn(Component& component) final { Despawn(dynamic_cast<T&>(component)); }

private:
    std::string templateKey;
    Node& parent;
    std::deque<T*> inactivePool;
};

template <class T>
class PrewarmComponentMemoryPool : public ComponentMemoryPool<T> {
public:
    PrewarmComponentMemoryPool(std::string templateKey, int initialSize, Node& parent)
        : ComponentMemoryPool<T>(std::move(templateKey), parent) {
        PrewarmPool(initialSize);
    }

    void PrewarmPool(int size) {
        for (int i = 0; i < size; ++i) this->Create();
    }
};

/// A pool of type U for each key. A T returns itself to its own pool in its `Dispose`.
template <class T, std::derived_from<IPool<T>> U>
class DictionaryPool {
public:
    /// `templates` maps each key to the template that `allocFunc` makes its pool for.
    DictionaryPool(const OrderedMap<std::string, std::string>& templates,
                   const std::function<std::unique_ptr<U>(const std::string&)>& allocFunc) {
        for (const auto& [key, templateKey] : templates) componentsPool[key] = allocFunc(templateKey);
    }

    bool Contains(const std::string& componentKey) const { return componentsPool.Contains(componentKey); }
    /// Activates it.
    T& Spawn(const std::string& componentKey) {
        if (!Contains(componentKey)) Fail("There is no pool for \"{}\"", componentKey);
        T& component = componentsPool[componentKey]->Spawn();
        component.SetActive(true);
        return component;
    }
    void Despawn(T& component) { component.Dispose(); }

private:
    OrderedMap<std::string, std::unique_ptr<U>> componentsPool;
};

}  // namespace core
