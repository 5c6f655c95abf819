/*
 * Runs the units' behaviour as a graph of states read from settings. A state's actions work on the
 * unit, then its decisions choose the next state, and changes run on entering and leaving.
 * StateGraph owns the states and the named kinds, and Construct links them by pointer once
 * Describe has read the data. These objects are shared between units, so whatever belongs to one
 * unit, such as its target, is kept on the entity.
 */
#include "battle/entities/unit_state_machine.h"

#include "battle/entities/playable_entity.h"
#include "battle/entities/playable_entity_animator.h"
#include "engine/assets/archive.h"
#include "engine/engine.h"
#include "engine/physics/collider.h"

namespace battle {

namespace {

using Config = PlayableEntityConfig;

float StepLength(const PlayableEntity&) {
    return Time::FixedStep;
}

class IdleAction final : public Action {
public:
    void Act(PlayableEntity&) override {}
};

class MovementAction final : public Action {
public:
    void Act(PlayableEntity& entity) override {
        PlayableEntity* target = entity.Target();
        if (!target) return;
        // Stops the agent just short of touching: radii 0.5 and 0.7 give 0.5 + 0.7 + 0.2 = 1.4. It
        // is set every step because the target, and with it the radius, can change.
        entity.AI().SetEndReachedDistance(target->AI().Radius() + entity.AI().Radius() +
                                          Config::MOVEMENT_DISTANCE_VALID_VALUE);
        entity.PlayableMovement().Move(target->WorldPosition());
    }
};

class AttackAction final : public Action {
public:
    void Act(PlayableEntity& entity) override {
        PlayableEntity* target = entity.Target();
        if (!target || !entity.IsAlive()) return;
        Vec3 direction = target->WorldPosition() - entity.WorldPosition();
        // Height is ignored, so a target on higher or lower ground neither tilts the unit nor
        // spoils the facing test.
        direction.y = 0;
        entity.RotateTowards(direction, Config::ROTATION_SPEED * StepLength(entity));
        // A dot of 0.9 between unit vectors allows about 26 degrees to either side; beyond that
        // the unit only turns.
        if (glm::dot(Normalized(direction), entity.GetNode().Forward()) >= Config::ATTACK_VALID_DOT) {
            entity.PlayableAttack().Attack(target->PlayableHealth());
        }
    }
};

/// Walks a unit to its slot. Each step starts a run of its own; a run that waits for the agent to start is dropped
/// when the unit stops, dies or returns to its pool meanwhile.
class SpawnAction final : public Action {
public:
    void Act(PlayableEntity& entity) override { entity.Tasks().Run(WalkToSlot(entity)); }

private:
    // The handle is taken by value, so it lives in the coroutine and can show after the wait that
    // the unit is gone.
    static Task<> WalkToSlot(Handle<PlayableEntity> entity) {
        if (!co_await entity->PlayableMovement().StartMove() || !entity) co_return;
        entity->AI().SetEndReachedDistance(Config::SPAWN_DISTANCE_VALID_VALUE);
        entity->PlayableMovement().Move(entity->InitialFormation().Position);
        // The unit turns to the formation's facing only once it has arrived, a little more with
        // each step's run.
        if (entity->AI().ReachedDestination()) {
            entity->RotateTowards(entity->InitialFormation().Forward, Config::ROTATION_SPEED * StepLength(*entity));
        }
    }
};

class SearchDecision final : public Decision {
public:
    bool Decide(PlayableEntity& entity) override { return entity.Target() != nullptr; }
};

// True when the unit has no living target. It also clears a dead one, so later actions and
// decisions don't work with it.
class ChangeTargetDecision final : public Decision {
public:
    bool Decide(PlayableEntity& entity) override {
        const PlayableEntity* target = entity.Target();
        if (target && target->IsAlive()) return false;
        entity.LoadTarget(nullptr);
        return true;
    }
};

class ContinueAttackDecision final : public Decision {
public:
    bool Decide(PlayableEntity& entity) override {
        const PlayableEntity* target = entity.Target();
        if (!target) return false;
        // Slightly wider than the distance at which MovementAction stops: radii 0.5 and 0.7 stop
        // the agent at 1.4 but count as in reach up to 1.45. Without the margin, a small drift
        // after stopping would break off the attack.
        const float limit = entity.AI().Radius() + target->AI().Radius() + Config::MOVEMENT_DISTANCE_VALID_VALUE +
                            Config::ATTACK_DISTANCE_VALID_VALUE;
        const Vec3 offset = target->WorldPosition() - entity.WorldPosition();
        return glm::dot(offset, offset) <= limit * limit;
    }
};

class DieDecision final : public Decision {
public:
    bool Decide(PlayableEntity& entity) override { return !entity.PlayableHealth().IsAlive(); }
};

class SpawnCompleteDecision final : public Decision {
public:
    bool Decide(PlayableEntity& entity) override {
        if (!entity.AI().ReachedDestination()) return false;
        return glm::dot(entity.InitialFormation().Forward, entity.GetNode().Forward()) >= 1;
    }
};

class ArriveDecision final : public Decision {
public:
    bool Decide(PlayableEntity& entity) override { return entity.AI().ReachedDestination(); }
};

class StopChange final : public Change {
public:
    void DoChange(PlayableEntity& entity) override { entity.PlayableMovement().StopMove(); }
};

class MoveChange final : public Change {
public:
    // The start may wait a frame in the unit's tasks; a StopChange run in the meantime makes it
    // give up.
    void DoChange(PlayableEntity& entity) override { entity.Tasks().Run(entity.PlayableMovement().StartMove()); }
};

class AttackExitChange final : public Change {
public:
    void DoChange(PlayableEntity& entity) override { entity.PlayableAttack().Reset(); }
};

class DieChange final : public Change {
public:
    void DoChange(PlayableEntity& entity) override {
        // StopMove comes first because it goes through MoveAnimation, which clears the animator's
        // dead flag; DieAnimation then sets it last. It also cancels a start still waiting, so a
        // dead unit doesn't set off again.
        entity.PlayableMovement().StopMove();
        entity.PlayableHealth().Die();
        entity.PhysicsCollider().SetEnabled(false);
        entity.AI().Disable();
        entity.Animator().DieAnimation(entity.Config().typeID);
    }
};

}  // namespace

// Picks the nearest living enemy among the hits and makes it the target. When none qualifies the
// target becomes null, so an earlier one is not kept.
void SearchAction::Act(PlayableEntity& entity) {
    // Allies are left out by the query itself, so that however many stand near, the nearest enemies fill the buffer.
    const Ray sweep{entity.WorldPosition(), axis::Up};
    const auto hits = entity.GetEngine().physics.SphereCast(sweep, Config::SEARCH_RADIUS, 1, searchMask, searchEntity,
                                                            entity.TeamId());
    PlayableEntity* candidate = nullptr;
    float best = std::numeric_limits<float>::max();
    for (const PhysicsHit& hit : hits) {
        // The hits come nearest first, so no later one can be strictly nearer than the first that qualifies.
        if (candidate && hit.distance * hit.distance > best) break;
        auto* other = hit.collider->GetNode().TryGet<PlayableEntity>();
        // The searching unit shares its own team, so this also keeps it from choosing itself.
        if (!other || other->TeamId() == entity.TeamId() || !other->IsAlive()) continue;
        const Vec3 offset = other->WorldPosition() - entity.WorldPosition();
        const float squared = glm::dot(offset, offset);
        // Strictly nearer, so of two enemies at equal distance the earlier hit stays.
        if (squared < best) {
            best = squared;
            candidate = other;
        }
    }
    entity.LoadTarget(candidate);
}

// Changes run in the order the settings list them.
void State::EnterState(PlayableEntity& entity) const {
    for (Change* change : enterChanges) change->DoChange(entity);
}

void State::ExitState(PlayableEntity& entity) const {
    for (Change* change : exitChanges) change->DoChange(entity);
}

void State::UpdateState(PlayableEntity& entity) const {
    // Actions go first so that decisions judge their results in the same step: a target found by
    // SearchAction is seen at once by SearchDecision.
    DoActions(entity);
    CheckTransitions(entity);
}

void State::DoActions(PlayableEntity& entity) const {
    for (Action* action : actions) action->Act(entity);
}

void State::CheckTransitions(PlayableEntity& entity) const {
    // The list order is a priority: the first transition that TransitionToState accepts ends the
    // check, and the decisions after it are not asked.
    for (const Transition& transition : transitions) {
        State* next = transition.decision->Decide(entity) ? transition.trueState : transition.falseState;
        if (entity.TransitionToState(next)) return;
    }
}

void StateGraph::TransitionData::Describe(Archive& archive) {
    archive.Field("decision", decision);
    archive.Field("true", trueState);
    archive.Field("false", falseState);
}

void StateGraph::StateData::Describe(Archive& archive) {
    archive.Field("name", name);
    archive.Field("enter", enter);
    archive.Field("exit", exit);
    archive.Field("actions", actions);
    archive.Field("transitions", transitions);
    archive.Field("color", color);
}

// The names are the words that settings use, so renaming one makes Construct fail on data that
// still has the old word. Actions, decisions and changes are looked up separately, which lets
// "Idle" and "Die" each stand in two lists. "Search" is added in Construct, as it needs the
// layers.
StateGraph::StateGraph() {
    actions.emplace_back("Idle", std::make_unique<IdleAction>());
    actions.emplace_back("Movement", std::make_unique<MovementAction>());
    actions.emplace_back("Attack", std::make_unique<AttackAction>());
    actions.emplace_back("Spawn", std::make_unique<SpawnAction>());
    decisions.emplace_back("Search", std::make_unique<SearchDecision>());
    decisions.emplace_back("ChangeTarget", std::make_unique<ChangeTargetDecision>());
    decisions.emplace_back("ContinueAttack", std::make_unique<ContinueAttackDecision>());
    decisions.emplace_back("Die", std::make_unique<DieDecision>());
    decisions.emplace_back("SpawnComplete", std::make_unique<SpawnCompleteDecision>());
    decisions.emplace_back("Arrive", std::make_unique<ArriveDecision>());
    changes.emplace_back("Idle", std::make_unique<StopChange>());
    changes.emplace_back("Move", std::make_unique<MoveChange>());
    changes.emplace_back("AttackEnter", std::make_unique<StopChange>());
    changes.emplace_back("AttackExit", std::make_unique<AttackExitChange>());
    changes.emplace_back("Die", std::make_unique<DieChange>());
}

StateGraph::~StateGraph() = default;

void StateGraph::Describe(Archive& archive) {
    archive.Field("searchMask", searchLayers);
    archive.Field("remain", remainName);
    archive.Field("states", data);
}

template <class Kind>
Kind* StateGraph::FindKind(const std::vector<std::pair<std::string, std::unique_ptr<Kind>>>& kinds,
                           const std::string& kind, std::string_view stateName) const {
    // The pointer returned is not owned by the caller. It stays good while the graph lives, as the
    // lists hold their kinds through unique_ptr and can grow without moving them.
    for (const auto& [name, each] : kinds) {
        if (name == kind) return each.get();
    }
    Fail("The state \"{}\" names an unknown kind \"{}\"", stateName, kind);
}

State* StateGraph::Find(std::string_view stateName) {
    for (const auto& state : states) {
        if (state->name == stateName) return state.get();
    }
    return nullptr;
}

State& StateGraph::Get(std::string_view stateName) {
    if (State* state = Find(stateName)) return *state;
    Fail("The units' states have none named \"{}\"", stateName);
}

// Call it once, after Describe: with states in the data, a second call would find their names
// taken and fail.
void StateGraph::Construct(Layers& layers) {
    actions.emplace_back("Search", std::make_unique<SearchAction>(layers.Mask(searchLayers)));
    // The remain state has no actions or transitions. Adding it first lets transitions name it
    // like any other and makes a listed state of the same name fail as a duplicate.
    states.push_back(std::make_unique<State>());
    remain = states.back().get();
    remain->name = remainName;
    for (const StateData& each : data) {
        if (Find(each.name)) Fail("The units' states name \"{}\" twice", each.name);
        states.push_back(std::make_unique<State>());
        states.back()->name = each.name;
        states.back()->sceneGizmoColor = each.color;
    }
    // Linking waits until every state exists, so a transition may name a state listed further
    // down, or its own.
    for (const StateData& each : data) {
        State& state = Get(each.name);
        for (const std::string& kind : each.enter) state.enterChanges.push_back(FindKind(changes, kind, each.name));
        for (const std::string& kind : each.exit) state.exitChanges.push_back(FindKind(changes, kind, each.name));
        for (const std::string& kind : each.actions) state.actions.push_back(FindKind(actions, kind, each.name));
        for (const TransitionData& transition : each.transitions) {
            state.transitions.push_back({FindKind(decisions, transition.decision, each.name),
                                         &Get(transition.trueState), &Get(transition.falseState)});
        }
    }
}

}  // namespace battle
