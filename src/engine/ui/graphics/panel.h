#pragma once

#include "engine/ui/graphics/graphic.h"

namespace engine {

/// A rounded surface: the face of a button, a card, a bar. It stops a finger unless told otherwise.
class Panel : public Graphic {
public:
    Panel() { blocksInput = true; }

    void Describe(Archive& archive) override;

    /// At most half its shorter side, so a large one makes a pill or a disc.
    float radius = 0;
    /// The face fades to this colour at its bottom.
    std::optional<Color> bottomColor;
    /// The height of the darker edge under the face. Its colour is the theme's "<name>.lip" if the face has a colour
    /// of the theme, so that changing `color` changes both.
    float lip = 0;
    /// The strength of the shine on its upper half.
    float gloss = 0;
    /// How far its shadow falls.
    float shadow = 0;
    /// The thickness of a line along the inside of its edge.
    float border = 0;
    Color borderColor;
    /// The width over which its edge fades out, for a glow.
    float blur = 0;

protected:
    void PaintShape(Painter& painter, const Rect& rect) override;
    void PaintBar(Painter& painter, const Rect& rect, const Rect& filled) override;

private:
    Color LipColor() const;
};

}  // namespace engine
