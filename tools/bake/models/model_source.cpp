/*
 * Reads the description of a model into its structs and rejects values that the mesh code can't
 * work with. Each `Describe` names its fields to the archive first and checks them afterwards, as
 * the checks need the values in place. A model adds its own field to those of a part.
 */
#include "bake/models/model_source.h"

namespace bake {

namespace {

constexpr int MostCopies = 1000;
constexpr int MostSegments = 256;
constexpr float FinestDetail = 0.02f;

void CheckPoints(const Part& part, const Archive& archive) {
    const auto need = [&](std::size_t least, std::size_t numbers) {
        // The length must match exactly: the sweep reads a lathe point's first number without
        // looking, and `LineOf` would fill a short point with zeros.
        const auto fits = [&](const auto& point) { return point.size() == numbers; };
        if (part.points.size() < least || !std::all_of(part.points.begin(), part.points.end(), fits)) {
            archive.Reject(
                fmt::format("a {} needs at least {} points of {} numbers", EnumName(part.shape), least, numbers));
        }
    };
    // A lathe point is a radius and a height, a prism point an x and a z, and a tube point a
    // position and a radius.
    if (part.shape == Shape::Lathe) need(2, 2);
    if (part.shape == Shape::Prism) need(3, 2);
    if (part.shape == Shape::Tube) need(2, 4);
}

}  // namespace

void Repetition::Describe(Archive& archive) {
    archive.Field("count", count);
    archive.Field("step", step);
    archive.Field("turn", turn);
    if (count < 1 || count > MostCopies) archive.Reject("the count is out of range");
}

void Scatter::Describe(Archive& archive) {
    archive.Field("count", count);
    archive.Field("on", on);
    archive.Field("up", up);
    archive.Field("vary", vary);
    archive.Field("spin", spin);
    archive.Field("colors", colors);
    // A scatter's count starts at 0, which is refused here, so a scatter has to state one.
    if (count < 1 || count > MostCopies) archive.Reject("the count is out of range");
}

void Part::Describe(Archive& archive) {
    archive.Field("name", name);
    archive.Field("shape", shape);
    archive.Field("role", role);
    archive.Field("at", at);
    archive.Field("turn", turn);
    archive.Field("size", size);
    archive.Field("points", points);
    archive.Field("sides", sides);
    archive.Field("rings", rings);
    archive.Field("round", round);
    archive.Field("smooth", smooth);
    archive.Field("lobes", lobes);
    archive.Field("rough", rough);
    archive.Field("flat", flat);
    archive.Field("color", color);
    archive.Field("tip", tip);
    archive.Field("mottle", mottle);
    archive.Field("soft", soft);
    archive.Field("inside", inside);
    archive.Field("joint", joint);
    archive.Field("phase", phase);
    archive.Field("hover", hover);
    archive.Field("shadow", shadow);
    archive.Field("mirror", mirror);
    archive.Field("repeat", repeat);
    archive.Field("scatter", scatter);
    archive.Field("places", places);
    archive.Field("use", use);
    archive.Field("without", without);
    archive.Field("colors", colors);
    archive.Field("detail", detail);
    archive.Field("parts", parts);

    // The sweep divides by the narrower of x and z, so a zero there would spoil its outline.
    if (std::min({size.x, size.y, size.z}) <= 0) archive.Reject("a size must be above zero");
    // 0 leaves the number to the detail. The limit holds before refinement, which multiplies it:
    // 256 sides at refinement 3 become 768.
    if (sides != 0 && (sides < 3 || sides > MostSegments)) archive.Reject("the number of sides is out of range");
    if (rings < 0 || rings > MostSegments) archive.Reject("the number of rings is out of range");
    // A negative detail is refused here as well.
    if (detail != 0 && detail < FinestDetail) archive.Reject("the detail is too fine");
    CheckPoints(*this, archive);
}

void ModelSource::Describe(Archive& archive) {
    Part::Describe(archive);
    archive.Field("closeUp", closeUp);
}

}  // namespace bake
