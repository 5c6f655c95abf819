#pragma once

#include "visual/bezier/bezier_path.h"

namespace visual {

/// Smooths a path, which must outlive it, around an anchor. `middle` is the index of an inner anchor's point; with any
/// other nothing changes.
class BezierButificator {
public:
    explicit BezierButificator(BezierPath& path) : path(path) {}

    /// Takes the first and the last anchor too.
    void Butify(int index);
    /// Fits the lengths of the neighbours' handles that point towards the anchor.
    void ButifyEdges(int middle);
    /// The same, and the anchor's own handles.
    void RebuildControls(int middle);
    /// Lays all four handles anew.
    void ButifySegments(int middle);
    /// Takes the number of an inner anchor, and puts it halfway between its neighbours.
    void ButifyRotationAndScale(int controlIndex);
    /// Lines a handle up with the one across the anchor that lies in `direction` (1 or -1).
    void MirrorTangent(int index, int direction);

private:
    BezierPath& path;
};

}  // namespace visual
