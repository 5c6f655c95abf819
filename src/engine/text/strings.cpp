/*
 * Small helpers for text as bytes, with PopCodePoint as the one that knows UTF-8. Trim returns a
 * view into its argument, while Split and ReplaceAll return strings of their own.
 */
#include "engine/text/strings.h"

#include <bit>

namespace engine {

std::string_view Trim(std::string_view text) {
    constexpr std::string_view Blanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(Blanks);
    if (first == std::string_view::npos) return "";
    // For "  ab " the first is 2 and the last is 3, which gives a length of 2.
    return text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    while (true) {
        // "a,,b" gives "a", "" and "b", and an empty text gives one empty piece. Without a further
        // separator, `end` is npos and substr takes all the rest.
        const std::size_t end = text.find(separator);
        pieces.emplace_back(text.substr(0, end));
        if (end == std::string_view::npos) return pieces;
        text.remove_prefix(end + 1);
    }
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    // An empty `from` would be found at every position, and the loop might not end.
    if (from.empty()) return text;
    // Goes on behind the inserted text, so `to` may contain `from`.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

char32_t PopCodePoint(std::string_view& text) {
    constexpr char32_t Replacement = 0xFFFD;
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits give the length in bytes: none for ASCII, two to four for longer
    // characters. A single one marks a continuation byte, which cannot come first.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return Replacement;

    // The shift binds before the `&` and leaves the payload bits of the lead. E2 82 AC has length
    // 3: the mask 0F gives 2, and the two next bytes make it 20AC, the euro sign.
    char32_t code = lead & 0x7F >> length;
    for (int i = 1; i < length; ++i) {
        // The byte that does not fit stays in `text` and is read as the start of the next
        // character.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return Replacement;
        code = code << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return code;
}

}  // namespace engine
