#pragma once

#include "colony/fwd.h"
#include "services/colony_queries.h"

/// The colony's answers to what the services ask about it.
namespace colony {

/// Reads the save records, so that it can answer before the colony's scene is there.
class ProgressSource : public IProgressSource {
public:
    explicit ProgressSource(DataContainer& dataContainer) : dataContainer(dataContainer) {}
    PlayerProgress GetProgress() const override;

private:
    DataContainer& dataContainer;
};

class LocationList : public ILocationList {
public:
    explicit LocationList(Assets& assets) : assets(assets) {}
    std::vector<std::string> LocationIds() const override;

private:
    Assets& assets;
};

class LevelUpSource : public ILevelUpSource {
public:
    explicit LevelUpSource(EconomyModelContainer& economy) : economy(economy) {}
    Subscription SubscribeToLevelUp(std::function<void()> handler) override;

private:
    EconomyModelContainer& economy;
};

}  // namespace colony
