#pragma once

#include "engine/async/task.h"
#include "library/fwd.h"

namespace library::quests {

struct RewardData;

/// The sprite of a reward's currency.
std::string RewardIconOf(const RewardData& reward);

/// A window of the quest module, apart from the game's window framework: its service opens it, its back button closes
/// it. It shows its node "root" and plays the states "Appear" and "Disappear" of that node's animator.
class BaseWindow : public Component {
public:
    static constexpr char Appear[] = "Appear";
    static constexpr char Disappear[] = "Disappear";

    virtual void Show();
    virtual void Hide();
    virtual Task<> HideAwaitable();

protected:
    void OnLoad() override;

    Animator* animator = nullptr;
    Node* root = nullptr;
};

}  // namespace library::quests
