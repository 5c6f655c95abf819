/*
 * Turns marked-up text into styled characters, then breaks these into lines. RichText reads tags
 * into a running style that is copied to each character after them, and stores each advance scaled
 * by the style's size. TextLayout adds up those advances to choose the breaks, and Measure trims
 * and sizes each line. Lines hold index ranges into the characters, not text. Widths and heights
 * are in multiples of the base font size, so a layout does not depend on pixels.
 */
#include "engine/text/text_layout.h"

#include "engine/text/font.h"
#include "engine/text/strings.h"

namespace engine {

namespace {

/// Applies what stands between angle brackets to the style; false if it is no tag.
bool ApplyTag(std::string_view tag, RichText::Character& style, RichText& text, const Palette& palette) {
    const std::string_view name = tag.substr(0, tag.find('='));
    // Without a "=" the name is the whole tag, and the minimum keeps the start in range, which
    // gives an empty value.
    const std::string_view value = tag.substr(std::min(tag.size(), name.size() + 1));
    if (name == "color" || name == "/color") {
        style.color = ParseColor(value, &palette);
    } else if (name == "size" || name == "/size") {
        // "150%" gives 1.5, held between 0.1 and 10. A value that is no number counts as 100, and
        // so does the closing tag, which therefore returns to 1 even inside another size.
        style.size = std::clamp(ParseNumber<float>(value.substr(0, value.find('%'))).value_or(100) / 100, 0.1f, 10.f);
    } else if (name == "u" || name == "/u") {
        style.underlined = name == "u";
    } else if (name == "link") {
        // The style holds the index that the link is about to get in the list; -1 stands for none.
        style.link = static_cast<int>(text.links.size());
        text.links.push_back(ReplaceAll(std::string(value), "\"", ""));
    } else if (name == "/link") {
        style.link = -1;
    } else {
        return false;
    }
    return true;
}

TextLayout::Line Measure(const RichText& text, std::size_t begin, std::size_t end) {
    while (end > begin && text.characters[end - 1].code == ' ') --end;
    // A line with nothing left but spaces has no character to take its size from, so it gets 1 and
    // still has height.
    TextLayout::Line line{begin, end, 0, begin == end ? 1.f : 0.f};
    for (std::size_t i = begin; i < end; ++i) {
        line.width += text.characters[i].advance;
        line.size = std::max(line.size, text.characters[i].size);
    }
    return line;
}

}  // namespace

RichText::RichText(std::string_view text, Font& font, const Palette& palette) {
    Character style;
    while (!text.empty()) {
        // If the brackets hold no known tag, the "<" is taken as a plain character and reading
        // goes on right behind it.
        const std::size_t close = text.front() == '<' ? text.find('>') : std::string_view::npos;
        if (close != std::string_view::npos && ApplyTag(text.substr(1, close - 1), style, *this, palette)) {
            text.remove_prefix(close + 1);
            continue;
        }
        // PopCodePoint moves the view on, so the start is kept to copy the character's own bytes
        // into `plain`.
        const char* start = text.data();
        Character& character = characters.emplace_back(style);
        character.code = PopCodePoint(text);
        character.advance = font.Advance(character.code) * style.size;
        plain.append(start, text.data());
    }
}

TextLayout::TextLayout(const RichText& text, float maxWidth) {
    const auto& characters = text.characters;
    std::size_t begin = 0;
    std::size_t lastBreak = 0;
    float width = 0;
    for (std::size_t i = 0; i < characters.size(); ++i) {
        const char32_t code = characters[i].code;
        width += characters[i].advance;
        // Breaks at a newline, or at the last chance once the line is too wide. A space never
        // causes a break, as Measure drops it at the end of a line. A word with no break inside
        // the line runs over the edge instead, since `lastBreak` must lie behind `begin`.
        if (code == '\n' || (width > maxWidth && code != ' ' && lastBreak > begin)) {
            lines.push_back(Measure(text, begin, code == '\n' ? i : lastBreak));
            begin = code == '\n' ? i + 1 : lastBreak;
            // The loop's increment brings `i` back to `begin`, so characters carried over are
            // measured again. With advances of 0.5 and a maximum of 2.4, "aa bb" overflows at its
            // last letter, ends the first line behind the space and starts again at index 3.
            i = begin - 1;
            width = 0;
        } else if (code == ' ' || code == '-') {
            lastBreak = i + 1;
        }
    }
    // The last line is added even if it is empty, so an empty text has one line, and a newline at
    // the end opens another.
    lines.push_back(Measure(text, begin, characters.size()));
    for (const Line& line : lines) size = {std::max(size.x, line.width), size.y + line.size * LineHeight};
}

}  // namespace engine
