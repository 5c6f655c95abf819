#pragma once

#include "boosters/skins/window/skin_card_view.h"
#include "core/numbers/super_number.h"
#include "core/windows/base_window_controller.h"

namespace colony {
class ScreenFlow;
}

namespace boosters {

class AntWithChestBonusModel;

/// The chest's offer: its skin's card with the player's progress, for a video or for gems. Its close button comes
/// after a pause.
class BuyCardsWindowView : public BaseAnimatedWindowView {
public:
    /// Hides the close button for `delay` seconds.
    void SetParameters(SuperNumber gemCost, float delay);
    void SetCardData(AntSkin skin, FrameColor frameColor, int cardsCount, int cardsToUnlockCount);
    void SetSkinName(const std::string& term);
    void SetCardsForAds(int count);
    void SetCardsForGems(int count);
    /// Grey without a video; it still answers.
    void SetButtonLock(bool isLocked);
    void UpdateGemCount(SuperNumber count);

    Event<> OnCloseClick;
    Event<bool> OnActivateForAds;

protected:
    void OnLoad() override;
    void OnDisable() override;

private:
    Task<> ShowCloseButton(float delay);

    Text* gemsCountText = nullptr;
    Text* gemCostText = nullptr;
    Text* adsCardsText = nullptr;
    Text* gemsCardsText = nullptr;
    Node* closeButton = nullptr;
    Panel* acceptButtonImage = nullptr;
    Text* skinName = nullptr;
    std::vector<SkinCardView*> cards;
    SkinCardView* card = nullptr;
    TaskHandle closeDelay;
};

/// Opened by a tap on the chest ant. Taking the chest closes it and shows the cards; closing it refuses the chest.
class BuyCardsWindowController : public BaseWindowController<BuyCardsWindowView> {
public:
    BuyCardsWindowController(ScreenFlow& flow, ShowModalWindowCommandProvider& showModal, GameAnalytics& analytics,
                             GameResourceProvider& resources, SkinsModel& skins, AntWithChestBonusModel& chest,
                             CustomAdsService& ads, DataContainer& dataContainer);

    Task<> ShowWindow() override;

protected:
    void DoInitialize() override;

private:
    Task<> TryGetCards(bool forAds);
    void OnGotCards(bool forAds);
    Task<> Reject();

    ScreenFlow* flow = nullptr;
    ShowModalWindowCommandProvider* showModal = nullptr;
    GameAnalytics* analytics = nullptr;
    GameResourceProvider* resources = nullptr;
    SkinsModel* skins = nullptr;
    AntWithChestBonusModel* chest = nullptr;
    CustomAdsService* ads = nullptr;
    const SkinsData* data = nullptr;
    BusyFlag busy;
};

}  // namespace boosters
