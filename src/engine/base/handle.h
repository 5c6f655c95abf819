#pragma once

#include <concepts>
#include <memory>

#include "engine/base/failure.h"
#include "engine/base/type_name.h"

namespace engine {

/// Base of everything a `Handle` can point to.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    std::shared_ptr<const bool> LifeFlag() const {
        if (!alive) alive = std::make_shared<bool>(true);
        return alive;
    }

protected:
    ~Tracked() {
        if (alive) *alive = false;
    }

private:
    mutable std::shared_ptr<bool> alive;
};

/// A pointer that turns empty when its object is destroyed. Use one for any node or component that is kept across a
/// wait or a frame and is not part of the holder's own template. Using an empty handle throws.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* object) : object(object), alive(object ? object->LifeFlag() : nullptr) {}
    Handle(T& object) : Handle(&object) {}
    template <class U>
        requires std::convertible_to<U*, T*>
    Handle(const Handle<U>& other) : Handle(other.Get()) {}

    T* Get() const { return alive && *alive ? object : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!Get()) Fail("The {} behind this handle is gone", TypeName<T>());
        return *object;
    }
    bool operator==(const Handle& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* object = nullptr;
    std::shared_ptr<const bool> alive;
};

}  // namespace engine
