/*
 * Bakes models, foods and grounds. Each of the three entry points fills a source through its
 * `Describe`, turns it into shapes with `Sculpt`, and passes the result to `Write`, which stores
 * its bytes under the job's key plus a suffix.
 */
#include "bake/models/model_recipes.h"

#include "bake/models/food_stages.h"
#include "bake/models/sculptor.h"
#include "bake/models/shadows.h"
#include "colony/world/baked/baked_ground.h"

namespace bake {

namespace {

constexpr int CloseUpRefinement = 3;
constexpr int FewestPieces = 8;
constexpr int MostPieces = 5000;

struct FoodSource : Part {
    int pieces = 0;

    void Describe(Archive& archive) {
        Part::Describe(archive);
        archive.Field("pieces", pieces);
        if (pieces < FewestPieces || pieces > MostPieces) {
            archive.Reject(fmt::format("a food has from {} to {} pieces", FewestPieces, MostPieces));
        }
    }
};

struct GroundSource : Part {
    colony::BakedGround ground;
    Part walkable;
    std::optional<Part> water;

    void Describe(Archive& archive) {
        Part::Describe(archive);
        archive.Field("home", ground.home);
        archive.Field("food", ground.food);
        archive.Field("relaxZone", ground.relaxZone);
        archive.Field("relaxSize", ground.relaxSize);
        archive.Field("scenery", ground.scenery);
        archive.Field("walkable", walkable);
        archive.Field("water", water);
    }
};

template <class Baked>
void Write(Job& job, const std::string& suffix, const Baked& baked) {
    ByteWriter writer;
    baked.Write(writer);
    job.Write(job.key + suffix, writer.bytes);
}

}  // namespace

void BakeModel(Job& job) {
    ModelSource source;
    job.Fill(job.source, source);
    Write(job, ".mesh", Sculpt(source, job).ToMesh());
    // The source is sculpted a second time from the start, since the finer sides and rings have to
    // be chosen while the shapes are built.
    if (source.closeUp) Write(job, "_close.mesh", Sculpt(source, job, {.refinement = CloseUpRefinement}).ToMesh());
}

void BakeFood(Job& job) {
    FoodSource source;
    job.Fill(job.source, source);
    const std::vector<Bite> bites = CutIntoBites(Sculpt(source, job, {.fused = true}), source.pieces);
    // The level is named after the last piece of the key alone, while the output keeps the whole
    // key: "foods/apple" names the level "apple" but writes "foods/apple.level".
    Write(job, ".level", colony::BakedLevel{Path(job.key).filename(), ArrangeInStages(bites)});
}

void BakeGround(Job& job) {
    GroundSource source;
    job.Fill(job.source, source);
    const Sculpture sculpture = Sculpt(source, job);
    // A reference, so the meshes filled in below join the fields already read from the job.
    // Writing has to come last to include them.
    colony::BakedGround& ground = source.ground;
    *ground.mesh = sculpture.ToMesh();
    *ground.shadows = BlobShadows(sculpture.shadows);
    *ground.walkable = Sculpt(source.walkable, job).ToMesh();
    if (source.water) *ground.water = Sculpt(*source.water, job).ToMesh();
    Write(job, ".ground", ground);
}

}  // namespace bake
