/*
 * Turns one part into a triangle mesh and a distance function for the same shape. `Form::Of`
 * builds a tube, a sheet or a sweep, whose constructor fills the mesh: the sheet lays its grid
 * directly, while the other two send rings through `AddRing`, which stitches each to the one
 * before. Those two also keep the line they were built from, a profile or a path, and `Distance`
 * measures against it instead of the triangles. Roughness and normals come after the constructor,
 * so `Distance` knows nothing of the roughness.
 */
#include "bake/models/form.h"

#include "bake/models/polyline.h"
#include "engine/math/random.h"

namespace bake {

namespace {

constexpr float Tiny = 1e-4f;

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// How finely one shape is meshed.
struct Fineness {
    const Part& part;
    float detail;
    int refinement;

    // With detail 0.1 and refinement 1, a radius of 0.5 gives 31 sides. Five lobes turn that into
    // 5 * 6 = 30, as a whole number of sides per lobe puts a vertex at the bottom of each groove.
    int Sides(float radius) const {
        if (part.sides > 0) return part.sides * refinement;
        const int sides = std::clamp(static_cast<int>(2 * Pi * radius / detail), 10, 56) * refinement;
        const int lobes = static_cast<int>(part.lobes.x);
        return lobes > 0 ? lobes * std::max(4, sides / lobes) : sides;
    }
    int Rings() const { return part.rings * refinement; }
    /// The corners of the line, as the part wants them.
    Polyline Shaped(const Polyline& line) const {
        return part.smooth ? line.Smoothed(detail, Rings()) : line.Rounded(part.round, part.round > detail / 2 ? 3 : 2);
    }
    Polyline Divided(const Polyline& line) const { return part.sides > 0 ? line : line.Divided(detail * 1.3f); }
};

Polyline LineOf(const Part& part, Vec4 scale, bool closed) {
    Polyline line{{}, closed};
    for (std::vector<float> numbers : part.points) {
        numbers.resize(4);
        line.points.push_back(Vec4(numbers[0], numbers[1], numbers[2], numbers[3]) * scale);
    }
    return line;
}

Polyline Flat(std::initializer_list<Vec2> points, bool closed = false) {
    Polyline line{{}, closed};
    for (const Vec2 point : points) line.points.emplace_back(point, 0, 0);
    return line;
}

/// A profile (radius and height, from the bottom up) swept round an outline. All shapes but tubes and sheets are this.
class Sweep : public Form {
public:
    explicit Sweep(const Fineness& fine) {
        const Part& part = fine.part;
        // The outline has to come first: `ProfileOf` counts its corners to choose the number of
        // rings, and needs the radius that the spokes are multiples of.
        const float radius =
            part.shape == Shape::Box || part.shape == Shape::Prism ? TakeCorners(fine) : TakeEllipse(fine);
        profile = ProfileOf(fine, radius);

        const Polyline rows = fine.Divided(profile);
        const auto [low, high] =
            std::minmax_element(rows.points.begin(), rows.points.end(), [](Vec4 a, Vec4 b) { return a.y < b.y; });
        for (const Vec4 row : rows.points) {
            std::vector<Vec3> ring;
            for (const Vec2 spoke : outline)
                ring.emplace_back(center.x + spoke.x * row.x, row.y, center.y + spoke.y * row.x);
            if (row.x < Tiny) ring.resize(1);
            AddRing(ring, InverseLerp(low->y, high->y, row.y));
        }
        if (rows.closed) JoinLastRingToFirst();
    }

