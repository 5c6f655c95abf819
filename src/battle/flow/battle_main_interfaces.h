#pragma once

#include "battle/fwd.h"

namespace battle {

/// Skipping the battle, the one step that a screen takes alone: the skip widget depends on nothing else.
class IBattleSkippable {
public:
    virtual ~IBattleSkippable() = default;
    virtual void SkipBattle() = 0;
};

/// Every step of the battle: the screens that lead it take this.
class IBattleMainController : public IBattleSkippable {
public:
    virtual void StartBattle() = 0;
    /// The next level, restored.
    virtual void LoadNextBattle() = 0;
    virtual void ReviveBattle() = 0;
    virtual void RestoreBattle() = 0;
};

}  // namespace battle
