#pragma once

#include "core/fwd.h"
#include "engine/di/container.h"

namespace core {

/// Base of factories whose products get their services through `Construct`.
class DiFactory {
public:
    void Construct(Container& owner) { container = &owner; }

protected:
    template <class T>
    std::unique_ptr<T> CreateInternal() const {
        auto object = std::make_unique<T>();
        Inject(*object);
        return object;
    }
    template <class T>
    void Inject(T& object) const {
        container->Inject(object);
    }

private:
    Container* container = nullptr;
};

}  // namespace core
