/*
 * Writes one resource's amount into a text, first from the provider's current value and then from
 * its update events.
 */
#include "colony/screens/common/resource_counter.h"

#include "colony/resources/game_resource_provider.h"
#include "engine/ui/graphics/text.h"

namespace colony {

void ResourceCounter::Describe(Archive& archive) {
    archive.Field("resource", resource);
}

void ResourceCounter::OnLoad() {
    amount = Find<Text>("amount");
}

// Needs `OnLoad` to have run, as it writes to `amount` at once. The event reports changes to other
// resources too, hence the check of the type.
void ResourceCounter::Construct(GameResourceProvider& resources) {
    amount->SetText(resources.GetResourceValue(resource).ToLine());
    subscriptions += resources.ResourceUpdated.Subscribe([this](GameResource changed) {
        if (changed.Type == resource) amount->SetText(changed.Value.ToLine());
    });
}

}  // namespace colony
