#pragma once

#include "colony/fwd.h"
#include "engine/scene/component.h"

namespace colony {

/// One point of the map, with the road that leads on from it.
class MapLocationView : public Component {
public:
    void Describe(Archive& archive) override;

    const std::string& ID() const { return locationID; }
    void SetIcons(const LocationModel& location);
    void SetSelected(bool selected);
    /// In percent of ant power.
    void SetBonus(bool active, float bonus);
    void ShowRoad(bool shown) { road->SetActive(shown); }
    /// `progress` is that of the location before, from 0 to 100; a negative one is not shown.
    void SetLock(bool locked, float progress);
    /// Puts the unlock button in place of the location's, until it is tapped.
    void SetNewUnlock();

    Event<const std::string&> OnLocationClick;
    Event<const std::string&> OnLocationUnlock;

protected:
    void OnLoad() override;

private:
    std::string locationID;
    Button* locationButton = nullptr;
    Button* unlockButton = nullptr;
    Slider* progressBar = nullptr;
    Text* progressText = nullptr;
    Text* bonusText = nullptr;
    Node* bonusLabel = nullptr;
    Node* glow = nullptr;
    Node* activeIndicator = nullptr;
    Node* lockBlock = nullptr;
    Node* road = nullptr;
    Image* icon = nullptr;
    Image* iconBack = nullptr;
};

}  // namespace colony
