#pragma once

#include "battle/entities/playable_entity.h"
#include "battle/entities/playable_entity_types.h"

namespace battle {

struct PlayableTemplate {
    PlayableEntityType key = PlayableEntityType::AntNormal;
    /// The unit's template, such as "objects/battle/units/ant_normal".
    std::string templateKey;

    void Describe(Archive& archive);
};

/// The template of every kind of unit. One for the arena, from "settings/battle/templates", and whole once the
/// container has read it.
class PlayableTemplateContainer {
public:
    void Describe(Archive& archive);
    /// Builds the lookup from what was read. Fails on a kind listed twice.
    void Construct();
    const OrderedMap<std::string, std::string>& Playables() const { return playables; }

private:
    std::vector<PlayableTemplate> playableTemplates;
    OrderedMap<std::string, std::string> playables;
};

/// A pre-filled pool of one kind of unit.
class PlayableEntityPool : public PrewarmComponentMemoryPool<PlayableEntity> {
public:
    PlayableEntityPool(std::string templateKey, int initialSize, Node& parent)
        : PrewarmComponentMemoryPool(std::move(templateKey), initialSize, parent) {}
};

/// Hands out units by unit key and takes them back. Nothing is destroyed during play. One for the arena.
class PlayableSpawnService : public IPoolSpawner<PlayableEntity> {
public:
    PlayableSpawnService(const PoolSettings& poolSettings, PlayableTemplateContainer& templateContainer);

    bool Contains(const std::string& componentKey) const { return entityDictionaryPool.Contains(componentKey); }
    /// Fails for a key without a template.
    PlayableEntity& Spawn(const std::string& componentKey) override;
    void Despawn(PlayableEntity& component) override { entityDictionaryPool.Despawn(component); }

private:
    DictionaryPool<PlayableEntity, PlayableEntityPool> entityDictionaryPool;
};

}  // namespace battle
