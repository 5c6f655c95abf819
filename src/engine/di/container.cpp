/*
 * Makes services on demand and drives them through their life. A request looks up a type name
 * here, then in the parents, and finds a contract: a binding plus the cast from its object to the
 * requested type. A shared binding is made once and then reused. `Initialize` opens the scope to
 * ticks, which reach objects in binding order until `Dispose`.
 */
#include "engine/di/container.h"

#include "engine/base/failure.h"
#include "engine/base/guards.h"

namespace engine {

Container::Container(Log& log, std::vector<Container*> parents) : log(log), parents(std::move(parents)) {}

Container::~Container() {
    while (!owned.empty()) owned.pop_back();
}

Container::Binding& Container::AddBinding(std::string_view type) {
    Binding& binding = *bindings.emplace_back(std::make_unique<Binding>());
    binding.owner = this;
    binding.type = type;
    // The object already has this type, so the cast changes nothing; `Binder::As` adds contracts
    // with real casts.
    contracts[type].push_back({&binding, [](void* object) { return object; }});
    return binding;
}

const std::vector<Container::Contract>* Container::Find(std::string_view type) const {
    // Own contracts hide those of the parents, so `FindOnly` reports a double only within one
    // container.
    if (const auto own = contracts.find(type); own != contracts.end()) return &own->second;
    for (const Container* parent : parents) {
        if (const auto* inherited = parent->Find(type)) return inherited;
    }
    return nullptr;
}

const Container::Contract& Container::FindOnly(std::string_view type) const {
    const auto* found = Find(type);
    if (!found) Fail("Nothing is bound as {}", type);
    if (found->size() > 1) Fail("{} is bound twice", type);
    return found->front();
}

void Container::Collect(std::string_view type, std::vector<Contract>& found) const {
    for (const Container* parent : parents) parent->Collect(type, found);
    const auto own = contracts.find(type);
    if (own == contracts.end()) return;
    for (const Contract& contract : own->second) {
        // Two parents may share an ancestor, whose bindings would otherwise be listed twice.
        const auto same = [&](const Contract& other) { return other.binding == contract.binding; };
        if (std::none_of(found.begin(), found.end(), same)) found.push_back(contract);
    }
}

void* Container::ResolveSingle(std::string_view type) {
    return InstanceOf(FindOnly(type));
}

void* Container::MakeTransient(std::string_view type) {
    const Binding& binding = *FindOnly(type).binding;
    if (!binding.makeTransient) Fail("{} is a single instance: ask for a reference", type);
    return binding.makeTransient();
}

void* Container::InstanceOf(const Contract& contract) {
    const auto [binding, cast] = contract;  // Making it may bind more, and move the contract.
    Make(*binding);
    return cast(binding->instance);
}

void Container::Make(Binding& binding) {
    // Also ends a cycle between `Construct` methods, since `instance` is set before injection; a
    // cycle of constructors runs into `making` below.
    if (binding.instance) return;
    if (!binding.make) Fail("{} is transient: ask for a std::unique_ptr", binding.type);
    if (binding.making) Fail("{} depends on itself", binding.type);

    binding.making = true;
    const ScopeExit made([&] { binding.making = false; });
    try {
        binding.make(binding);
    } catch (const std::runtime_error& error) {
        // Each level adds its own name: "Nothing is bound as X (while making B) (while making C)".
        Fail("{} (while making {})", error.what(), binding.type);
    }
}

void Container::CreateEager() {
    // Goes by index because making one may append bindings, which then get their turn too.
    for (std::size_t i = 0; i < bindings.size(); ++i) {
        if (bindings[i]->eager) Make(*bindings[i]);
    }
}

void Container::Initialize() {
    // Set first, so `Dispose` still serves the objects if an `Initialize` throws.
    started = true;
    for (std::size_t i = 0; i < bindings.size(); ++i) {
        if (IInitializable* object = bindings[i]->roles.initializable) object->Initialize();
    }
}

template <class Role>
void Container::Serve(Role* Roles::* role, void (Role::*call)()) {
    // Checking `started` at each step ends the pass when a handler disposes the container.
    for (std::size_t i = 0; started && i < bindings.size(); ++i) {
        if (Role* object = bindings[i]->roles.*role) log.Guarded([&] { (object->*call)(); });
    }
}

void Container::Tick() {
    Serve(&Roles::tickable, &ITickable::Tick);
}

void Container::LateTick() {
    Serve(&Roles::lateTickable, &ILateTickable::LateTick);
}

void Container::FixedTick() {
    Serve(&Roles::fixedTickable, &IFixedTickable::FixedTick);
}

void Container::Dispose() {
    Serve(&Roles::disposable, &IDisposable::Dispose);
    // Cleared last, because `Serve` does nothing without it; later ticks are then ignored.
    started = false;
}

}  // namespace engine
