#pragma once

#include "colony/screens/common/full_screen_view.h"
#include "colony/screens/map/map_location_view.h"
#include "colony/world/locations/world_save_data.h"
#include "core/flow/loading_bar_widget.h"

namespace colony {

class MapWindowView : public FullScreenView {
public:
    void Describe(Archive& archive) override;
    void FillLocations(WorldSaveData& save, const AntWorldController& world);
    void StartWindow() { loadingScreen->SetActive(false); }
    /// Covers the map, with this sprite as the logo.
    void ShowLoading(const std::string& logo);
    /// Seconds that the map stands with a newly opened location before the ants march there.
    float UnlockPause() const { return unlockPause; }

    Event<const std::string&> OnLocationChoose;
    Event<const std::string&> OnLocationUnlock;

protected:
    void OnLoad() override;

private:
    Node* loadingScreen = nullptr;
    LoadingBarWidget* loadingBar = nullptr;
    Image* loadingLogo = nullptr;
    /// In map order.
    std::vector<MapLocationView*> locationViews;
    float unlockPause = 1.5f;
};

}  // namespace colony
