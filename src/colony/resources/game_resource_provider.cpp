/*
 * Holds the amounts of food, refill and gems and announces their changes. Setting, adding and
 * subtracting all end in SetResource, which writes through Stored and then raises ResourceUpdated.
 * Food and refill are reached through a pointer to the current location's entry, so changing
 * location swaps that pointer and leaves gems untouched.
 */
#include "colony/resources/game_resource_provider.h"

#include "core/saves/data_container.h"

namespace colony {

void ResourceLocalContainer::Describe(Archive& archive) {
    archive.Field("Food", Food);
    archive.Field("Refill", Refill);
    archive.Field("IsDoubleFood", IsDoubleFood);
}

// Doesn't call the base version, because the entries are stored here as ResourceSaves and not as
// LocationSaves.
void ResourceContainer::Describe(Archive& archive) {
    archive.Field("LastLocationID", LastLocationID);
    archive.Field("ResourceSaves", LocationSaves);
    archive.Field("Gems", Gems);
    archive.Field("IsConstantRefill", IsConstantRefill);
}

GameResourceProvider::GameResourceProvider(DataContainer& dataContainer)
    : resources(dataContainer.GetData<ResourceContainer>()), current(&resources.GetSave(resources.LastLocationID)) {}

SuperNumber& GameResourceProvider::Stored(ResourceType type) const {
    if (type == ResourceType::food) return current->Food;
    if (type == ResourceType::refill) return current->Refill;
    if (type == ResourceType::gem) return resources.Gems;
    Fail("The colony does not hold the resource {}", EnumName(type));
}

void GameResourceProvider::SetResource(ResourceType type, SuperNumber amount) {
    Stored(type) = amount;
    ResourceUpdated({type, amount});
}

void GameResourceProvider::SubtractResource(ResourceType type, SuperNumber amount) {
    // Only the local copy of the price is cleared. The subtraction still runs, so listeners hear
    // of the unchanged amount.
    if (type == ResourceType::refill && IsPermanentRefill()) amount.Reset();
    SetResource(type, Stored(type) - amount);
}

void GameResourceProvider::ChangeResourceContainer(const std::string& location) {
    current = &resources.GetSave(location);
    // The pointer has moved but no amount was set, so both are announced by hand. Gems are the
    // same everywhere and need no event.
    ResourceUpdated({ResourceType::food, current->Food});
    ResourceUpdated({ResourceType::refill, current->Refill});
}

SuperNumber GameResourceProvider::ApplyFoodMultiplier(SuperNumber food) const {
    float factor = current->IsDoubleFood ? 2 : 1;
    // Listeners change the factor in place. Double food and one listener that multiplies by 1.5
    // make it 3, so 10 food becomes 30.
    FoodMultipliers(factor);
    return food * factor;
}

void GameResourceProvider::SetPermanentDNA() {
    resources.IsConstantRefill = true;
    OnPermanentDNA();
}

}  // namespace colony
