#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/type_name.h"

/// Names of the members of an `enum class`, for members numbered from -1 to 62.
namespace engine {

namespace detail {

constexpr int FirstEnumValue = -1;
constexpr int EnumValueCount = 64;

template <auto Value>
constexpr std::string_view MemberName() {
    constexpr std::string_view signature = __PRETTY_FUNCTION__;
    constexpr std::size_t start = signature.find("Value = ") + 8;
    constexpr std::string_view value = signature.substr(start, signature.size() - start - 1);
    // A number that is no member is spelled as a cast: "(Type)7".
    constexpr std::string_view name = Unqualified(value);
    return name.find(')') == std::string_view::npos ? name : std::string_view();
}

template <class E>
inline constexpr auto MemberNames = []<int... I>(std::integer_sequence<int, I...>) {
    return std::array{MemberName<static_cast<E>(I + FirstEnumValue)>()...};
}(std::make_integer_sequence<int, EnumValueCount>());

}  // namespace detail

/// Empty for a number that is no member.
template <class E>
constexpr std::string_view EnumName(E value) {
    const long long index = static_cast<long long>(value) - detail::FirstEnumValue;
    return index >= 0 && index < detail::EnumValueCount ? detail::MemberNames<E>[index] : std::string_view();
}

template <class E>
constexpr std::optional<E> ParseEnum(std::string_view name) {
    for (int i = 0; i < detail::EnumValueCount && !name.empty(); ++i) {
        if (detail::MemberNames<E>[i] == name) return static_cast<E>(i + detail::FirstEnumValue);
    }
    return std::nullopt;
}

/// All members, in ascending order.
template <class E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (int i = 0; i < detail::EnumValueCount; ++i) {
        if (!detail::MemberNames<E>[i].empty()) values.push_back(static_cast<E>(i + detail::FirstEnumValue));
    }
    return values;
}

}  // namespace engine
