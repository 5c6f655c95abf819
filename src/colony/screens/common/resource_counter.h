#pragma once

#include "colony/fwd.h"
#include "core/shared_enums.h"
#include "engine/scene/component.h"

namespace colony {

/// Keeps the "amount" of a counter at what the player holds of food, refill or gems.
class ResourceCounter : public Component {
public:
    void Describe(Archive& archive) override;
    void Construct(GameResourceProvider& resources);

protected:
    void OnLoad() override;

private:
    ResourceType resource = ResourceType::gem;
    Text* amount = nullptr;
};

}  // namespace colony
