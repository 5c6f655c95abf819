#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/math/color.h"

namespace engine {

class Font;

/// A text with its tags read: `<color=amber>`, `<size=150%>`, `<u>` and `<link=id>`, each ended by `</name>`.
/// Anything else in angle brackets is plain text.
struct RichText {
    struct Character {
        char32_t code = 0;
        /// These two are fractions of the font size.
        float size = 1;
        float advance = 0;
        std::optional<Color> color;
        /// An index of `links`, or -1.
        int link = -1;
        bool underlined = false;
    };

    RichText() = default;
    RichText(std::string_view text, Font& font, const Palette& palette);

    std::vector<Character> characters;
    std::vector<std::string> links;
    /// Without the tags.
    std::string plain;
};

/// A text broken into lines. All measures are fractions of the font size, so one layout serves every size.
struct TextLayout {
    static constexpr float LineHeight = 1.25f;
    /// From the top of a line down to its baseline; it puts the middle of a capital in the middle of the line.
    static constexpr float Baseline = 0.99f;

    struct Line {
        std::size_t begin = 0;
        std::size_t end = 0;
        float width = 0;
        /// Of its largest character.
        float size = 1;
    };

    TextLayout() = default;
    /// Breaks at line feeds, and after spaces and hyphens where a line would be wider than `maxWidth`.
    TextLayout(const RichText& text, float maxWidth);

    std::vector<Line> lines;
    Vec2 size;
};

}  // namespace engine