    // Works in the plane of the profile: `RadiusAt` turns x and z into a profile radius, then the
    // nearest edge gives the amount and an even-odd count of crossings the sign.
    float Distance(Vec3 point) const override {
        const float x = RadiusAt(Vec2(point.x, point.z) - center), y = point.y;
        float nearest = std::numeric_limits<float>::max();
        bool inside = false;
        const std::size_t count = profile.points.size();
        for (std::size_t i = 0; i < profile.EdgeCount(); ++i) {
            const Vec4& a = profile.points[i];
            const Vec4& b = profile.points[i + 1 < count ? i + 1 : 0];
            const float edgeX = b.x - a.x, edgeY = b.y - a.y, toX = x - a.x, toY = y - a.y;
            const float t = Clamp01((toX * edgeX + toY * edgeY) / (edgeX * edgeX + edgeY * edgeY));
            const float offX = toX - edgeX * t, offY = toY - edgeY * t;
            nearest = std::min(nearest, offX * offX + offY * offY);
            // Counts the edges further out at the same height, so an open profile that starts and
            // ends on the axis needs no edge along it. The first test also keeps level edges,
            // whose `edgeY` is zero, out of the division.
            if ((a.y > y) != (b.y > y) && toX < edgeX * toY / edgeY) inside = !inside;
        }
        return inside ? -std::sqrt(nearest) : std::sqrt(nearest);
    }

private:
    /// These two set the outline, and return the radius that it is a multiple of.
    float TakeEllipse(const Fineness& fine) {
        const Part& part = fine.part;
        const float narrow = std::min(part.size.x, part.size.z);
        float radius = narrow / 2;
        if (part.shape == Shape::Lathe) {
            radius = 0;
            for (const auto& point : part.points) radius = std::max(radius, point[0] * narrow);
        }
        // For a size of 2 by 1 the radius is 0.5 and the stretch (2, 1), so the widest row reaches
        // 1 along x and 0.5 along z.
        const Vec2 stretch = Vec2(part.size.x, part.size.z) / narrow;
        const int sides = fine.Sides(radius * (stretch.x + stretch.y) / 2);
        for (int i = 0; i < sides; ++i) {
            const float angle = 2 * Pi * i / sides;
            // `lobes` holds a count and a depth. With (5, 0.2) the spoke shrinks to 0.8 at 0, 72,
            // 144 degrees and so on, and has its full length halfway between.
            const float groove = part.lobes.y * (1 - std::abs(std::sin(angle * part.lobes.x / 2)));
            outline.push_back(Vec2(std::cos(angle), std::sin(angle)) * stretch * (1 - groove));
        }
        return radius;
    }

    float TakeCorners(const Fineness& fine) {
        const Vec3 size = fine.part.size, half = size / 2.f;
        const Polyline corners =
            fine.part.shape == Shape::Box
                ? Flat({{half.x, half.z}, {-half.x, half.z}, {-half.x, -half.z}, {half.x, -half.z}}, true)
                : LineOf(fine.part, {size.x, size.z, 0, 0}, true);
        for (const Vec4 corner : corners.points) center += Vec2(corner) / static_cast<float>(corners.points.size());

        float radius = std::numeric_limits<float>::max();
        for (const Vec4 point : fine.Divided(fine.Shaped(corners)).points) {
            // With the shortest spoke as the radius, each spoke is at least 1 long once divided,
            // so a step along the profile is never longer than the real step along that spoke.
            radius = std::min(radius, glm::length(outline.emplace_back(Vec2(point) - center)));
        }
        // The facing of the triangles and the sector test in `RadiusAt` both need spokes that run
        // from x towards z.
        if (Cross(outline[0], outline[1]) < 0) std::reverse(outline.begin(), outline.end());
        for (std::size_t i = 0; i < outline.size(); ++i) {
            // The negated test also refuses zero and NaN, which keeps `RadiusAt` from dividing by
            // zero.
            if (!(Cross(outline[i], outline[(i + 1) % outline.size()]) > 0))
                Fail("all of a prism's outline must be in sight of its middle");
        }
        for (Vec2& spoke : outline) spoke /= radius;
        return radius;
    }

