#pragma once

#include <deque>

#include "core/fwd.h"
#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace core {

/// A "label", with an "ico" if it has one, that rises and fades. It is hidden between flights.
class FadingText : public Component {
public:
    void Describe(Archive& archive) override;

    void DoFade(std::function<void()> onComplete, std::string value, Color defaultColor, float yAnim, float duration);

protected:
    void OnLoad() override;

private:
    Text* label = nullptr;
    Image* ico = nullptr;
    bool doScale = false;
    /// Drifts sideways by `deltaX` instead of at random.
    bool fixedX = false;
    float scaleMultiplier = 1;
    float deltaX = 0;
    Vec2 startPos;
};

/// Sends up the fading texts below its node in turn.
class FadingTextContainer : public Component {
public:
    void Describe(Archive& archive) override;

    /// Shows nothing while every label is in flight.
    void Animate(std::string value);

protected:
    void OnLoad() override;

private:
    Color defaultColor;
    float yAnim = 150;
    float duration = 0.8f;
    std::deque<FadingText*> labelsQueue;
};

}  // namespace core
