#pragma once

#include "boosters/fwd.h"
#include "engine/ui/ui_component.h"

namespace boosters {

/// The button that buys the paid skin on show, with its price.
class BuyButtonView : public Component {
public:
    void SetPrice(const std::string& priceTerm);

    Event<> OnClick;

protected:
    void OnLoad() override;

private:
    Text* priceText = nullptr;
};

/// The draw of cards for a video. While draws are locked its "inactive" face shows the time left in place of its
/// "active" one, whose button is the one that can be tapped.
class BuyForAdsButtonView : public Component {
public:
    void Describe(Archive& archive) override;

    void SetCardsCount(int count);
    void EnableTimer();
    void DisableTimer();
    /// As minutes and seconds within the hour.
    void SetTime(float seconds);
    /// Without a video to show it is grey, but it still answers.
    void SetButtonLock(bool isLocked);

    static std::string FormatTime(float seconds);

    Event<> OnClick;

protected:
    void OnLoad() override;

private:
    Panel* buyForAdsImage = nullptr;
    Text* buyForAdsText = nullptr;
    Text* timerText = nullptr;
    Node* active = nullptr;
    Node* inactive = nullptr;
    std::string lockedSprite = "grey";
    std::string unlockedSprite = "green";
};

/// The draw of cards for gems.
class BuyForGemsButtonView : public Component {
public:
    void SetCardsCount(int count);
    void SetGemsPrice(int price);

    Event<> OnClick;

protected:
    void OnLoad() override;

private:
    Text* buyForGemsText = nullptr;
    Text* gemsPriceText = nullptr;
};

/// Turns the preview model as a finger drags across it, and lets it spin on and slow down after a flick.
class SkinsWindowModelRotateController : public UiComponent {
public:
    void Describe(Archive& archive) override;
    bool TakesDrags() const override { return true; }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    /// Null lets go of the model.
    void SetRotateObject(Node* target);
    /// In degrees a step.
    float RotationVelocity() const { return rotationVelocity; }

private:
    void Update() override;
    void Turn(float degrees) const;

    float rotationSpeed = 0.5f;
    /// Degrees a step that it loses each second.
    float rotationDamping = 30;
    Handle<Node> rotateObject;
    float rotationVelocity = 0;
    bool dragged = false;
};

}  // namespace boosters