    Polyline ProfileOf(const Fineness& fine, float radius) const {
        const Part& part = fine.part;
        const float top = part.size.y / 2;
        // A whole circle leaves out the repeated last point, while a half circle needs one point
        // more to reach both poles. A ball with radius and half height 0.5 and 32 spokes gets 32 *
        // 1 / 4 / 0.5 = 16 rings.
        const auto arc = [&](Vec2 middle, Vec2 radii, bool whole) {
            const int automatic =
                std::clamp(static_cast<int>(outline.size() * (radii.x + radii.y) / (whole ? 2 : 4) / radius), 6, 24);
            const int rings = std::max(2, part.rings > 0 ? fine.Rings() : automatic);
            Polyline line{{}, whole};
            for (int i = 0; i < rings + !whole; ++i) {
                const float angle = (whole ? 2 : 1) * Pi * i / rings;
                line.points.emplace_back(middle + radii * Vec2(std::sin(angle), -std::cos(angle)), 0, 0);
            }
            return line;
        };
        switch (part.shape) {
            case Shape::Ball:
                return arc({}, {radius, top}, false);
            case Shape::Ring:
                return arc({radius - top, 0}, Vec2(top), true);
            case Shape::Cone:
                return fine.Shaped(Flat({{0, -top}, {radius, -top}, {0, top}}));
            case Shape::Lathe:
                // With more than two points and neither end on the axis, the line closes into a
                // wall around a hole.
                return fine.Shaped(
                    LineOf(part, {std::min(part.size.x, part.size.z), part.size.y, 0, 0},
                           part.points.size() > 2 && part.points.front()[0] > 0 && part.points.back()[0] > 0));
            default:
                return Flat({{0, -top}, {radius, -top}, {radius, top}, {0, top}}).Rounded(part.round, 2);
        }
    }

    /// The radius in the profile whose ring passes through this point.
    float RadiusAt(Vec2 point) const {
        // Finds the two spokes that the point lies between and writes it as a sum of shares of
        // them; the shares add up to the same radius all along a line parallel to the outline's
        // edge. With spokes (1, 0) and (0, 1), the point (0.5, 0.25) gives 0.25 + 0.5 = 0.75.
        for (std::size_t i = 0, before = outline.size() - 1; i < outline.size(); before = i++) {
            const Vec2 &a = outline[before], &b = outline[i];
            const float past = Cross(a, point), ahead = Cross(point, b);
            if (past >= 0 && ahead >= 0) return (past + ahead) / Cross(a, b);
        }
        return 0;
    }

    Vec2 center;
    std::vector<Vec2> outline;
    Polyline profile;
};

/// A path of balls, each with its own radius.
class Tube : public Form {
public:
    explicit Tube(const Fineness& fine) : path(fine.Shaped(LineOf(fine.part, Vec4(1), false))) {
        const Polyline rows = fine.Divided(path);
        const int count = static_cast<int>(rows.points.size());
        float widest = 0;
        for (const Vec4 row : rows.points) widest = std::max(widest, row.w);
        const int sides = fine.Sides(widest);
        inscribed = std::cos(Pi / sides);
        const int capRings = std::clamp(sides / 4, 1, 5);

        Vec3 across = axis::Right;
        for (int i = 0; i < count; ++i) {
            const Vec4 row = rows.points[i];
            const Vec3 ahead = Normalized(Vec3(rows.At(i + 1) - rows.At(i - 1)));
            // The sideways axis is carried from row to row and merely straightened, which keeps
            // the sides from twisting. When it nearly lines up with the path, the projection below
            // would leave almost nothing of it, so another axis takes over.
            if (std::abs(glm::dot(across, ahead)) > 0.95f) across = std::abs(ahead.z) < 0.9f ? axis::Forward : axis::Up;
            across = Normalized(across - ahead * glm::dot(across, ahead));
            const bool pointed = row.w < Tiny;
            // A blunt end gets a half ball. With two cap rings the first row takes steps -2, -1
            // and 0, at latitudes of -90, -45 and 0 degrees; rows between the ends take step 0
            // alone.
            const int from = i == 0 && !pointed ? -capRings : 0, to = i + 1 == count && !pointed ? capRings : 0;
            for (int step = from; step <= to; ++step) {
                const float latitude = Pi / 2 * step / capRings, radius = row.w * std::cos(latitude);
                std::vector<Vec3> ring;
                for (int side = 0; side < (radius < Tiny ? 1 : sides); ++side) {
                    const float angle = 2 * Pi * side / sides;
                    // The sides turn about `ahead` the same way as a sweep's outline does about
                    // the y axis, so `Join` makes both face outward.
                    const Vec3 out = across * std::cos(angle) + glm::cross(across, ahead) * std::sin(angle);
                    ring.push_back(Vec3(row) + ahead * row.w * std::sin(latitude) + out * radius);
                }
                AddRing(ring, static_cast<float>(i) / (count - 1));
            }
        }
    }

