/*
 * Draws the tabs and passes their clicks on as one event that carries the tab. The bar finds its
 * buttons on loading, then in Awake subscribes to them and marks the starting tab. A click changes
 * no selection here; whoever handles OnTabClick decides what follows.
 */
#include "colony/screens/common/bottom_bar_view.h"

#include "engine/assets/archive.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"

namespace colony {

void MainScreenToggleButtonView::OnLoad() {
    button = &GetNode().Get<Button>();
    back = Find("back");
    icon = Find<Image>("icon");
    lockObject = Find("lock");
}

void MainScreenToggleButtonView::SetActiveButton(bool active) {
    SetSelected(active);
    SetIconActive(active);
    button->interactable = active;
}

// Affects the look only. Whether the button answers is set by SetActiveButton, which also
// recolours the icon, so the later of the two calls decides its colour.
void MainScreenToggleButtonView::SetButtonUnlocked(bool unlocked) {
    SetIconActive(unlocked);
    lockObject->SetActive(!unlocked);
}

void MainScreenToggleButtonView::SetIconActive(bool active) {
    icon->SetColor(active ? "white" : "grey");
}

void MainScreenToggleButtonView::SetSelected(bool selected) {
    constexpr float SelectedScale = 1.3f;
    back->SetActive(selected);
    icon->GetNode().SetLocalScale(selected ? SelectedScale : 1);
}

Subscription MainScreenToggleButtonView::AddListener(std::function<void()> listener) {
    return button->OnClick.Subscribe(std::move(listener));
}

void BottomBarView::Describe(Archive& archive) {
    archive.Field("selected", selected);
}

void BottomBarView::OnLoad() {
    // The order must match Tab, because ButtonOf uses the enum value as the index: Tab::Skins is 1
    // and finds skinButton.
    constexpr std::array Names = {"mapButton", "skinButton", "colonyButton", "battleModeButton", "storeButton"};
    for (std::size_t i = 0; i < buttons.size(); ++i) buttons[i] = Find<MainScreenToggleButtonView>(Names[i]);
}

void BottomBarView::Awake() {
    for (const Tab tab : EnumValues<Tab>())
        subscriptions += ButtonOf(tab).AddListener([this, tab] { OnTabClick(tab); });
    // Marks the tab without raising OnTabClick, so no navigation starts from here.
    ButtonOf(selected).Select();
}

}  // namespace colony
