/*
 * Flattens a tree of parts into a list of placed bodies with their coats and shadows. `AddCopies`
 * multiplies a part or has it scattered, `Add` works out what it inherits, `AddBody` appends its
 * shape, and children go back to `AddCopies`. The context is copied on the way down, so siblings
 * do not see each other's changes. Order matters: a cut or paint acts on bodies that are already
 * listed, and scattering looks at the surface built so far.
 */
#include "bake/models/sculptor.h"

#include <set>

#include "engine/math/random.h"

namespace bake {

namespace {

constexpr int DeepestNesting = 24;
constexpr std::size_t MostBodies = 20000;
/// Each scattered copy takes the roomiest of this many random places.
constexpr int ScatterTries = 10;

/// What a part takes over from those around it.
struct Context {
    Mat4 matrix{1};
    Role role = Role::Solid;
    std::string color = "#FFFFFF";
    /// Overrides the colour of the part that is being scattered.
    std::string scatterColor;
    // From a name used in a part to the colour that stands for it here.
    std::map<std::string, std::string> colors;
    std::set<std::string> without;
    float detail = 0.5f;
    // Children keep this until they have a joint of their own. A w of 0 means none.
    Vec4 joint;
    float phase = 0;
    float hover = 0;
    float stature = 1;
    /// Still in the model itself or in what it uses, not yet in one of their parts.
    bool whole = true;
    /// The first body that a cut or a paint acts on.
    std::size_t scope = 0;
    int depth = 0;
};

class Sculptor {
public:
    Sculptor(Job& job, SculptOptions options) : job(job), options(options) {
        ReadJson(job.Read("theme/colors.json"), palette);
        result.fused = options.fused;
    }

    void AddCopies(const Part& part, const Context& outer) {
        if (outer.without.contains(part.name)) return;
        if (outer.depth > DeepestNesting) Fail("the parts nest too deeply: does a model use itself?");
        // Scattering has its own count, so mirror, repeat and places are not applied to such a
        // part.
        if (part.scatter) return AddScattered(part, outer);

        const Mat4 step = Compose(part.repeat.step, Euler(part.repeat.turn));
        for (const float side : {1.f, -1.f}) {
            if (side < 0 && !part.mirror) break;
            Context context = outer;
            // Mirrors before the repeats, so the whole row is reflected: steps of 2 along x give
            // 0, 2, 4 and then 0, -2, -4.
            context.matrix *= Compose({}, {}, {side, 1, 1});
            for (int i = 0; i < part.repeat.count; ++i, context.matrix *= step) AddAtPlaces(part, context);
        }
    }

    Sculpture result;

private:
    void AddAtPlaces(const Part& part, const Context& outer) {
        if (part.places.empty()) Add(part, outer);
        for (const Vec3 place : part.places) {
            Context context = outer;
            context.matrix *= Compose(place);
            Add(part, context);
        }
    }

    void AddScattered(const Part& part, const Context& outer) {
        const Scatter& scatter = *part.scatter;
        std::vector<Polygon> fields;
        std::vector<float> areaUpTo;
        // Taken once, before any copy is added, so that copies do not land on each other.
        for (Facet& facet : result.Surface(outer.scope)) {
            if (result.coats[facet.coat].name != scatter.on || facet.polygon[0].normal.y < scatter.up) continue;
            // A running total, which makes large polygons likelier: areas 1 and 3 are stored as 1
            // and 4, and a draw of 2 falls to the second.
            areaUpTo.push_back((fields.empty() ? 0 : areaUpTo.back()) + glm::length(AreaOf(facet.polygon)));
            fields.push_back(std::move(facet.polygon));
        }
        if (fields.empty()) Fail("nothing of the colour \"{}\" to scatter on", scatter.on);

        std::vector<Vec3> taken;
        for (int i = 0; i < scatter.count; ++i) {
            Corner best;
            float mostRoom = -1;
            for (int attempt = 0; attempt < ScatterTries; ++attempt) {
                // Searching up to the last entry but one leaves the last as the answer for any
                // higher draw, so the index is always valid.
                const auto field =
                    std::lower_bound(areaUpTo.begin(), areaUpTo.end() - 1, random.Value() * areaUpTo.back());
                const Polygon& polygon = fields[field - areaUpTo.begin()];
                Corner spot = random.Pick(polygon);
                // Polygons are convex, so a point between the centre and a corner lies inside.
                spot.position = Lerp(CenterOf(polygon), spot.position, random.Value() * 0.7f);
                float room = std::numeric_limits<float>::max();
                // Squared lengths are enough to compare. For the first copy the room is the same
                // at each try, so the first try stays.
                for (const Vec3 other : taken) room = std::min(room, SqrLength(other - spot.position));
                if (room > mostRoom) std::tie(best, mostRoom) = std::pair(spot, room);
            }
            taken.push_back(best.position);

            const Quat upright(axis::Up, Normalized(best.normal));
            // The world's downward direction as the tilted copy sees it. Without a random spin,
            // the copy's z axis is turned that way.
            const Vec3 downhill = glm::inverse(upright) * -axis::Up;
            const float spin = scatter.spin ? random.Range(0.f, 360.f) : std::atan2(downhill.x, downhill.z) * RadToDeg;
            const float size = glm::length(Vec3(outer.matrix[0])) * (1 + random.Range(-scatter.vary, scatter.vary));
            Context context = outer;
            // Replaces the outer matrix, since the spot is already in the sculpture's space. Only
            // the outer scale survives, in `size`.
            context.matrix = Compose(best.position, upright * AngleAxis(spin, axis::Up), Vec3(size));
            // Only a default, since a role of the part's own still wins in `Add`. Trim has a skin
            // but does not count as flesh.
            context.role = Role::Trim;
            if (!scatter.colors.empty()) context.scatterColor = scatter.colors[i % scatter.colors.size()];
            Add(part, context);
        }
    }

