#pragma once

#include "core/fwd.h"
#include "engine/scene/component.h"

namespace core {

enum class ContentScaleType { Horizontal = 0, Vertical = 1 };

/// Shrinks its node until the node's children fit its rectangle.
class UIContentScaler : public Component {
public:
    void Describe(Archive& archive) override;

    void ScaleContent() { GetNode().SetLocalScale(GetScaleValue()); }
    /// At most 1, and a margin below what just fits.
    float GetScaleValue() const;
    /// The box around a panel's children, in screen pixels.
    static Rect CalculateBounds(const Node& panel);

protected:
    void Start() override {
        if (scaleOnStart) ScaleContent();
    }

private:
    ContentScaleType contentScaleType = ContentScaleType::Vertical;
    float downScaleExtraValue = 0.05f;
    bool scaleOnStart = false;
};

}  // namespace core
