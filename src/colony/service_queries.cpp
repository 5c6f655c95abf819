/*
 * Answers the services' questions from the save records, the location database and the economy
 * model, each through a small class that keeps only a reference to its source.
 */
#include "colony/service_queries.h"

#include "colony/economy/economy_model_container.h"
#include "colony/resources/game_resource_provider.h"
#include "colony/world/locations/location_database.h"
#include "core/saves/data_container.h"
#include "engine/assets/assets.h"

namespace colony {

PlayerProgress ProgressSource::GetProgress() const {
    auto& world = dataContainer.GetData<WorldSaveData>();
    auto& resources = dataContainer.GetData<ResourceContainer>();
    // Refill and food come from the record of the last location, while gems are shared by all
    // locations.
    const ResourceLocalContainer& local = resources.GetSave(resources.LastLocationID);
    return {world.IncrementalLevelNumber,
            world.LocalSave().LevelID,
            world.LocationID,
            local.Refill,
            local.Food,
            resources.Gems};
}

std::vector<std::string> LocationList::LocationIds() const {
    // The ids keep the order of the database's maps.
    std::vector<std::string> ids;
    const auto database = assets.Get<LocationDatabase>(LocationDatabase::Key);
    for (const LocationModel& location : database->Maps()) ids.push_back(location.LocationId);
    return ids;
}

Subscription LevelUpSource::SubscribeToLevelUp(std::function<void()> handler) {
    // The caller receives the subscription; nothing of it is kept here.
    return economy.ExperienceModel().OnLevelUp.Subscribe(std::move(handler));
}

}  // namespace colony
