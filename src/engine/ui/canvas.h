#pragma once

#include "engine/ui/ui_component.h"

namespace engine {

/// The root of an interface. It covers the screen and scales reference units to pixels.
class Canvas : public UiComponent {
public:
    void Describe(Archive& archive) override;
    void BeforeLayout() override;

    /// Pixels to a reference unit.
    float ScaleFactor() const;

    Vec2 referenceSize{1080, 1920};
    /// 0 keeps the reference width, 1 the height. With none, whichever shows the whole reference rectangle.
    std::optional<float> matchWidthOrHeight;
    /// Higher ones are in front.
    int sortingOrder = 0;
    /// Nothing behind it shows, as with a loading screen: while it is enabled the cameras that draw on the screen
    /// are skipped, which on a software renderer is most of a frame.
    bool hidesWorld = false;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// Fades or locks everything below its node.
class CanvasGroup : public UiComponent {
public:
    void Describe(Archive& archive) override;
    void Prepare(Painter& painter) override;

    float alpha = 1;
    /// Off: controls still stop a finger, but do not answer.
    bool interactable = true;
    /// Off: a finger passes through.
    bool blocksInput = true;
};

/// Cuts everything below its node off at its rectangle, for painting and for fingers.
class Mask : public UiComponent {
public:
    void Prepare(Painter& painter) override;
};

}  // namespace engine
