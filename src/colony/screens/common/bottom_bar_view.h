#pragma once

#include <array>

#include "colony/fwd.h"
#include "colony/screens/common/choices.h"
#include "engine/scene/component.h"

namespace colony {

/// One tab of the bottom bar.
class MainScreenToggleButtonView : public Component {
public:
    /// Selects it and lets it answer, or neither.
    void SetActiveButton(bool active);
    void SetButtonUnlocked(bool unlocked);
    void SetIconActive(bool active);
    void Select() { SetSelected(true); }
    void Deselect() { SetSelected(false); }
    Subscription AddListener(std::function<void()> listener);

protected:
    void OnLoad() override;

private:
    void SetSelected(bool selected);

    Button* button = nullptr;
    Node* back = nullptr;
    Image* icon = nullptr;
    Node* lockObject = nullptr;
};

/// The five tabs under every full screen: "ui/colony/bottom_bar". Pass its clicks to `ScreenFlow::Navigate`.
class BottomBarView : public Component {
public:
    void Describe(Archive& archive) override;

    MainScreenToggleButtonView& ButtonOf(Tab tab) const { return *buttons[static_cast<std::size_t>(tab)]; }

    Event<Tab> OnTabClick;

protected:
    void OnLoad() override;
    void Awake() override;

private:
    Tab selected = Tab::Colony;
    std::array<MainScreenToggleButtonView*, 5> buttons{};
};

}  // namespace colony
