#pragma once

#include "boosters/skins/window/skin_buttons.h"
#include "boosters/skins/window/skins_window_tabs.h"
#include "colony/screens/common/full_screen_view.h"
#include "core/numbers/super_number.h"
#include "engine/render/texture.h"

namespace boosters {

/// The skins screen: a turning preview of the skin chosen, the draws of cards, the buy button of a paid skin, and the
/// cards in their tabs. While a preview loads, the cards and the bottom bar wait.
class SkinsWindowView : public FullScreenView {
public:
    void Init();
    void SetCardsSettings(std::span<const SkinsModel::SkinSettings> catalogue);
    void InitCardsPositions();
    void SetCardsData(const OrderedMap<AntSkin, SkinProgress>& progress);
    /// Opens the tab that holds the skin.
    void SetTabsStateWithSkin(AntSkin skin);
    /// Chooses its card, as a tap would, and scrolls to it.
    void SelectCard(AntSkin skin);
    /// The two draws, or the note that every free skin is won. A paid skin's buy button takes their place while it
    /// shows.
    void SetButtonsState(bool show);
    void SetCardsForAds(int count) { buyForAdsButtonView->SetCardsCount(count); }
    void SetCardsForGems(int cardsCount, int price);
    void SetButtonLock(bool isLocked) { buyForAdsButtonView->SetButtonLock(isLocked); }
    void ActivateTimer() { buyForAdsButtonView->EnableTimer(); }
    void DisableTimer() { buyForAdsButtonView->DisableTimer(); }
    void UpdateTimer(float seconds) { buyForAdsButtonView->SetTime(seconds); }
    void DisableCards();
    void EnableCards();
    void DisableBottomButtons() { isBottomButtonsDisabled = true; }
    void EnableBottomButtons() { isBottomButtonsDisabled = false; }
    void SetModelTexture(std::shared_ptr<Texture> texture);
    void HideModelTexture();
    void UpdateGemCount(SuperNumber gems);
    void ShowBuyButton(const std::string& priceTerm);
    void HideBuyButton();
    /// The name and the bonuses of the skin on show.
    void SetSkinInfo(const SkinsModel::SkinSettings& skin, bool isUnlocked);
    /// In pixels.
    Vec2 ModelViewRect() const;
    SkinsWindowModelRotateController& RotateController() const { return *rotateController; }

    Event<Tab> OnTabClick;
    /// With true.
    Event<bool> OnAdsButtonClick;
    /// With false.
    Event<bool> OnGemsButtonClick;
    Event<AntSkin> OnBuyButtonClick;
    Event<AntSkin> OnCardClicked;

protected:
    void OnLoad() override;

private:
    void BuySkin();
    void UpdateButtonRow();
    void DeselectOthers(AntSkin skin) const;
    void ForEachTab(const std::function<void(SkinsWindowTabBase&)>& action) const;

    Text* gemText = nullptr;
    Node* helpPlate = nullptr;
    RectTransform* modelView = nullptr;
    Image* modelImage = nullptr;
    Text* skinName = nullptr;
    Node* wornMark = nullptr;
    BuyForAdsButtonView* buyForAdsButtonView = nullptr;
    BuyForGemsButtonView* buyForGemsButtonView = nullptr;
    BuyButtonView* buyButtonView = nullptr;
    Node* allCollected = nullptr;
    SkinsWindowModelRotateController* rotateController = nullptr;
    std::vector<SkinsWindowTabBase*> tabs;
    std::vector<SkinsWindowTabToggle*> tabToggles;
    Subscriptions tabSubscriptions;
    SkinsWindowTabBase* selectedTab = nullptr;
    bool isBottomButtonsDisabled = false;
    bool drawsOffered = true;
};

}  // namespace boosters
