/*
 * Builds a grid of heights from the outlines of the pieces, and lowers it as they are taken. Each
 * cell lists the pieces that reach it, sorted by their height at that cell, so Remove can uncover
 * the next highest without a new search. HeightAt reads the stored heights alone and blends the
 * four around a place.
 */
#include "colony/world/food_relief.h"

namespace colony {

namespace {

constexpr float CellSize = 0.5f;
constexpr int CellsAcross = 41;
// The middle index is 20, so the grid spans -10 to 10 on both axes: cell 0 lies at -10, cell 40 at
// 10.
constexpr float Middle = (CellsAcross - 1) / 2.f;
/// A piece is level this far from its centre, and falls away this steeply beyond.
constexpr float Plateau = 0.45f;
constexpr float Steepness = 2.5f;

Vec2 PlaceOf(Int2 cell) {
    return (Vec2(cell) - Middle) * CellSize;
}

}  // namespace

float FoodRelief::Piece::HeightAt(Vec2 place) const {
    return top - Steepness * std::max(0.f, glm::distance(place, center) - Plateau);
}

template <class Visitor>
void FoodRelief::VisitCellsUnder(const Piece& piece, Visitor visit) {
    // The distance at which the slope comes down to 0. With a top of 2 it is 0.45 + 2 / 2.5 =
    // 1.25.
    const float reach = Plateau + piece.top / Steepness;
    const auto cellAt = [](Vec2 place) { return Int2(glm::clamp(place / CellSize + Middle, 0.f, CellsAcross - 1.f)); };
    const Int2 low = cellAt(piece.center - reach), high = cellAt(piece.center + reach);
    for (int z = low.y; z <= high.y; ++z) {
        for (int x = low.x; x <= high.x; ++x) visit(cells[z * CellsAcross + x], PlaceOf({x, z}));
    }
}

FoodRelief::FoodRelief(const LevelFile& level) : cells(CellsAcross * CellsAcross) {
    for (int stage = 0; stage < level.StageCount(); ++stage) {
        // Turns a stage and a child index into one flat index: after a first stage of 4 pieces,
        // piece 2 of the second is 4 + 2 = 6.
        firstOfStage.push_back(static_cast<int>(pieces.size()));
        for (const LevelFile::Outline& piece : level.Outlines(stage)) {
            // A stalk or a leaf is not to be stood on.
            const float rise = std::min(Plateau, piece.top);
            pieces.push_back({{piece.position.x, piece.position.z}, piece.position.y + rise});
        }
    }
    for (int i = 0; i < std::ssize(pieces); ++i) {
        VisitCellsUnder(pieces[i], [&](Cell& cell, Vec2 place) {
            // The visited cells form a square, and its corners can lie beyond the round slope.
            if (pieces[i].HeightAt(place) > 0) cell.pieces.push_back(i);
        });
    }
    for (int i = 0; i < std::ssize(cells); ++i) {
        const Vec2 place = PlaceOf({i % CellsAcross, i / CellsAcross});
        std::vector<int>& stack = cells[i].pieces;
        std::sort(stack.begin(), stack.end(),
                  [&](int a, int b) { return pieces[a].HeightAt(place) < pieces[b].HeightAt(place); });
        if (!stack.empty()) cells[i].height = pieces[stack.back()].HeightAt(place);
    }
}

void FoodRelief::Remove(int stage, int childIndex) {
    Piece& piece = pieces.at(firstOfStage.at(stage) + childIndex);
    piece.present = false;
    // A piece taken from under a higher one stays in the list, marked absent, until it comes to
    // the end. That is why one removal may drop several.
    VisitCellsUnder(piece, [&](Cell& cell, Vec2 place) {
        while (!cell.pieces.empty() && !pieces[cell.pieces.back()].present) cell.pieces.pop_back();
        cell.height = cell.pieces.empty() ? 0 : pieces[cell.pieces.back()].HeightAt(place);
    });
}

float FoodRelief::HeightAt(Vec2 place) const {
    const Vec2 at = place / CellSize + Middle;
    // The last row and column are left out because the blend also reads the next cell. Written as
    // a negation, the test turns NaN away too.
    if (!(at.x >= 0 && at.y >= 0 && at.x < CellsAcross - 1 && at.y < CellsAcross - 1)) return 0;
    const Int2 corner(at);
    const Vec2 t = at - Vec2(corner);
    const Cell* near = &cells[corner.y * CellsAcross + corner.x];
    const Cell* far = near + CellsAcross;
    return Lerp(Lerp(near[0].height, near[1].height, t.x), Lerp(far[0].height, far[1].height, t.x), t.y);
}

}  // namespace colony
