/*
 * Reads colour text in two layers: what follows the first "@" replaces the alpha of what precedes
 * it, which a recursive call reads as hex digits or a palette name.
 */
#include "engine/math/color.h"

#include "engine/text/strings.h"

namespace engine {

std::optional<Color> ParseColor(std::string_view text, const Palette* palette) {
    if (const std::size_t at = text.find('@'); at != std::string_view::npos) {
        const auto color = ParseColor(text.substr(0, at), palette);
        const auto alpha = ParseNumber<float>(text.substr(at + 1));
        return color && alpha ? std::optional(color->WithAlpha(*alpha)) : std::nullopt;
    }
    if (!text.starts_with('#')) {
        const Color* named = palette ? palette->Find(text) : nullptr;
        return named ? std::optional(*named) : std::nullopt;
    }

    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // Parsing must reach the very end: "#12G456" stops at the G and gives nothing.
    if ((text.size() != 7 && text.size() != 9) || std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return {};
    // Adds an opaque alpha: 0xFF8000 becomes 0xFF8000FF, so red starts at bit 24 in both forms.
    if (text.size() == 7) bits = bits << 8 | 0xFF;
    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xFF) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

}  // namespace engine
