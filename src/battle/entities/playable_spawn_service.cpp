/*
 * Builds the lookup from unit key to template and hands out units from pools made by that lookup.
 * The container's Construct comes before the service, which takes its finished map.
 */
#include "battle/entities/playable_spawn_service.h"

#include "engine/assets/archive.h"

namespace battle {

void PlayableTemplate::Describe(Archive& archive) {
    archive.Field("key", key);
    archive.Field("template", templateKey);
}

void PlayableTemplateContainer::Describe(Archive& archive) {
    archive.Field("playableTemplates", playableTemplates);
}

void PlayableTemplateContainer::Construct() {
    // Starting empty lets a second call rebuild the lookup without finding its own entries as
    // duplicates.
    playables.clear();
    for (const PlayableTemplate& each : playableTemplates) {
        const std::string key = PlayableEntityKeys::TypeToString(each.key);
        // Without this check the assignment below would silently replace the earlier template.
        if (playables.Contains(key)) Fail("The unit templates list \"{}\" twice", key);
        playables[key] = each.templateKey;
    }
}

// The pool maker holds the settings by reference, so they must outlive its last use.
PlayableSpawnService::PlayableSpawnService(const PoolSettings& poolSettings,
                                           PlayableTemplateContainer& templateContainer)
    : entityDictionaryPool(templateContainer.Playables(), [&poolSettings](const std::string& templateKey) {
          return std::make_unique<PlayableEntityPool>(templateKey, poolSettings.initialPoolSize,
                                                      *poolSettings.poolContainer);
      }) {}

PlayableEntity& PlayableSpawnService::Spawn(const std::string& componentKey) {
    return entityDictionaryPool.Spawn(componentKey);
}

}  // namespace battle
