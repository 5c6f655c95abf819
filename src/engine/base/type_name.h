#pragma once

#include <string_view>

namespace engine {

/// The qualified name of a type, such as "colony::TapFoodModel::FoodSaveData". A forward declaration is enough,
/// which is why the container and the window registry use it as their key.
template <class T>
constexpr std::string_view TypeName() {
    constexpr std::string_view signature = __PRETTY_FUNCTION__;
    constexpr std::size_t start = signature.find("T = ") + 4;
    return signature.substr(start, signature.size() - start - 1);
}

/// What follows the last "::" of a qualified name.
constexpr std::string_view Unqualified(std::string_view name) {
    const std::size_t scope = name.substr(0, name.find('<')).rfind("::");
    return scope == std::string_view::npos ? name : name.substr(scope + 2);
}

template <class T>
constexpr std::string_view ShortTypeName() {
    return Unqualified(TypeName<T>());
}

}  // namespace engine
