/*
 * Owns a path and keeps its three lists in step: n anchors go with 3n - 2 points, n rotations and
 * n scales. Each edit checks its index, changes the lists, lets the smoother repair the
 * surroundings and only then tells the listeners, so that they see a finished path.
 */
#include "visual/bezier/bezier_data.h"

#include "engine/assets/archive.h"

namespace visual {

void BezierData::Describe(Archive& archive) {
    std::vector<Vec3> angles;
    std::vector<Vec3> scales;
    archive.Field("points", path.points);
    archive.Field("rotations", angles);
    archive.Field("scales", scales);

    // 7 points make 3 anchors. 6 points would round down to 2, which is why the remainder is
    // tested as well.
    const std::size_t anchors = (path.points.size() + 2) / 3;
    if (angles.empty()) angles.resize(anchors);
    if (scales.empty()) scales.resize(anchors, Vec3(1));
    if (anchors < 2 || path.points.size() % 3 != 1 || angles.size() != anchors || scales.size() != anchors) {
        archive.Reject("a path of n anchors has 3n - 2 points, n rotations and n scales");
    }
    path.scales = scales;
    path.rotations.resize(anchors);
    std::transform(angles.begin(), angles.end(), path.rotations.begin(), Euler);
}

void BezierData::ExpectAnchor(int index) const {
    if (index < 0 || index >= path.Count() || index % 3 != 0) Fail("Point {} of the path is no anchor", index);
}

void BezierData::AddControlPoint(int leftIndex, Vec3 point) {
    ExpectAnchor(leftIndex);
    // The right end must exist too, so the last anchor cannot be passed as the left one.
    ExpectAnchor(leftIndex + 3);
    const Vec3 anchor = GetNode().InverseTransformPoint(point);
    const float reach = glm::distance(path.points[leftIndex], path.points[leftIndex + 3]) / 4;
    // The tangent is taken while the segment is still whole, since the insertion shifts the points
    // it is read from.
    const Vec3 handle = BezierTransform().GetTangent(leftIndex, anchor) * reach;
    // The three go between the segment's two handles, which puts the new anchor at `leftIndex +
    // 3`.
    path.points.insert(path.points.begin() + leftIndex + 2, {anchor - handle, anchor, anchor + handle});

    // The smoothing gives these their values.
    const int number = leftIndex / 3 + 1;
    path.rotations.emplace(path.rotations.begin() + number);
    path.scales.emplace(path.scales.begin() + number);
    bezierButificator.ButifyEdges(leftIndex + 3);
    PushChanges();
}

void BezierData::RemoveControlPoint(int index) {
    ExpectAnchor(index);
    if (path.scales.size() <= 2) Fail("A path needs two anchors");
    // An end takes its neighbour's handle with it, in place of the one it lacks.
    const auto first = path.points.begin() + std::clamp(index - 1, 0, path.Count() - 3);
    path.points.erase(first, first + 3);
    path.rotations.erase(path.rotations.begin() + index / 3);
    path.scales.erase(path.scales.begin() + index / 3);
    // The index now names the anchor that followed the removed one. If that is an end, or an end
    // was removed, this does nothing.
    bezierButificator.RebuildControls(index);
    PushChanges();
}

void BezierData::Butify(int index) {
    bezierButificator.Butify(index);
    PushChanges();
}

void BezierData::MoveThrough(float step, const SampleHandler& handler) const {
    // Written as a negation so that NaN fails too.
    if (!(step >= std::numeric_limits<float>::epsilon())) Fail("A step of {} never gets along the path", step);
    const auto curve = BezierTransform();
    for (int from = 0; from < path.Count() - 3; from += 3) {
        // The count restarts in each segment and leaves out its start: a step of 0.25 samples
        // 0.25, 0.5, 0.75 and 1.
        for (float t = step; t <= 1; t += step) {
            handler(from, curve.GetPosition(from, t), curve.GetWorldRotation(from, t), curve.GetWorldScale(from, t));
        }
    }
}

}  // namespace visual
