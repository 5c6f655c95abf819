/*
 * Answers each question by reading the colony, the boosters or the tutorial save at the moment of
 * the call; it caches nothing, so a caller notices a change only by asking again.
 */
#include "boosters/boosters/banner_progress.h"

#include "boosters/boosters/booster_model_container.h"
#include "colony/economy/economy_model_container.h"
#include "colony/tutorials/tutor_save_data.h"
#include "core/saves/data_container.h"

namespace boosters {

BannerProgress::BannerProgress(EconomyModelContainer& economy, BoosterModelContainer& boosters,
                               DataContainer& dataContainer)
    : economy(economy), boosters(boosters), tutorial(dataContainer.GetData<TutorSaveData>()) {}

int BannerProgress::AntCount() const {
    return economy.GrowAntModel().AntCount();
}

int BannerProgress::MinAntCountForBoosters() const {
    return boosters.MinAntCountForBoosters();
}

bool BannerProgress::IsTutorialComplete() const {
    // A separate check from `KnowsTheBasics()`, which opens the gate in `AllBoosterController`.
    return tutorial.IsComplete;
}

bool BannerProgress::HasCompletedStage(std::string_view stage) const {
    return tutorial.HasCompleted(stage);
}

}  // namespace boosters
