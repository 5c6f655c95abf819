#pragma once

#include <span>

#include "boosters/skins/window/skin_card_view.h"

namespace boosters {

/// A page of cards in the skins window, shown by its toggle. The window hands it the catalogue and the player's
/// progress; it passes on which card was tapped.
class SkinsWindowTabBase : public Component {
public:
    void Show();
    void Hide();
    void SetCardsSettings(std::span<const SkinsModel::SkinSettings> catalogue) { settings = catalogue; }
    /// Puts the cards in the catalogue's order, each in its frame, with anything else after them.
    void InitCardsPositions();
    void SetCardsData(const OrderedMap<AntSkin, SkinProgress>& progress);
    /// Scrolls the card into view, once the layout has caught up.
    Task<> SnapTo(Handle<Node> item);
    void DisableCards();
    void EnableCards();

    const std::vector<SkinCardView*>& Cards() const { return cards; }
    /// Null if it has no card of the skin.
    SkinCardView* CardOf(AntSkin skin) const;

    Event<AntSkin> OnCardClicked;

protected:
    void OnLoad() override;
    virtual void OnCardClick(const SkinCardView& card) { OnCardClicked(card.Skin()); }

    std::span<const SkinsModel::SkinSettings> settings;

private:
    ScrollView* scrollRect = nullptr;
    Node* contentPanel = nullptr;
    CanvasGroup* canvasGroup = nullptr;
    std::vector<SkinCardView*> cards;
};

/// The skins that cards unlock.
class SkinsWindowFreeTab : public SkinsWindowTabBase {};

/// The skins that are sold, each with the bonus that it brings.
class SkinsWindowVIPTab : public SkinsWindowTabBase {
public:
    void SetCardBoosterText(AntSkin skin);

protected:
    void OnLoad() override;
    void OnCardClick(const SkinCardView& card) override;

private:
    Node* doubleFood = nullptr;
    Node* doubleSpeed = nullptr;
};

/// The switch over one tab. Its window pairs it with the tab whose node "tab" names.
class SkinsWindowTabToggle : public Component {
public:
    void Describe(Archive& archive) override { archive.Field("tab", tabName); }

    const std::string& TabName() const { return tabName; }
    void SetTab(SkinsWindowTabBase& newTab);

    SkinsWindowTabBase& Tab() const { return *tab; }
    Toggle& GetToggle() const { return *toggle; }

    Event<SkinsWindowTabBase&, bool> OnToggle;

protected:
    void OnLoad() override;

private:
    std::string tabName;
    Toggle* toggle = nullptr;
    SkinsWindowTabBase* tab = nullptr;
};

}  // namespace boosters
