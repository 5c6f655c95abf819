#pragma once

#include "colony/world/baked/level_file.h"

namespace colony {

/// How high what is left of a food is at each place, with ramps round its sides. The navigation mesh stays flat; an ant
/// that is lifted by this climbs over the food instead of walking through it, and so reaches every piece.
class FoodRelief {
public:
    explicit FoodRelief(const LevelFile& level);

    /// The piece has been taken off the food.
    void Remove(int stage, int childIndex);
    /// At x and z of the level's space; 0 away from the food.
    float HeightAt(Vec2 place) const;

private:
    struct Piece {
        Vec2 center;
        float top;
        bool present = true;

        float HeightAt(Vec2 place) const;
    };
    struct Cell {
        /// The pieces that reach it, the highest there last.
        std::vector<int> pieces;
        float height = 0;
    };

    template <class Visitor>
    void VisitCellsUnder(const Piece& piece, Visitor visit);

    std::vector<Piece> pieces;
    std::vector<int> firstOfStage;
    std::vector<Cell> cells;
};

}  // namespace colony