    void Add(const Part& part, Context context) {
        const bool sizedByMatrix = part.shape == Shape::Group || part.shape == Shape::Tube;
        // Children inherit this matrix, so they grow with the size of a group or tube but not with
        // that of another shape.
        context.matrix *= Compose(part.at, Euler(part.turn), sizedByMatrix ? part.size : Vec3(1));
        context.role = part.role.value_or(context.role);
        if (!part.color.empty()) context.color = part.color;
        // Cleared once used, so that children can still name colours of their own.
        if (!context.scatterColor.empty()) context.color = std::exchange(context.scatterColor, {});
        // Whoever uses a model has the last word on its colours.
        for (const auto& [name, color] : part.colors) context.colors.try_emplace(name, color);
        context.without.insert(part.without.begin(), part.without.end());
        if (part.detail > 0) context.detail = part.detail;
        const Vec3 origin(context.matrix[3]);
        if (part.joint) {
            context.joint = Vec4(origin, static_cast<int>(*part.joint));
            context.phase = part.phase;
        }
        // Follows the scale down through used models and stops at the first child, so the size of
        // a single part does not count.
        if (context.whole) context.stature = glm::length(Vec3(context.matrix[1]));
        if (part.hover) context.hover = *part.hover * glm::length(Vec3(context.matrix[1]));
        if (part.shadow > 0) {
            // Divides the part's own size out again: a group of size 2 within a scale of 3 has a
            // column of length 6, but its shadow grows by 3.
            const float scale = glm::length(Vec3(context.matrix[0])) / (sizedByMatrix ? part.size.x : 1);
            result.shadows.emplace_back(origin, part.shadow * scale);
        }
        ++context.depth;

        const std::size_t firstOwn = result.bodies.size();
        if (part.shape != Shape::Group) AddBody(part, context);
        // Cuts and paints below this part now reach its own bodies and no earlier ones. A part
        // that is itself a cut or paint keeps the scope around it.
        if (context.role <= Role::Trim) context.scope = firstOwn;
        if (!part.use.empty()) {
            const Part& model = Model(part.use);
            // Must come before `whole` is cleared, or the scale of the used model would be missing
            // from the stature.
            AddCopies(model, context);
            // Lets the children of this part use the model's colour names too, without replacing
            // those already set.
            for (const auto& [name, color] : model.colors) context.colors.try_emplace(name, color);
        }
        context.whole = false;
        for (const Part& child : part.parts) AddCopies(child, context);
    }

    void AddBody(const Part& part, const Context& context) {
        if (result.bodies.size() >= MostBodies) Fail("there are more than {} shapes", MostBodies);
        // Keyed by the part's address, so copies share one form. Parts must therefore stay where
        // they are while the sculptor works.
        auto& form = forms[&part];
        if (!form) form = Form::Of(part, context.detail, options.refinement);

        Body body{.form = form,
                  .role = context.role,
                  .flat = part.flat,
                  .soft = part.soft,
                  .joint = context.joint,
                  .phase = context.phase,
                  .hover = context.hover,
                  .stature = context.stature};
        body.Place(context.matrix);
        body.coat = AddCoat(context.color, part.tip, part.mottle, context);
        for (const auto& [color, depth] : part.inside)
            body.inside.push_back({depth, AddCoat(color, {}, part.mottle, context)});
        if (body.role > Role::Trim) {
            for (std::size_t i = context.scope; i < result.bodies.size(); ++i) {
                // The number this body is about to get, so nothing may be added before the push
                // below. With a scope of 3 and five bodies, bodies 3 and 4 get modifier 5.
                result.bodies[i].modifiers.push_back(static_cast<int>(result.bodies.size()));
            }
        }
        result.bodies.push_back(std::move(body));
    }

    int AddCoat(const std::string& name, const std::string& tip, float mottle, const Context& context) {
        const auto resolve = [&](const std::string& text) {
            const auto own = context.colors.find(text);
            // A name is replaced once at most: what it stands for goes straight to the parser and
            // is not looked up again.
            const auto color = ParseColor(own == context.colors.end() ? text : own->second, &palette);
            if (!color) Fail("\"{}\" is no colour", text);
            return *color;
        };
        const Coat coat{name, resolve(name), resolve(tip.empty() ? name : tip), mottle};
        // The name counts as well as the colours, because scattering finds its ground by name. One
        // name with two meanings makes two coats.
        const auto known = std::find(result.coats.begin(), result.coats.end(), coat);
        if (known != result.coats.end()) return static_cast<int>(known - result.coats.begin());
        result.coats.push_back(coat);
        return static_cast<int>(result.coats.size()) - 1;
    }

    // Reads each model once. Map entries do not move, so the reference holds while nested models
    // are added.
    const Part& Model(const std::string& key) {
        const auto [entry, isNew] = models.try_emplace(key);
        if (isNew) job.Fill(key + ".model.json", entry->second);
        return entry->second;
    }

    Job& job;
    SculptOptions options;
    Palette palette;
    Random random{1};
    std::map<std::string, ModelSource> models;
    std::map<const Part*, std::shared_ptr<const Form>> forms;
};

}  // namespace

Sculpture Sculpt(const Part& root, Job& job, SculptOptions options) {
    Sculptor sculptor(job, options);
    sculptor.AddCopies(root, {});
    if (sculptor.result.bodies.empty()) Fail("there is no shape");
    // A member is not moved out by itself, so without this the whole sculpture would be copied.
    return std::move(sculptor.result);
}

}  // namespace bake
