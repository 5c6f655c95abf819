#pragma once

#include "engine/ui/graphics/graphic.h"
#include "visual/fwd.h"

namespace visual {

/// Colours from 0 to 1, written as an evenly spaced list. Beyond its ends it keeps their colours.
struct Gradient {
    std::vector<Color> colors;

    Color Evaluate(float t) const;
    void Transfer(Archive& archive);
};

/// A rectangle whose corners take their colours from a gradient.
class UIGradient : public Graphic {
public:
    void Describe(Archive& archive) override;

    Gradient gradient;
    /// In radians: 0 runs upwards, a quarter turn to the right.
    float direction = 0;

protected:
    void PaintShape(Painter& painter, const Rect& rect) override;
};

}  // namespace visual
