#pragma once

#include <span>

#include "boosters/skins/window/skin_card_view.h"
#include "core/windows/base_window_controller.h"

namespace engine {
class Grid;
}

namespace boosters {

class AntWithChestBonusModel;

/// The cards just received, one card for each skin with how many of it came.
class GetCardsWindowView : public BaseAnimatedWindowView {
public:
    /// Every card follows the first skin's look, locked or unlocked.
    void SetCardsView(const SkinCards& cards, std::span<const SkinsModel::SkinSettings> catalogue, bool unlocked);

    Event<> OnGetButtonClick;

protected:
    void OnLoad() override;

private:
    std::vector<SkinCardView*> cards;
    Node* unlockedText = nullptr;
    Grid* grid = nullptr;
};

/// Shows what a draw, a purchase or a chest has given, and hands the player's taking of it back to the model that
/// gave it: the skins model while the skins window is open, else the chest's. Open it before the cards are made.
class GetCardsWindowController : public BaseWindowController<GetCardsWindowView> {
public:
    GetCardsWindowController(SkinsModel& skins, AntWithChestBonusModel& chest, DataContainer& dataContainer);

    Task<> ShowWindow() override;
    Task<> HideWindow() override;

protected:
    void DoInitialize() override;

private:
    void OnGetCards(const SkinCards& cards);
    Task<> OnGetClick();

    SkinsModel* skins = nullptr;
    AntWithChestBonusModel* chest = nullptr;
    const SkinsData* data = nullptr;
    Subscription listening;
    BusyFlag closing;
};

}  // namespace boosters
