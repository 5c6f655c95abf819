/*
 * Shows one skin's card and reports when it is chosen. OnLoad looks up the card's child nodes and
 * listens to the toggle on its own node; the setters then write to those nodes, so they need
 * OnLoad to have run. Switching the toggle on raises OnToggleClick, which is how a tab learns of a
 * tap.
 */
#include "boosters/skins/window/skin_card_view.h"

#include "engine/ui/controls/toggle.h"
#include "engine/ui/graphics/panel.h"
#include "engine/ui/graphics/text.h"

namespace boosters {

void SkinCardView::Describe(Archive& archive) {
    archive.Field("skin", skin);
    archive.Field("FrameBlue", frameBlue);
    archive.Field("FrameSelectedBlue", frameSelectedBlue);
    archive.Field("FrameGreen", frameGreen);
    archive.Field("FrameSelectedGreen", frameSelectedGreen);
    archive.Field("FrameOrange", frameOrange);
    archive.Field("FrameSelectedOrange", frameSelectedOrange);
    archive.Field("textFormat", textFormat);
}

void SkinCardView::OnLoad() {
    toggle = GetNode().TryGet<Toggle>();
    opened = Find("opened");
    locked = Find("locked");
    frame = Find<Panel>("frame");
    // A card without a toggle cannot be chosen, so it has no selected frame, and
    // SetFrameSelectedSprite does nothing on it.
    frameSelected = toggle ? Find<Panel>("on") : nullptr;
    text = Find<Text>("count");
    if (!toggle) return;
    subscriptions += toggle->OnValueChanged.Subscribe([this](bool isOn) {
        // Switching off is dropped, so deselecting a card raises no event.
        if (isOn) OnToggleClick(true);
    });
}

void SkinCardView::SetFrameSprite(const std::string& color) {
    frame->SetColor(color);
}

void SkinCardView::SetFrameSelectedSprite(const std::string& color) {
    if (frameSelected) frameSelected->SetColor(color);
}

void SkinCardView::SetFrameColor(FrameColor color) {
    switch (color) {
        case FrameColor::Green:
            SetFrameSprite(frameGreen);
            return SetFrameSelectedSprite(frameSelectedGreen);
        case FrameColor::Blue:
            SetFrameSprite(frameBlue);
            return SetFrameSelectedSprite(frameSelectedBlue);
        default:
            SetFrameSprite(frameOrange);
            return SetFrameSelectedSprite(frameSelectedOrange);
    }
}

// Needs a textFormat that uses {0} alone, because fmt throws when the format names an argument
// that is not passed.
void SkinCardView::SetCardsCount(int count) {
    text->SetText(fmt::format(fmt::runtime(textFormat), count));
}

// With the default textFormat, 3 and 10 give "3/10".
void SkinCardView::SetCardsCount(int count, int totalCount) {
    text->SetText(fmt::format(fmt::runtime(textFormat), count, totalCount));
}

void SkinCardView::SetLocked() {
    SetInteractable(true);
    opened->SetActive(false);
    locked->SetActive(true);
}

void SkinCardView::SetUnlocked() {
    SetInteractable(true);
    opened->SetActive(true);
    locked->SetActive(false);
}

void SkinCardView::SetInteractable(bool interactable) {
    if (toggle) toggle->interactable = interactable;
}

}  // namespace boosters
