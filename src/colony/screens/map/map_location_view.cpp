/*
 * Shows one location on the map and reports taps on it by its ID. The location's button and the
 * unlock button take turns: SetNewUnlock brings the second forward, and a tap on it restores the
 * first before the unlock event is raised. The setters are independent of one another and keep no
 * state beyond the nodes they change, so where two touch the same button the later call wins.
 */
#include "colony/screens/map/map_location_view.h"

#include "colony/world/locations/location_model.h"
#include "core/numbers/number_format.h"
#include "engine/assets/archive.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"

namespace colony {

void MapLocationView::Describe(Archive& archive) {
    archive.Field("locationID", locationID);
}

void MapLocationView::OnLoad() {
    locationButton = Find<Button>("locationButton");
    unlockButton = Find<Button>("unlockButton");
    progressBar = Find<Slider>("progress");
    progressText = Find<Text>("progress/label");
    bonusLabel = Find("bonus");
    bonusText = Find<Text>("bonus/amount");
    glow = Find("glow");
    activeIndicator = Find("activeIndicator");
    lockBlock = Find("lock");
    road = Find("road");
    icon = Find<Image>("emblem");
    iconBack = Find<Image>("emblemBack");

    subscriptions += locationButton->OnClick.Subscribe([this] { OnLocationClick(locationID); });
    subscriptions += unlockButton->OnClick.Subscribe([this] {
        unlockButton->SetActive(false);
        locationButton->SetActive(true);
        OnLocationUnlock(locationID);
    });
}

void MapLocationView::SetIcons(const LocationModel& location) {
    icon->SetSprite(location.NextLocationIcon);
    iconBack->SetSprite(location.NextLocationIconBack);
}

// The selected location loses its button, so it cannot be tapped again.
void MapLocationView::SetSelected(bool selected) {
    activeIndicator->SetActive(selected);
    glow->SetActive(selected);
    locationButton->SetActive(!selected);
}

// The text is written even when the label is hidden. A bonus of 12.5 reads 12, and 13.5 reads 14.
void MapLocationView::SetBonus(bool active, float bonus) {
    // A half goes to the even neighbour.
    bonusText->SetParameter("v", FormatNumber(std::nearbyint(bonus), "0"));
    bonusLabel->SetActive(active);
}

void MapLocationView::SetLock(bool locked, float progress) {
    lockBlock->SetActive(locked);
    for (Image* image : {icon, iconBack}) image->SetColor(locked ? "grey" : "white");
    // The label is a child of the bar and disappears with it. For 62.5 the bar is set to 0.625 and
    // the label reads "62.5%".
    progressBar->SetActive(progress >= 0);
    progressBar->SetValue(progress / 100);
    progressText->SetText(FormatNumber(progress, "0.#") + "%");
}

// Call this after SetSelected, because SetSelected(false) would bring the location's button back
// beside this one.
void MapLocationView::SetNewUnlock() {
    unlockButton->SetActive(true);
    locationButton->SetActive(false);
}

}  // namespace colony
