#pragma once

#include "battle/fwd.h"

namespace battle {

/// The battle's steps, one narrow interface each, so that a screen depends only on the steps it takes. The main
/// controller takes them all.
class IBattleStartable {
public:
    virtual ~IBattleStartable() = default;
    virtual void StartBattle() = 0;
};

class IBattleLoadable {
public:
    virtual ~IBattleLoadable() = default;
    /// The next level, restored.
    virtual void LoadNextBattle() = 0;
};

class IBattleRevivable {
public:
    virtual ~IBattleRevivable() = default;
    virtual void ReviveBattle() = 0;
};

class IBattleSkippable {
public:
    virtual ~IBattleSkippable() = default;
    virtual void SkipBattle() = 0;
};

class IBattleRestorable {
public:
    virtual ~IBattleRestorable() = default;
    virtual void RestoreBattle() = 0;
};

/// Every step at once.
class IBattleMainController : public IBattleStartable,
                              public IBattleLoadable,
                              public IBattleRevivable,
                              public IBattleSkippable,
                              public IBattleRestorable {};

}  // namespace battle
