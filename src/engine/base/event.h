#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/base/guards.h"

namespace engine {

namespace detail {

struct IHandlerList {
    virtual ~IHandlerList() = default;
    virtual void Remove(std::uint64_t id) = 0;
};

}  // namespace detail

/// Keeps one handler subscribed for as long as it lives. The event may die first.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    Subscription(std::weak_ptr<detail::IHandlerList> list, std::uint64_t id) : list(std::move(list)), id(id) {}
    Subscription(Subscription&&) noexcept = default;
    Subscription& operator=(Subscription&& other) noexcept {
        Reset();
        list = std::move(other.list);
        id = other.id;
        return *this;
    }
    ~Subscription() { Reset(); }

    void Reset() {
        if (const auto handlers = std::exchange(list, {}).lock()) handlers->Remove(id);
    }
    explicit operator bool() const { return !list.expired(); }

private:
    std::weak_ptr<detail::IHandlerList> list;
    std::uint64_t id = 0;
};

/// The subscriptions of one owner: `subscriptions += event.Subscribe(...)`.
class Subscriptions {
public:
    void operator+=(Subscription subscription) { all.push_back(std::move(subscription)); }
    void Clear() { all.clear(); }

private:
    std::vector<Subscription> all;
};

/// Calls its handlers in subscription order. A handler may subscribe, unsubscribe, raise the event again or destroy
/// it: one that is removed meanwhile is not called, one that is added waits until the outermost call has ended.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(Event&&) noexcept = default;
    Event& operator=(Event&&) noexcept = default;

    Subscription Subscribe(Handler handler) const {
        if (!list) list = std::make_shared<List>();
        (list->depth > 0 ? list->added : list->slots).push_back({++list->lastId, true, std::move(handler)});
        return {list, list->lastId};
    }

    void operator()(Args... args) const {
        if (!list) return;
        const auto handlers = list;
        ++handlers->depth;
        const ScopeExit leave([&] {
            if (--handlers->depth == 0) handlers->Tidy();
        });
        for (const Slot& slot : handlers->slots) {
            if (slot.live) slot.handler(args...);
        }
    }

    bool HasHandlers() const { return list && list->slots.size() + list->added.size() > list->removed; }

    /// Ends every subscription.
    void Clear() {
        if (!list) return;
        for (Slot& slot : list->slots) slot.live = false;
        list.reset();
    }

private:
    struct Slot {
        std::uint64_t id;
        bool live;
        Handler handler;
    };

    struct List final : detail::IHandlerList {
        std::vector<Slot> slots;
        std::vector<Slot> added;
        std::uint64_t lastId = 0;
        std::size_t removed = 0;
        int depth = 0;

        void Remove(std::uint64_t id) override {
            auto& where = !added.empty() && id >= added.front().id ? added : slots;
            std::lower_bound(where.begin(), where.end(), id, [](const Slot& slot, std::uint64_t wanted) {
                return slot.id < wanted;
            })->live = false;
            ++removed;
            if (depth == 0) Tidy();
        }

        void Tidy() {
            for (Slot& slot : added) slots.push_back(std::move(slot));
            added.clear();
            // Sweeping only when half are gone keeps a thousand ants coming and going linear.
            if (removed * 2 <= slots.size()) return;
            std::erase_if(slots, [](const Slot& slot) { return !slot.live; });
            removed = 0;
        }
    };

    mutable std::shared_ptr<List> list;
};

}  // namespace engine