    float Distance(Vec3 point) const override {
        float nearest = std::numeric_limits<float>::max();
        for (std::size_t i = 0; i + 1 < path.points.size(); ++i) {
            const Vec4 from = path.points[i], edge = path.points[i + 1] - from;
            const Vec3 offset = point - Vec3(from);
            const float t = Clamp01(glm::dot(offset, Vec3(edge)) / SqrLength(Vec3(edge)));
            // Negative where the point is nearer to the path than the tapering radius; with 8
            // sides, a radius of 0.2 counts as 0.185.
            nearest = std::min(nearest, glm::length(offset - Vec3(edge) * t) - (from.w + edge.w * t) * inscribed);
        }
        return nearest;
    }

private:
    Polyline path;
    /// The flat sides come this near the path, as a fraction of the radius.
    float inscribed = 1;
};

/// A level grid that faces up.
class Sheet : public Form {
public:
    explicit Sheet(const Fineness& fine) {
        const Vec2 size(fine.part.size.x, fine.part.size.z);
        const glm::uvec2 cells = glm::clamp(glm::ceil(size / fine.detail), 1.f, 256.f);
        for (std::uint32_t z = 0; z <= cells.y; ++z) {
            for (std::uint32_t x = 0; x <= cells.x; ++x) {
                const Vec2 fraction = Vec2(x, z) / Vec2(cells);
                // A row holds `cells.x + 1` vertices, so this is the same column one row back. In
                // the first row it wraps below zero, but the skip below leaves it unused.
                const std::uint32_t here = mesh.vertices.size(), nearer = here - cells.x - 1;
                mesh.vertices.emplace_back((fraction.x - 0.5f) * size.x, 0, (fraction.y - 0.5f) * size.y);
                along.push_back(fraction.y);
                if (x == 0 || z == 0) continue;
                mesh.Triangles().insert(mesh.Triangles().end(), {nearer - 1, here - 1, here, nearer - 1, here, nearer});
            }
        }
    }

    float Distance(Vec3 point) const override { return std::abs(point.y); }
};

}  // namespace

std::shared_ptr<const Form> Form::Of(const Part& part, float detail, int refinement) {
    const Fineness fine{part, detail / refinement, refinement};
    std::shared_ptr<Form> form;
    if (part.shape == Shape::Tube) {
        form = std::make_shared<Tube>(fine);
    } else if (part.shape == Shape::Sheet) {
        form = std::make_shared<Sheet>(fine);
    } else {
        form = std::make_shared<Sweep>(fine);
    }
    // The seed is the vertex count alone, so the same part is roughened the same way in each bake.
    // The normals must wait until the vertices have moved.
    Random random(form->mesh.vertices.size());
    for (Vec3& vertex : form->mesh.vertices) vertex += random.InsideUnitSphere() * part.rough;
    form->mesh.RecalculateNormals();
    return form;
}

void Form::AddRing(const std::vector<Vec3>& ring, float fraction) {
    const Ring added{static_cast<std::uint32_t>(mesh.vertices.size()), static_cast<std::uint32_t>(ring.size())};
    mesh.vertices.insert(mesh.vertices.end(), ring.begin(), ring.end());
    along.resize(mesh.vertices.size(), fraction);
    if (added.start == 0) first = added;
    if (added.start > 0) Join(last, added);
    last = added;
}

// Both rings need the same count unless one is a single tip. The modulo then sends every side to
// that tip, and the triangle that would have two corners there is left out: 8 sides to 8 make 16
// triangles, 8 to a tip make 8.
void Form::Join(Ring lower, Ring upper) {
    auto& indices = mesh.Triangles();
    const auto at = [](Ring ring, std::uint32_t side) { return ring.start + side % ring.count; };
    for (std::uint32_t i = 0; i < std::max(lower.count, upper.count); ++i) {
        if (lower.count > 1) indices.insert(indices.end(), {at(lower, i), at(upper, i), at(lower, i + 1)});
        if (upper.count > 1) indices.insert(indices.end(), {at(lower, i + 1), at(upper, i), at(upper, i + 1)});
    }
}

}  // namespace bake
