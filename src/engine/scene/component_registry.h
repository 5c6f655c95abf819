#pragma once

#include <map>
#include <string_view>

#include "engine/scene/component.h"

namespace engine {

/// The components that templates can name. Each feature adds its own in one function.
class ComponentRegistry {
public:
    /// A template names a component by its type's name without the namespace.
    template <class... Types>
    void Add() {
        (Add(ShortTypeName<Types>(), [](Node& node) -> Component& { return node.Attach(std::make_unique<Types>()); }),
         ...);
    }

private:
    friend class Templates;
    using Attacher = Component& (*)(Node&);

    void Add(std::string_view name, Attacher attach) {
        const auto [entry, isNew] = attachers.emplace(name, attach);
        if (!isNew && entry->second != attach) Fail("Two components are named {}", name);
    }

    std::map<std::string_view, Attacher> attachers;
};

}  // namespace engine
