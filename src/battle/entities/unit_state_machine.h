#pragma once

#include <array>
#include <memory>

#include "battle/fwd.h"
#include "engine/math/color.h"
#include "engine/physics/physics.h"

namespace battle {

/// Behaviour run at every physics step while a unit is in a state.
class Action {
public:
    virtual ~Action() = default;
    virtual void Act(PlayableEntity& entity) = 0;
};

/// A question asked by a transition. Some have an effect, which happens only when they are asked.
class Decision {
public:
    virtual ~Decision() = default;
    virtual bool Decide(PlayableEntity& entity) = 0;
};

/// An effect of entering or leaving a state.
class Change {
public:
    virtual ~Change() = default;
    virtual void DoChange(PlayableEntity& entity) = 0;
};

struct Transition {
    Decision* decision = nullptr;
    State* trueState = nullptr;
    State* falseState = nullptr;
};

/// One state of the units' machine, as the graph's settings compose it. Holds nothing of any one unit.
class State {
public:
    void EnterState(PlayableEntity& entity) const;
    void ExitState(PlayableEntity& entity) const;
    /// The actions, then the first transition that changes the state.
    void UpdateState(PlayableEntity& entity) const;
    void DoActions(PlayableEntity& entity) const;
    void CheckTransitions(PlayableEntity& entity) const;

    const std::string& Name() const { return name; }
    Color SceneGizmoColor() const { return sceneGizmoColor; }

private:
    friend class StateGraph;

    std::string name;
    std::vector<Change*> enterChanges;
    std::vector<Change*> exitChanges;
    std::vector<Action*> actions;
    std::vector<Transition> transitions;
    Color sceneGizmoColor{0.5f, 0.5f, 0.5f, 1};
};

/// Targets the nearest living unit of another team within the search radius. Its hit buffer is shared by every unit.
class SearchAction final : public Action {
public:
    static constexpr int ARRAY_SIZE = 100;

    explicit SearchAction(LayerMask searchMask) : searchMask(searchMask) {}
    void Act(PlayableEntity& entity) override;

private:
    LayerMask searchMask;
    std::array<PhysicsHit, ARRAY_SIZE> searchEntity{};
};

/// The units' states, read from "settings/battle/states": each names its enter and exit changes, its actions and its
/// transitions by kind, and the states they lead to by name. One for the arena.
class StateGraph {
public:
    StateGraph();
    ~StateGraph();
    StateGraph(StateGraph&&) = delete;

    void Describe(Archive& archive);
    void Construct(Layers& layers);

    /// Fails with the name of a state that the graph lacks.
    State& Get(std::string_view stateName);
    /// The marker that stands for staying.
    State& Remain() { return *remain; }

private:
    struct TransitionData {
        std::string decision;
        std::string trueState;
        std::string falseState;

        void Describe(Archive& archive);
    };
    struct StateData {
        std::string name;
        std::vector<std::string> enter;
        std::vector<std::string> exit;
        std::vector<std::string> actions;
        std::vector<TransitionData> transitions;
        Color color{0.5f, 0.5f, 0.5f, 1};

        void Describe(Archive& archive);
    };

    State* Find(std::string_view stateName);
    template <class Kind>
    Kind* FindKind(const std::vector<std::pair<std::string, std::unique_ptr<Kind>>>& kinds, const std::string& kind,
                   std::string_view stateName) const;

    std::vector<std::string> searchLayers;
    std::string remainName = "remain";
    std::vector<StateData> data;

    std::vector<std::pair<std::string, std::unique_ptr<Action>>> actions;
    std::vector<std::pair<std::string, std::unique_ptr<Decision>>> decisions;
    std::vector<std::pair<std::string, std::unique_ptr<Change>>> changes;
    std::vector<std::unique_ptr<State>> states;
    State* remain = nullptr;
};

}  // namespace battle
