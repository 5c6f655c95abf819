/*
 * Holds the templates that break vectors, lists, maps, optionals, pointers, enumerations and
 * integers down into the basic values of an archive. Each calls Value again for its parts, until a
 * plain overload or a type's own field list takes over. Most serve both directions, so a line may
 * read or write depending on the mode.
 */
#pragma once

#include "engine/assets/archive.h"
#include "engine/text/strings.h"

/// How each kind of value passes through an archive. Included by archive.h.
namespace engine {

template <int N, class T>
void Archive::Value(glm::vec<N, T>& value) {
    if (IsReading() && IsNumber()) {
        Value(value.x);
        value = glm::vec<N, T>(value.x);
        return;
    }
    BeginNumbers(N);
    for (int i = 0; i < N; ++i) Element(i).Value(value[i]);
}

template <class T>
void Archive::Value(std::vector<T>& list) {
    const std::size_t count = BeginList(list.size(), TypeName<T>());
    // Cleared only after BeginList has accepted the shape, so text that is no list leaves the old
    // content. A save appends: one element present and two in the text make three.
    if (IsReading() && !IsSave()) list.clear();
    for (std::size_t i = 0; i < count; ++i) {
        if constexpr (std::is_same_v<T, bool>) {
            // A `std::vector<bool>` has no real element to refer to, so each bit passes through a
            // local variable.
            bool bit = !IsReading() && list[i];
            Element(i).Value(bit);
            if (IsReading()) list.push_back(bit);
        } else {
            Element(i).Value(IsReading() ? list.emplace_back() : list[i]);
        }
    }
}

template <class Key>
Key Archive::KeyFromText(const std::string& text) const {
    if constexpr (std::is_same_v<Key, std::string>) {
        return text;
    } else if constexpr (std::is_enum_v<Key>) {
        // Names are tried first, then numbers, as the map writer uses a number for an entry
        // without a name.
        if (const auto member = ParseEnum<Key>(text)) return *member;
        return static_cast<Key>(KeyFromText<int>(text));
    } else {
        if (const auto number = ParseNumber<Key>(text)) return *number;
        Reject("\"" + text + "\" cannot be a key here");
    }
}

template <class Key, class T>
void Archive::Value(OrderedMap<Key, T>& map) {
    for (const std::string& name : BeginMap(TypeName<Key>(), TypeName<T>())) {
        if constexpr (std::is_enum_v<Key>) {
            // A save from a later version may name a member that this one lacks: that entry goes, not the record.
            if (IsSave() && !ParseEnum<Key>(name) && !ParseNumber<int>(name)) {
                // Still read, into a value that is dropped, so an entry of the wrong shape is
                // rejected all the same.
                T unknown{};
                Field(name, unknown);
                continue;
            }
        }
        // The map is not cleared: entries that the text lacks stay, and those it names are read
        // over the existing value.
        Field(name, map[KeyFromText<Key>(name)]);
    }
    if (IsReading()) return;

    for (auto& [entry, value] : map) {
        if constexpr (std::is_same_v<Key, std::string>) {
            Field(entry, value);
        } else if constexpr (std::is_enum_v<Key>) {
            const std::string_view name = EnumName(entry);
            Field(name.empty() ? std::to_string(static_cast<int>(entry)) : std::string(name), value);
        } else {
            Field(std::to_string(entry), value);
        }
    }
}

template <class T>
void Archive::Value(std::optional<T>& value) {
    if (!Present(value.has_value())) return value.reset();
    // A value already present is read into, so it keeps the members that the text lacks.
    if (!value) value = T();
    Value(*value);
}

template <class T, class SmartPointer>
void Archive::Pointer(SmartPointer& pointer) {
    if (!Present(pointer != nullptr)) return pointer.reset();
    if constexpr (requires { T::Subtypes(); }) {
        if (IsReading() && !HasTag()) Reject("\"$type\" is missing");
        for (const auto& subtype : T::Subtypes()) {
            if (IsReading() ? !IsTagOf(subtype.name, ModuleOf<T>()) : !subtype.matches(*pointer)) continue;
            // Reading always starts from a new object here, whereas a pointer without subtypes
            // reuses the one it has.
            if (IsReading()) pointer.reset(static_cast<T*>(subtype.make().release()));
            // In a save BeginObject writes the tag, so only plain text needs it here.
            if (mode == Mode::WritePlain) WriteShortTag(subtype.name);
            return Object(*pointer, subtype.name);
        }
        Reject("not one of the types allowed here");
    } else {
        if (!pointer) pointer = std::make_unique<T>();
        Value(*pointer);
    }
}

template <class T>
void Archive::Value(T& value) {
    if constexpr (std::is_enum_v<T>) {
        if (IsReading() && IsText()) {
            std::string name;
            Value(name);
            const auto member = ParseEnum<T>(name);
            if (!member) Reject("\"" + name + "\" is no " + std::string(ShortTypeName<T>()));
            value = *member;
        } else {
            // Enumerations are written as numbers. A number read is checked against the underlying
            // type, not against the named members.
            auto number = static_cast<std::underlying_type_t<T>>(value);
            Value(number);
            value = static_cast<T>(number);
        }
    } else if constexpr (std::is_integral_v<T>) {
        auto wide = static_cast<std::int64_t>(value);
        Value(wide);
        // Refuses what the cast would cut off: 300 for an 8-bit field would otherwise become 44.
        if (!std::in_range<T>(wide)) Reject("the number is out of range");
        value = static_cast<T>(wide);
    } else if constexpr (requires { value.Transfer(*this); }) {
        value.Transfer(*this);
    } else {
        Object(value, TypeName<T>());
    }
}

}  // namespace engine
