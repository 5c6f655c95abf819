/*
 * Finds the window's controls and joins them into the events that the controller acts on. OnLoad
 * pairs toggles with tabs by node name and connects the buttons; Init connects the cards and can
 * be run at each opening. A card's tap comes up through its tab, clears the other cards and leaves
 * as OnCardClicked. Whether the draw buttons, the buy button or the note shows is decided in
 * UpdateButtonRow from drawsOffered and the buy button's own state.
 */
#include "boosters/skins/window/skins_window_view.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/rect_transform.h"

namespace boosters {

void SkinsWindowView::OnLoad() {
    gemText = Find<Text>("gems/amount");
    helpPlate = Find("helpPlate");
    modelView = Find<RectTransform>("modelView");
    modelImage = Find<Image>("modelView/modelImage");
    skinName = Find<Text>("modelView/name");
    wornMark = Find("modelView/worn");
    rotateController = Find<SkinsWindowModelRotateController>("modelView");
    buyForAdsButtonView = Find<BuyForAdsButtonView>("buyForAdsButton");
    buyForGemsButtonView = Find<BuyForGemsButtonView>("buyForGemsButton");
    buyButtonView = Find<BuyButtonView>("buyButton");
    allCollected = Find("buttons/allCollected");
    tabs = GetNode().GetAllInChildren<SkinsWindowTabBase>();
    tabToggles = GetNode().GetAllInChildren<SkinsWindowTabToggle>();
    for (SkinsWindowTabToggle* toggle : tabToggles) {
        const auto tab = std::find_if(tabs.begin(), tabs.end(),
                                      [&](auto* each) { return each->GetNode().name == toggle->TabName(); });
        if (tab == tabs.end()) Fail("No tab \"{}\" for its toggle", toggle->TabName());
        // Uses the toggle found in SkinsWindowTabToggle::OnLoad, so that must have run before this
        // point.
        toggle->SetTab(**tab);
    }

    subscriptions += Find<Button>("questionButton")->OnClick.Subscribe([this] { helpPlate->SetActive(true); });
    subscriptions += Find<Button>("helpPlate/closeButton")->OnClick.Subscribe([this] { helpPlate->SetActive(false); });
    subscriptions += BottomBar().OnTabClick.Subscribe([this](Tab tab) {
        // Taps on the bottom bar are dropped, not queued, while a preview is set up or a purchase
        // runs.
        if (!isBottomButtonsDisabled) OnTabClick(tab);
    });
    // The flag tells the controller how the draw is paid: true for a video, false for gems.
    subscriptions += buyForAdsButtonView->OnClick.Subscribe([this] { OnAdsButtonClick(true); });
    subscriptions += buyForGemsButtonView->OnClick.Subscribe([this] { OnGemsButtonClick(false); });
    subscriptions += buyButtonView->OnClick.Subscribe([this] { BuySkin(); });
}

void SkinsWindowView::ForEachTab(const std::function<void(SkinsWindowTabBase&)>& action) const {
    for (SkinsWindowTabBase* tab : tabs) action(*tab);
}

void SkinsWindowView::Init() {
    // Drops the handlers of the last opening; otherwise one tap would raise OnCardClicked once per
    // opening.
    tabSubscriptions = {};
    ForEachTab([this](SkinsWindowTabBase& tab) {
        tabSubscriptions += tab.OnCardClicked.Subscribe([this](AntSkin skin) {
            // One card is chosen at a time, across all tabs.
            DeselectOthers(skin);
            OnCardClicked(skin);
        });
    });
    for (SkinsWindowTabToggle* toggle : tabToggles) {
        tabSubscriptions += toggle->OnToggle.Subscribe([this](SkinsWindowTabBase& tab, bool isOn) {
            if (isOn) selectedTab = &tab;
        });
    }
}

void SkinsWindowView::SetCardsSettings(std::span<const SkinsModel::SkinSettings> catalogue) {
    ForEachTab([&](SkinsWindowTabBase& tab) { tab.SetCardsSettings(catalogue); });
}

void SkinsWindowView::InitCardsPositions() {
    ForEachTab([](SkinsWindowTabBase& tab) { tab.InitCardsPositions(); });
}

void SkinsWindowView::SetCardsData(const OrderedMap<AntSkin, SkinProgress>& progress) {
    ForEachTab([&](SkinsWindowTabBase& tab) { tab.SetCardsData(progress); });
}

void SkinsWindowView::DisableCards() {
    ForEachTab([](SkinsWindowTabBase& tab) { tab.DisableCards(); });
}

void SkinsWindowView::EnableCards() {
    ForEachTab([](SkinsWindowTabBase& tab) { tab.EnableCards(); });
}

void SkinsWindowView::SetTabsStateWithSkin(AntSkin skin) {
    for (std::size_t i = 0; i < tabToggles.size(); ++i) {
        const bool isOn = tabToggles[i]->Tab().CardOf(skin) != nullptr;
        // Set without an event, so the toggle's own handler does not run and the tab is shown or
        // hidden by hand below. If no tab holds the skin, they all end up hidden.
        tabToggles[i]->GetToggle().SetOn(isOn, false);
        if (isOn) {
            tabToggles[i]->Tab().Show();
            selectedTab = &tabToggles[i]->Tab();
        } else {
            tabToggles[i]->Tab().Hide();
        }
    }
}

void SkinsWindowView::DeselectOthers(AntSkin skin) const {
    for (SkinsWindowTabBase* tab : tabs) {
        for (SkinCardView* card : tab->Cards()) {
            if (card->Skin() != skin && card->GetToggle()) card->GetToggle()->SetOn(false, false);
        }
    }
}

void SkinsWindowView::SelectCard(AntSkin skin) {
    for (SkinsWindowTabBase* tab : tabs) {
        for (SkinCardView* card : tab->Cards()) {
            Toggle* toggle = card->GetToggle();
            if (!toggle) continue;
            if (card->Skin() != skin) {
                toggle->SetOn(false, false);
                continue;
            }
            // A card that is on already does not say so again.
            if (toggle->IsOn()) OnCardClicked(skin);
            // Turning on raises the event that leads through the card and its tab to
            // OnCardClicked, just as a tap does.
            toggle->SetOn(true);
            tasks.Run(tab->SnapTo(card->GetNode()));
        }
    }
}

void SkinsWindowView::BuySkin() {
    for (SkinsWindowTabBase* tab : tabs) {
        for (SkinCardView* card : tab->Cards()) {
            // The first card that is on is the one offered for purchase, which relies on
            // DeselectOthers and SelectCard keeping a single card on.
            if (card->GetToggle() && card->GetToggle()->IsOn()) return OnBuyButtonClick(card->Skin());
        }
    }
    OnBuyButtonClick(AntSkin::Default);
}

void SkinsWindowView::SetButtonsState(bool show) {
    drawsOffered = show;
    UpdateButtonRow();
}

void SkinsWindowView::UpdateButtonRow() {
    // Read from the button itself, so ShowBuyButton and HideBuyButton set it before they call
    // this. With draws offered and no buy button, both draw buttons appear; with neither, the note
    // does; a buy button hides all three.
    const bool buying = buyButtonView->GetNode().IsActiveSelf();
    buyForAdsButtonView->SetActive(drawsOffered && !buying);
    buyForGemsButtonView->SetActive(drawsOffered && !buying);
    allCollected->SetActive(!drawsOffered && !buying);
}

void SkinsWindowView::SetCardsForGems(int cardsCount, int price) {
    buyForGemsButtonView->SetCardsCount(cardsCount);
    buyForGemsButtonView->SetGemsPrice(price);
}

void SkinsWindowView::SetModelTexture(std::shared_ptr<Texture> texture) {
    modelImage->texture = std::move(texture);
    modelImage->color = Color(1, 1, 1, 1);
}

void SkinsWindowView::HideModelTexture() {
    // Made transparent and no more: the image keeps its pointer to the texture until
    // SetModelTexture replaces it.
    modelImage->color = Color(1, 1, 1, 0);
}

void SkinsWindowView::UpdateGemCount(SuperNumber gems) {
    gemText->SetText(gems.ToLine("0.#"));
}

void SkinsWindowView::ShowBuyButton(const std::string& priceTerm) {
    buyButtonView->SetPrice(priceTerm);
    buyButtonView->SetActive(true);
    UpdateButtonRow();
}

void SkinsWindowView::HideBuyButton() {
    buyButtonView->SetActive(false);
    UpdateButtonRow();
}

void SkinsWindowView::SetSkinInfo(const SkinsModel::SkinSettings& skin, bool isUnlocked) {
    skinName->SetTerm(skin.NameTerm());
    // Unlocked stands for worn here, because the controller puts an unlocked skin on the colony as
    // soon as it is chosen.
    wornMark->SetActive(isUnlocked);
}

Vec2 SkinsWindowView::ModelViewRect() const {
    return modelView->ScreenRect().Size();
}

}  // namespace boosters
