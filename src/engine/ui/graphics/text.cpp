/*
 * Lays out and draws rich text that shrinks to fit its rectangle. Setters clear the cached content
 * through Changed; Content then rebuilds it on demand, Fit breaks it into lines at the largest
 * size tried that fits, and VisitCharacters walks the result for painting, link positions and
 * clicks. Layout sizes are in font sizes, so they are multiplied by the font size to get local
 * units. Content needs the font that OnLoad fetches.
 */
#include "engine/ui/graphics/text.h"

#include "engine/engine.h"
#include "engine/text/font.h"
#include "engine/ui/paint/painter.h"

namespace engine {

namespace {

constexpr float Endless = std::numeric_limits<float>::infinity();
/// In reference units: a text measured for a rectangle must still fit it after rounding.
constexpr float Tolerance = 0.5f;
/// A line's height includes room above and below that the letters do not need.
constexpr float SpareLineHeight = 0.25f;

}  // namespace

void Text::Describe(Archive& archive) {
    Graphic::Describe(archive);
    archive.Field("text", text);
    archive.Field("term", term);
    archive.Field("parameters", parameters);
    archive.Field("size", size);
    archive.Field("shrink", shrink);
    archive.Field("wrap", wrap);
    archive.Field("align", align);
    archive.Field("verticalAlign", verticalAlign);
    archive.Field("outline", outline);
    archive.Field("outlineColor", outlineColor);
}

void Text::OnLoad() {
    Localization& localization = GetEngine().localization;
    if (!term.empty() && !localization.HasTerm(term)) GetNode().Reject("names the unknown term " + term);
    font = GetEngine().assets.Get<Font>("fonts/main");
    subscriptions += localization.OnLanguageChange.Subscribe([this] { Changed(); });
}

void Text::SetText(std::string value) {
    // With a term set, even an equal text must go on, because the term has to be cleared for the
    // text to show.
    if (term.empty() && text == value) return;
    term.clear();
    text = std::move(value);
    Changed();
}

void Text::SetTerm(std::string value) {
    if (term == value) return;
    term = std::move(value);
    Changed();
}

void Text::SetParameter(const std::string& name, std::string value) {
    if (parameters.Contains(name) && parameters.At(name) == value) return;
    parameters[name] = std::move(value);
    Changed();
}

void Text::Changed() {
    content.reset();
    // A room of -1 marks both measurements as out of date, so that the next request measures
    // again.
    fitted.room = wrappedSize = Vec2(-1);
}

const RichText& Text::Content() const {
    if (!content) {
        Engine& engine = GetEngine();
        const std::string filled =
            term.empty() ? FillParameters(text, parameters) : engine.localization.Translate(term, parameters);
        content.emplace(filled, *font, engine.assets.GetPalette());
        // Measured without wrapping and in font sizes, so a change of `size` alone does not need a
        // new layout.
        naturalWidth = TextLayout(*content, Endless).size.x;
    }
    return *content;
}

TextLayout Text::Break(float width, float fontSize) const {
    // The outline takes room on both sides. A width of 400 at size 40 with outline 0.1 leaves
    // 400.5 / 40 - 0.2 = 9.8125 font sizes for a line.
    return {Content(), wrap ? (width + Tolerance) / fontSize - 2 * outline : Endless};
}

float Text::PreferredWidth() const {
    return Content().characters.empty() ? 0 : (naturalWidth + 2 * outline) * size;
}

float Text::PreferredHeight(float width) const {
    // The key is the width in font sizes, so a change of either the width or the size can call for
    // a new measurement.
    if (wrappedSize.x != width / size) wrappedSize = {width / size, Break(width, size).size.y};
    return wrappedSize.y * size;
}

const Text::Fitted& Text::Fit() const {
    constexpr float Step = 0.94f;
    const Vec2 room = GetRect().Size();
    if (fitted.room == room && fitted.wantedSize == size) return fitted;

    const float smallest = size * std::clamp(shrink, 0.1f, 1.f);
    // Lines are broken anew at each size, since smaller letters may wrap elsewhere. From 40 with
    // shrink 0.5 it tries 40, 37.6, 35.3 and so on; the max makes the last try exactly 20, which
    // is returned whether it fits or not.
    for (fitted = {room, size, size};; fitted.size = std::max(fitted.size * Step, smallest)) {
        fitted.layout = Break(room.x, fitted.size);
        const Vec2 needed = (fitted.layout.size + Vec2(2 * outline, -SpareLineHeight)) * fitted.size;
        fitted.fits =
            Content().characters.empty() || (needed.x <= room.x + Tolerance && needed.y <= room.y + Tolerance);
        if (fitted.fits || fitted.size <= smallest) return fitted;
    }
}

float Text::FittedSize() const {
    return Fit().size;
}

bool Text::IsOverflowing() const {
    return !Fit().fits;
}

template <class Visitor>
void Text::VisitCharacters(Visitor visit) const {
    // This call must come first: it brings `fitted` and `content` up to date, and both are read
    // directly below.
    const float em = Fit().size;
    const Rect rect = GetRect().LocalRect();
    // The enum's 0, 1 and 2 become none, half or all of the spare height. The lines below use the
    // same rule for the spare width.
    float top = rect.max.y - (rect.Size().y - fitted.layout.size.y * em) * static_cast<float>(verticalAlign) / 2;
    for (const TextLayout::Line& line : fitted.layout.lines) {
        const float spare = rect.Size().x - (line.width + 2 * outline) * em;
        Vec2 pen(rect.min.x + outline * em + spare * static_cast<float>(align) / 2,
                 top - TextLayout::Baseline * line.size * em);
        for (std::size_t i = line.begin; i < line.end; ++i) {
            visit(content->characters[i], pen);
            pen.x += content->characters[i].advance * em;
        }
        top -= TextLayout::LineHeight * line.size * em;
    }
}

void Text::PaintShape(Painter& painter, const Rect&) {
    const float em = Fit().size;
    const auto paint = [&](const RichText::Character& character, Vec2 pen, float thickness, Color ink) {
        // Done before spaces are skipped, so that an underline runs on between words, and not in
        // the outline pass, where thickness is above 0.
        if (character.underlined && thickness == 0) {
            painter.Fill({{pen - Vec2(0, 0.16f * em), pen + Vec2(character.advance, -0.09f) * em}}, ink);
        }
        if (character.code == ' ') return;
        // Small letters are drawn from larger pictures, since they rarely sit on whole pixels.
        const float shown = em * character.size * painter.pixelsPerUnit;
        // Half as large again, but at most 16 pixels more, rounded up to an even number so that
        // close sizes share a picture: 21 shown pixels give 32, and 100 give 116.
        const int pixels = 2 * static_cast<int>(std::ceil(std::min(shown * 1.5f, shown + 16) / 2));
        const float texel = em * character.size / static_cast<float>(pixels);
        // Taken as a copy, because its uv is changed below and the atlas keeps the original for
        // later calls.
        AtlasRegion glyph = painter.atlas.Glyph(*font, character.code, pixels, thickness * pixels);
        const Vec2 corner = pen + glyph.offset * texel;
        // The uv and the rectangle both grow by one pixel of the picture, which keeps the scale
        // and lets the edge blend into the clear gap around it.
        glyph.uv = glyph.uv.Grown(1.f / glyph.texture->Size().x);
        painter.Draw(glyph, Rect{corner, corner + glyph.size * texel}.Grown(texel), ink);
    };

    // All outlines are painted before the first letter, or an outline would cover the letter
    // before it.
    if (outline > 0) {
        // Squared, so that the outline of a fading text does not show through its letters.
        const Color ink = outlineColor.WithAlpha(outlineColor.a * color.a * color.a);
        VisitCharacters([&](const auto& character, Vec2 pen) { paint(character, pen, outline, ink); });
    }
    VisitCharacters([&](const auto& character, Vec2 pen) {
        paint(character, pen, 0, character.color ? character.color->WithAlpha(color.a) : color);
    });
}

std::optional<Vec2> Text::LinkPosition(std::string_view id) const {
    std::optional<Vec2> position;
    VisitCharacters([&](const RichText::Character& character, Vec2 pen) {
        // The visit cannot be stopped early, so once a position is found the remaining characters
        // are passed over. A negative link means the character has none.
        if (position || character.link < 0 || content->links[character.link] != id) return;
        position = GetNode().TransformPoint({pen + Vec2(character.advance / 2, 0.35f) * fitted.size, 0});
    });
    return position;
}

void Text::OnPointerClick(const PointerEvent& event) {
    const Vec2 point = ToLocal(event.position);
    // Starts at the farthest distance that still counts, so a tap beyond it picks no link.
    // Distances run to the middle of a character.
    float nearest = Ui::SmallestTapTarget / 2;
    std::optional<std::string> link;
    VisitCharacters([&](const RichText::Character& character, Vec2 pen) {
        const float distance = glm::distance(point, pen + Vec2(character.advance / 2, 0.35f) * fitted.size);
        if (character.link < 0 || distance >= nearest) return;
        nearest = distance;
        link = content->links[character.link];
    });
    // Raised after the visit and with a copy of the id, since a listener that sets the text would
    // clear the content being walked.
    if (link) OnLinkClick(*link);
}

}  // namespace engine
