#pragma once

#include <initializer_list>
#include <list>
#include <utility>

#include "engine/base/failure.h"

namespace engine {

/// A small map that keeps its entries in insertion order, as saves and settings need. References to entries stay
/// valid while others are added. Look-ups are linear.
template <class Key, class Value>
class OrderedMap {
public:
    using Entry = std::pair<Key, Value>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> initial) : entries(initial) {}

    template <class K>
    Value* Find(const K& key) {
        for (Entry& entry : entries) {
            if (entry.first == key) return &entry.second;
        }
        return nullptr;
    }
    template <class K>
    const Value* Find(const K& key) const {
        return const_cast<OrderedMap*>(this)->Find(key);
    }
    template <class K>
    bool Contains(const K& key) const {
        return Find(key) != nullptr;
    }
    template <class K>
    const Value& At(const K& key) const {
        if (const Value* value = Find(key)) return *value;
        Fail("The map has no such key");
    }
    /// Adds a default entry if the key is new.
    Value& operator[](const Key& key) {
        if (Value* value = Find(key)) return *value;
        return entries.emplace_back(std::piecewise_construct, std::tuple(key), std::tuple()).second;
    }
    template <class K>
    bool Erase(const K& key) {
        return entries.remove_if([&](const Entry& entry) { return entry.first == key; }) > 0;
    }

    void clear() { entries.clear(); }
    bool empty() const { return entries.empty(); }
    std::size_t size() const { return entries.size(); }
    auto begin() { return entries.begin(); }
    auto end() { return entries.end(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }
    bool operator==(const OrderedMap&) const = default;

private:
    std::list<Entry> entries;
};

}  // namespace engine
