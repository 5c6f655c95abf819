#pragma once

#include <string>
#include <string_view>

namespace battle {

/// The kinds of unit. The numbers are what settings store; they do not follow the order of the names.
enum class PlayableEntityType {
    AntNormal = 0,
    AntBoss = 5,
    TarantulaNormal = 6,
    TarantulaBoss = 1,
    BlackWidowNormal = 7,
    BlackWidowBoss = 2,
    CockroachNormal = 3,
    CockroachBoss = 8,
    BumbleBeeNormal = 4,
    BumbleBeeBoss = 9,
    TermiteNormal = 10,
    TermiteBoss = 11,
};

/// The unit keys, under which templates are pooled and the player's army is saved.
struct PlayableEntityKeys {
    /// Fails for a number that names no kind.
    static std::string TypeToString(PlayableEntityType type);
    /// Empty for a number that names no kind.
    static std::string_view KeyOf(PlayableEntityType type);
    static bool IsKey(std::string_view key);
};

}  // namespace battle
