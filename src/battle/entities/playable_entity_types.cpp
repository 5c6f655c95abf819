/*
 * Translates between the numbers that settings store for the kinds of unit and their text keys, by
 * searching one constant table.
 */
#include "battle/entities/playable_entity_types.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <utility>

namespace battle {

namespace {

// Entries are matched by value, so their order has no meaning. A new kind needs a row here, or
// TypeToString throws for it.
constexpr std::array<std::pair<PlayableEntityType, std::string_view>, 12> Keys{{
    {PlayableEntityType::AntNormal, "ant-normal"},
    {PlayableEntityType::TarantulaBoss, "tarantula-boss"},
    {PlayableEntityType::BlackWidowBoss, "widow-boss"},
    {PlayableEntityType::CockroachNormal, "cockroach-normal"},
    {PlayableEntityType::BumbleBeeNormal, "bumblebee-normal"},
    {PlayableEntityType::AntBoss, "ant-boss"},
    {PlayableEntityType::TarantulaNormal, "tarantula-normal"},
    {PlayableEntityType::BlackWidowNormal, "widow-normal"},
    {PlayableEntityType::CockroachBoss, "cockroach-boss"},
    {PlayableEntityType::BumbleBeeBoss, "bumblebee-boss"},
    {PlayableEntityType::TermiteNormal, "termite-normal"},
    {PlayableEntityType::TermiteBoss, "termite-boss"},
}};

}  // namespace

std::string PlayableEntityKeys::TypeToString(PlayableEntityType type) {
    const std::string_view key = KeyOf(type);
    // No row has an empty key, so empty can only mean that the number was not found.
    if (key.empty()) throw std::logic_error("SWITCH CASE BUG WITH ENUMS! DANGER! DANGER!");
    return std::string(key);
}

// The view points at a string literal and stays valid for the whole run.
std::string_view PlayableEntityKeys::KeyOf(PlayableEntityType type) {
    for (const auto& [each, key] : Keys) {
        if (each == type) return key;
    }
    return {};
}

bool PlayableEntityKeys::IsKey(std::string_view key) {
    return std::ranges::any_of(Keys, [&](const auto& entry) { return entry.second == key; });
}

}  // namespace battle
