#pragma once

#include "boosters/skins/skins_model.h"
#include "engine/scene/component.h"

namespace boosters {

/// One skin's card: its art in a frame of its rarity's colour, and the cards collected towards it. It stands in the
/// tabs of the skins window and in both card windows, which decide what it shows.
class SkinCardView : public Component {
public:
    void Describe(Archive& archive) override;

    AntSkin Skin() const { return skin; }
    /// Null on a card that cannot be chosen.
    Toggle* GetToggle() const { return toggle; }

    /// Frames are theme colours.
    void SetFrameSprite(const std::string& color);
    void SetFrameSelectedSprite(const std::string& color);
    /// Anything but blue or green is orange.
    void SetFrameColor(FrameColor color);
    void SetCardsCount(int count);
    void SetCardsCount(int count, int totalCount);
    void SetLocked();
    void SetUnlocked();
    /// Listens to its toggle or not.
    void SetInteractable(bool interactable);

    /// Only when its toggle comes on.
    Event<bool> OnToggleClick;

protected:
    void OnLoad() override;

private:
    AntSkin skin = AntSkin::Default;
    std::string frameBlue = "blue";
    std::string frameSelectedBlue = "white";
    std::string frameGreen = "green";
    std::string frameSelectedGreen = "white";
    std::string frameOrange = "amber";
    std::string frameSelectedOrange = "white";
    std::string textFormat = "{0}/{1}";

    Toggle* toggle = nullptr;
    Node* opened = nullptr;
    Node* locked = nullptr;
    Panel* frame = nullptr;
    Panel* frameSelected = nullptr;
    Text* text = nullptr;
};

}  // namespace boosters
