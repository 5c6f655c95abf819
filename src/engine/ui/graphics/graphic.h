#pragma once

#include "engine/math/color.h"
#include "engine/ui/ui_component.h"

namespace engine {

/// Something that is painted in its node's rectangle. Its fields can be set at any time; the next frame shows them.
class Graphic : public UiComponent {
public:
    /// Which way `fillAmount` uncovers it: from the left, from the bottom, or clockwise from the top.
    enum class FillMethod { Horizontal, Vertical, Radial };

    void Describe(Archive& archive) override;
    void Paint(Painter& painter) final;
    bool BlocksInput() const override { return blocksInput; }

    /// Sets `color` to one of the theme.
    void SetColor(std::string_view name);

    Color color;
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1;
    bool blocksInput = false;

protected:
    virtual void PaintShape(Painter& painter, const Rect& rect) = 0;
    /// Paints the part of it that a bar has filled; by default the whole, cut off.
    virtual void PaintBar(Painter& painter, const Rect& rect, const Rect& filled);
};

}  // namespace engine
