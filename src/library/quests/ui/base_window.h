#pragma once

#include "core/pools/component_pools.h"
#include "core/util/extensions.h"
#include "engine/async/task.h"
#include "engine/ui/rect_transform.h"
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

/// A row of a window's list, which its pool reuses.
class PooledRow : public Component, public IPoolableComponent {
public:
    void OnCreated() override {}
    void OnSpawned(IPoolReturn& /*poolReturn*/) override {}
    void OnDespawned() override {}
};

/// The rows of one list, made from a template, and drawn where they are shown.
template <class Row>
class RowMemoryPool : public PrewarmComponentMemoryPool<Row> {
public:
    using PrewarmComponentMemoryPool<Row>::PrewarmComponentMemoryPool;
    using PrewarmComponentMemoryPool<Row>::Spawn;

    /// Active below `parent`, and drawn with the data.
    template <class... Data>
    Row& Spawn(Node& parent, const Data&... data) {
        Row& row = PrewarmComponentMemoryPool<Row>::Spawn();
        row.SetActive(true);
        row.Draw(data...);
        SceneObjectExtensions::SetParentWithResetPosition(row.GetNode(), parent);
        row.GetNode().GetRect().anchoredPosition = {};  // The list's column places it.
        return row;
    }
};

}  // namespace library::quests
