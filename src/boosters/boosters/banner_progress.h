#pragma once

#include "boosters/fwd.h"
#include "services/colony_queries.h"

namespace boosters {

/// What the banner waits for: as many ants as the boosters need, and the basics learnt. One for the colony's scene.
class BannerProgress : public IBannerProgress {
public:
    BannerProgress(EconomyModelContainer& economy, BoosterModelContainer& boosters, DataContainer& dataContainer);

    int AntCount() const override;
    int MinAntCountForBoosters() const override;
    bool IsTutorialComplete() const override;
    bool HasCompletedStage(std::string_view stage) const override;

private:
    EconomyModelContainer& economy;
    BoosterModelContainer& boosters;
    const TutorSaveData& tutorial;
};

}  // namespace boosters
