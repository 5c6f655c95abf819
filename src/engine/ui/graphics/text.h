#pragma once

#include "engine/text/localization.h"
#include "engine/text/text_layout.h"
#include "engine/ui/graphics/graphic.h"

namespace engine {

/// A text, given as it is or as a term that follows the language. Both can hold "{parameters}" and the tags of
/// `RichText`. It shrinks until it fits its rectangle.
class Text : public Graphic {
public:
    enum class Align { Left, Center, Right };
    enum class VerticalAlign { Top, Middle, Bottom };

    void Describe(Archive& archive) override;
    float PreferredWidth() const override;
    float PreferredHeight(float width) const override;
    bool TakesClicks() const override { return !Content().links.empty(); }
    bool BlocksInput() const override { return blocksInput || TakesClicks(); }
    void OnPointerClick(const PointerEvent& event) override;

    void SetText(std::string value);
    void SetTerm(std::string value);
    void SetParameter(const std::string& name, std::string value);
    /// What the player reads: translated, filled in, without tags.
    const std::string& Shown() const { return Content().plain; }
    /// The font size after shrinking.
    float FittedSize() const;
    /// True if it does not fit even at its smallest.
    bool IsOverflowing() const;
    /// Where the first character of a link is on the screen.
    std::optional<Vec2> LinkPosition(std::string_view id) const;

    float size = 40;
    /// How small it may get, as a fraction of `size`.
    float shrink = 0.5f;
    bool wrap = false;
    Align align = Align::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    /// Its thickness as a fraction of the font size.
    float outline = 0;
    Color outlineColor = Color::Black();

    /// With the link's id.
    Event<const std::string&> OnLinkClick;

protected:
    void OnLoad() override;
    void PaintShape(Painter& painter, const Rect& rect) override;

private:
    /// The lines as they fit a rectangle.
    struct Fitted {
        Vec2 room{-1};
        float wantedSize = 0;
        float size = 0;
        bool fits = true;
        TextLayout layout;
    };

    void Changed();
    const RichText& Content() const;
    const Fitted& Fit() const;
    TextLayout Break(float width, float fontSize) const;
    /// Calls `visit(character, pen)` for each character that is shown, with its origin in local space.
    template <class Visitor>
    void VisitCharacters(Visitor visit) const;

    std::string text;
    std::string term;
    TextParameters parameters;
    std::shared_ptr<Font> font;

    mutable std::optional<RichText> content;
    mutable Fitted fitted;
    /// Rows and columns ask every frame. These are in font sizes: its width, and its height at the width last asked
    /// for.
    mutable float naturalWidth = 0;
    mutable Vec2 wrappedSize{-1};
};

}  // namespace engine
