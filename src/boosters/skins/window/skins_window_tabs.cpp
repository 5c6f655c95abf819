/*
 * Lays out and updates the pages of cards, and switches between them. A tab gathers its
 * SkinCardView children at load and forwards their taps through OnCardClick, which the VIP tab
 * extends with its bonus marks. The catalogue set by SetCardsSettings is held as a span, so its
 * storage must outlive its use here, and it has to be set before cards are placed or given
 * progress.
 */
#include "boosters/skins/window/skins_window_tabs.h"

#include "engine/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/toggle.h"

namespace boosters {

void SkinsWindowTabBase::OnLoad() {
    scrollRect = Find<ScrollView>("scroll");
    contentPanel = Find("scroll/content");
    canvasGroup = &GetNode().Get<CanvasGroup>();
    cards = GetNode().GetAllInChildren<SkinCardView>();
    for (SkinCardView* card : cards) {
        subscriptions += card->OnToggleClick.Subscribe([this, card](bool) { OnCardClick(*card); });
    }
}

void SkinsWindowTabBase::Show() {
    canvasGroup->alpha = 1;
    canvasGroup->interactable = canvasGroup->blocksInput = true;
}

void SkinsWindowTabBase::Hide() {
    // The node stays active at alpha 0, so input has to be switched off too, or invisible cards
    // would take taps.
    canvasGroup->alpha = 0;
    canvasGroup->interactable = canvasGroup->blocksInput = false;
}

SkinCardView* SkinsWindowTabBase::CardOf(AntSkin skin) const {
    const auto found = std::find_if(cards.begin(), cards.end(), [&](auto* card) { return card->Skin() == skin; });
    return found == cards.end() ? nullptr : *found;
}

void SkinsWindowTabBase::InitCardsPositions() {
    int position = 0;
    for (const SkinsModel::SkinSettings& entry : settings) {
        SkinCardView* card = CardOf(entry.Skin);
        if (!card) continue;
        // Skins without a card here use up no position: if the second of three skins is in another
        // tab, the other two get 0 and 1.
        card->GetNode().SetSiblingIndex(position++);
        card->SetFrameColor(entry.Frame);
    }
    // What is not a card, such as room below the last row, goes to the end.
    std::vector<Node*> others;
    for (const auto& child : contentPanel->Children()) {
        if (!child->TryGet<SkinCardView>()) others.push_back(child.get());
    }
    for (Node* other : others) other->SetAsLastSibling();
}

void SkinsWindowTabBase::SetCardsData(const OrderedMap<AntSkin, SkinProgress>& progress) {
    for (SkinCardView* card : cards) {
        const SkinProgress* entry = progress.Find(card->Skin());
        const auto found =
            std::find_if(settings.begin(), settings.end(), [&](const auto& each) { return each.Skin == card->Skin(); });
        // No progress entry means 0 cards. With 3 of 10 the card is locked, unless the skin is
        // unlocked temporarily; with 10 of 10 it is unlocked.
        const int count = entry ? entry->GetTotalCards() : 0;
        const int total = found == settings.end() ? 0 : found->CardsToUnlock;
        card->SetCardsCount(count, total);
        if (count >= total || (entry && entry->IsUnlockedTemporary))
            card->SetUnlocked();
        else
            card->SetLocked();
    }
}

Task<> SkinsWindowTabBase::SnapTo(Handle<Node> item) {
    co_await GetEngine().scheduler.NextFrame();
    if (!item || !scrollRect) co_return;
    // Stopped first, so that leftover scrolling does not carry the list away from the new offset.
    scrollRect->StopMovement();
    scrollRect->SetOffset(scrollRect->OffsetOf(item->GetRect()));
}

void SkinsWindowTabBase::DisableCards() {
    for (SkinCardView* card : cards) card->SetInteractable(false);
}

void SkinsWindowTabBase::EnableCards() {
    for (SkinCardView* card : cards) card->SetInteractable(true);
}

void SkinsWindowVIPTab::OnLoad() {
    SkinsWindowTabBase::OnLoad();
    doubleFood = Find("doubleFood");
    doubleSpeed = Find("doubleSpeed");
}

void SkinsWindowVIPTab::OnCardClick(const SkinCardView& card) {
    SkinsWindowTabBase::OnCardClick(card);
    SetCardBoosterText(card.Skin());
}

void SkinsWindowVIPTab::SetCardBoosterText(AntSkin skin) {
    const auto found =
        std::find_if(settings.begin(), settings.end(), [&](const auto& each) { return each.Skin == skin; });
    doubleFood->SetActive(found != settings.end() && found->DoubleFood);
    doubleSpeed->SetActive(found != settings.end() && found->DoubleSpeed);
}

void SkinsWindowTabToggle::OnLoad() {
    toggle = &GetNode().Get<Toggle>();
}

// Call this once per toggle: another call would add a second handler, and OnToggle would be raised
// twice.
void SkinsWindowTabToggle::SetTab(SkinsWindowTabBase& newTab) {
    tab = &newTab;
    subscriptions += toggle->OnValueChanged.Subscribe([this](bool isOn) {
        if (isOn)
            tab->Show();
        else
            tab->Hide();
        // Raised after the switch, so listeners find the tab already shown or hidden.
        OnToggle(*tab, isOn);
    });
}

}  // namespace boosters
