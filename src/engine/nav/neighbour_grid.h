#pragma once

#include <bit>
#include <vector>

#include "engine/math/math.h"

namespace engine {

/// Numbered points on the ground plane, hashed by cell. Refilling it allocates only when it grows.
class NeighbourGrid {
public:
    void Reset(std::size_t capacity, float cellSize) {
        scale = 1 / std::max(cellSize, 0.01f);
        heads.assign(std::bit_ceil(capacity * 2 + 1), -1);
        entries.clear();
        entries.reserve(capacity);
    }
    void Add(int number, Vec3 point) {
        const Int2 cell = CellOf(point);
        entries.push_back({cell, number, std::exchange(heads[Slot(cell)], static_cast<int>(entries.size()))});
    }
    /// Calls `visit(number)` for the points in the cells within `reach`, at most `perCell` of each.
    template <class Visitor>
    void VisitNear(Vec3 point, float reach, int perCell, Visitor&& visit) const {
        const Int2 low = CellOf(point - reach);
        const Int2 high = CellOf(point + reach);
        for (Int2 cell = low; cell.y <= high.y; ++cell.y) {
            for (cell.x = low.x; cell.x <= high.x; ++cell.x) {
                for (int i = heads[Slot(cell)], left = perCell; i >= 0 && left > 0; i = entries[i].next, --left) {
                    if (entries[i].cell == cell) visit(entries[i].number);
                }
            }
        }
    }

private:
    struct Entry {
        Int2 cell;
        int number;
        int next;
    };

    Int2 CellOf(Vec3 point) const { return Int2(glm::floor(Vec2(point.x, point.z) * scale)); }
    std::size_t Slot(Int2 cell) const {
        return (static_cast<unsigned>(cell.x) * 73856093u ^ static_cast<unsigned>(cell.y) * 19349663u) &
               (heads.size() - 1);
    }

    float scale = 1;
    std::vector<int> heads;
    std::vector<Entry> entries;
};

}  // namespace engine
