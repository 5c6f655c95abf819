#pragma once

#include "colony/resources/location_save_data.h"
#include "core/numbers/super_number.h"
#include "core/shared_enums.h"
#include "engine/base/event.h"

namespace colony {

/// A resource and its new amount.
struct GameResource {
    ResourceType Type = ResourceType::food;
    SuperNumber Value;
};

struct ResourceLocalContainer {
    SuperNumber Food;
    SuperNumber Refill;
    bool IsDoubleFood = false;

    void Describe(Archive& archive);
};

struct ResourceContainer : LocationSaveData<ResourceLocalContainer> {
    SuperNumber Gems;
    /// Spending refill costs nothing.
    bool IsConstantRefill = false;

    void Describe(Archive& archive) override;
};

/// The one store of food and refill, which belong to the current location, and of gems, which belong to the player.
/// Sugar is not kept here. It lives for the whole run, and never saves by itself. Made, it holds the entry of the
/// location opened last (the Forest's at first).
class GameResourceProvider {
public:
    explicit GameResourceProvider(DataContainer& dataContainer);

    SuperNumber GetResourceValue(ResourceType type) const { return Stored(type); }
    void SetResource(ResourceType type, SuperNumber amount);
    void AddResource(ResourceType type, SuperNumber amount) { SetResource(type, Stored(type) + amount); }
    /// Stops at zero.
    void SubtractResource(ResourceType type, SuperNumber amount);
    void ChangeResourceContainer(const std::string& location);

    /// What the player receives for a base amount of food.
    SuperNumber ApplyFoodMultiplier(SuperNumber food) const;
    /// For the current location only.
    void EnableDoubleFood() { current->IsDoubleFood = true; }
    bool IsPermanentRefill() const { return resources.IsConstantRefill; }
    void SetPermanentDNA();

    /// Sources of a further factor on food. Each multiplies its own into the factor it is given.
    Event<float&> FoodMultipliers;
    Event<GameResource> ResourceUpdated;
    Event<> OnPermanentDNA;

private:
    SuperNumber& Stored(ResourceType type) const;

    ResourceContainer& resources;
    ResourceLocalContainer* current;
};

}  // namespace colony
