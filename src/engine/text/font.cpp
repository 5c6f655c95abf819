/*
 * Wraps one FreeType face and gives what text needs from it: whether a character exists, how far
 * it moves the pen, and its picture. Advances are measured in font units, apart from any size, and
 * cached. Render sets the size on the shared face each time, so it depends on no earlier call. It
 * loads an outline, may grow it with the stroker, and turns it into a bitmap whose first row is
 * the lowest.
 */
#include "engine/text/font.h"

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftglyph.h>
#include <freetype/ftstroke.h>

#include "engine/assets/assets.h"
#include "engine/base/guards.h"

namespace engine {

struct Font::Face {
    // FreeType reads from this memory for as long as the face is open and makes no copy, so it
    // must live as long as the face.
    std::string bytes;
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    FT_Stroker stroker = nullptr;

    // The stroker goes before the library it came from, and closing the library frees the face
    // too. Both calls accept null, so a face whose setup stopped halfway can be destroyed.
    ~Face() {
        FT_Stroker_Done(stroker);
        FT_Done_FreeType(library);
    }
};

Font::Font(std::string fileBytes) : face(std::make_unique<Face>()) {
    // The bytes move to their final place before their address is taken.
    face->bytes = std::move(fileBytes);
    const auto* data = reinterpret_cast<const FT_Byte*>(face->bytes.data());
    if (FT_Init_FreeType(&face->library) ||
        FT_New_Memory_Face(face->library, data, face->bytes.size(), 0, &face->face) ||
        FT_Stroker_New(face->library, &face->stroker)) {
        Fail("it is no font");
    }
}

Font::~Font() = default;

std::shared_ptr<Font> Font::Load(Assets& assets, const std::string& key) {
    std::string bytes = assets.Read(key + ".otf");
    return Assets::Reading(key + ".otf", [&] { return std::make_shared<Font>(std::move(bytes)); });
}

bool Font::Has(char32_t character) const {
    // Index 0 is the font's glyph for missing characters.
    return FT_Get_Char_Index(face->face, character) != 0;
}

float Font::Advance(char32_t character) {
    const auto [entry, isNew] = advances.try_emplace(character);
    if (isNew) {
        FT_Fixed units = 0;
        FT_Get_Advance(face->face, FT_Get_Char_Index(face->face, character), FT_LOAD_NO_SCALE, &units);
        // A glyph 600 units wide in a font of 1000 units to the em gives 0.6. If FreeType fails,
        // `units` stays 0 and that is cached.
        entry->second = static_cast<float>(units) / face->face->units_per_EM;
    }
    return entry->second;
}

Font::Glyph Font::Render(char32_t character, float size, float outline) {
    // FreeType takes sizes in 64ths of a point, and at 72 dpi a point is a pixel: size 20 is
    // passed as 1280.
    constexpr float Subpixels = 64;
    FT_Glyph shape = nullptr;
    // Captures by reference because the steps below replace `shape`, and the one that is current
    // at the end must be freed. Null is accepted.
    const ScopeExit release([&] { FT_Done_Glyph(shape); });
    if (FT_Set_Char_Size(face->face, 0, std::lround(size * Subpixels), 72, 72) ||
        FT_Load_Char(face->face, character, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) ||
        FT_Get_Glyph(face->face->glyph, &shape)) {
        return {};
    }
    if (outline > 0) {
        FT_Stroker_Set(face->stroker, std::lround(outline * Subpixels), FT_STROKER_LINECAP_ROUND,
                       FT_STROKER_LINEJOIN_ROUND, 0);
        // Takes the outer border only, which is the grown shape with its inside filled, and frees
        // the glyph it replaces.
        FT_Glyph_StrokeBorder(&shape, face->stroker, false, true);
    }
    if (FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, true)) return {};

    const auto* drawn = reinterpret_cast<FT_BitmapGlyph>(shape);
    const Int2 pixels(drawn->bitmap.width, drawn->bitmap.rows);
    // `top` runs from the baseline up to the first row. With a top of 14 and 18 rows, the bottom
    // lies at -4, below the baseline.
    Glyph glyph{Bitmap(pixels), Vec2(drawn->left, drawn->top - pixels.y)};
    for (int y = 0; y < pixels.y; ++y) {
        // FreeType's first row is the top one, so the rows are turned over: of 18, y 0 reads row
        // 17. Every channel gets the coverage of the pixel.
        const unsigned char* row = drawn->bitmap.buffer + (pixels.y - 1 - y) * drawn->bitmap.pitch;
        for (int x = 0; x < pixels.x; ++x) glyph.bitmap.At(x, y).fill(row[x]);
    }
    return glyph;
}

}  // namespace engine
