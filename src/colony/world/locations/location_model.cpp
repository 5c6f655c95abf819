/*
 * Reads a location's description and loads its bundles on demand, keeping a reference to each in
 * loadedAssets. Init picks the list that every level index then refers to. Unloading drops only
 * the reference held here; UnloadUnused then has the engine release what nobody else holds.
 */
#include "colony/world/locations/location_model.h"

#include "colony/world/content/content_delivery.h"
#include "engine/async/scheduler.h"

namespace colony {

void LocationLevelList::Describe(Archive& archive) {
    archive.Field("levels", levels);
    if (levels.empty()) archive.Reject("a list needs a level");
}

void LocationModel::Describe(Archive& archive) {
    archive.Field("locationID", LocationId);
    archive.Field("antPowerExtraPercent", AntPowerExtraPercent);
    archive.Field("nextLocationIcon", NextLocationIcon);
    archive.Field("nextLocationIconBack", NextLocationIconBack);
    archive.Field("loadingIcon", LoadingIcon);
    archive.Field("ground", Ground);
    archive.Field("antWithChestPath", AntWithChestPath);
    archive.Field("holeLocalPosition", HoleLocalPosition);
    archive.Field("holeLocalEulerAngles", HoleLocalEulerAngles);
    archive.Field("homeLocalPositionOffset", HomeLocalPositionOffset);
    archive.Field("levelLists", levelLists);
    if (levelLists.empty()) archive.Reject("a location needs a list of levels");
}

void LocationModel::Init(int index) {
    // An index outside the lists, such as -1, falls back to 0, which exists because Describe
    // rejects a location without lists.
    listIndex = index >= 0 && index < std::ssize(levelLists) ? index : 0;
    loadedAssets.clear();
}

Task<std::shared_ptr<BakedGround>> LocationModel::GetGround() {
    const auto ground = co_await delivery->LoadAs<BakedGround>(Ground);
    loadedAssets[Ground] = ground;
    co_return ground;
}

Task<std::shared_ptr<LevelFile>> LocationModel::GetLevel(int index) {
    const std::string bundle = LevelsRef().at(index);
    // A level that is still held is let go of first, with a pause of 0.2 seconds before it is
    // loaded anew. A level not held loads at once.
    if (loadedAssets.erase(bundle) > 0) co_await scheduler->Delay(0.2);
    const auto level = co_await delivery->LoadAs<LevelFile>(bundle);
    loadedAssets[bundle] = level;
    co_return level;
}

Task<> LocationModel::UnloadUnused() {
    co_await scheduler->NextFrame();
    if (assets) assets->ReleaseUnused();
}

}  // namespace colony
