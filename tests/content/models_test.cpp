/*
 * Bakes small JSON sources in a temporary folder and checks the meshes and levels that come out.
 * The fixture writes the source, runs the real recipes and reads the output file back, so each
 * test covers the path from text to decoded object. Shapes are judged by volume, since that can be
 * worked out by hand. Levels are read in two ways, whole and stage by stage, and both must agree.
 * Further tests damage the bytes or the source and look for the reason in the error.
 */
#include "bake/bakery.h"
#include "colony/world/food_relief.h"
#include "desktop/disk_files.h"
#include "support/fixtures.h"

namespace tests {

namespace {

using colony::BakedLevel;
using colony::BakedStage;
using colony::LevelFile;

/// Of a closed mesh; one with a hole or a face turned inside out gives another figure from another `origin`.
float VolumeOf(const Mesh& mesh, Vec3 origin = {}) {
    // Adds up the signed volumes of the tetrahedra between `origin` and each triangle. Faces wound
    // outwards make the sum positive, and in a closed mesh the parts outside the body cancel out.
    // Only the first submesh is counted.
    float volume = 0;
    const auto& indices = mesh.submeshes.at(0);
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        const auto at = [&](int corner) { return mesh.vertices[indices[i + corner]] - origin; };
        volume += glm::dot(at(0), glm::cross(at(1), at(2))) / 6;
    }
    return volume;
}

class Modelling : public testing::Test {
protected:
    void Source(const std::string& file, std::string_view text) {
        const Path path = folder.path / "assets" / file;
        files.CreateFolders(path.parent_path());
        files.Write(path, text);
    }
    // `output` is relative to the out folder. Sources written earlier in the same test stay in the
    // assets folder, so a model can use them, and a broken one has to be removed before the next
    // bake.
    std::string Bake(const std::string& source, std::string_view text, const std::string& output) {
        Source("theme/colors.json", "{}");
        Source(source, text);
        std::vector<bake::Recipe> recipes = bake::AllRecipes();
        for (bake::Recipe& recipe : recipes) recipe.code.clear();
        bake::BakeAll({folder.path, folder.path / "out"}, folder.path / "ledger.json", files, recipes);
        return files.Read(folder.path / "out" / output);
    }
    Mesh Model(std::string_view text) {
        const std::string bytes = Bake("a.model.json", text, "a.mesh");
        ByteReader reader(bytes);
        return Mesh::Read(reader);
    }
    static BakedLevel Level(std::string_view bytes) {
        ByteReader reader(bytes);
        return BakedLevel::Read(reader);
    }
    std::string Food(std::string_view text) { return Bake("a.food.json", text, "a.level"); }

    // A cube with sides of 4 centred at height 2.01, so it spans 0.01 to 4.01 and holds 64 units
    // of volume. Red outside and green inside let the tests tell crust from flesh by colour.
    static constexpr auto Loaf = R"({"pieces": 80, "shape": "Box", "at": [0, 2.01, 0], "size": 4, "color": "#FF0000",
                                     "inside": {"#00FF00": 0.3}})";
    TempFolder folder;
    desktop::DiskFiles files{false};
};

TEST_F(Modelling, ShapesAreClosedAndFaceOutwards) {
    // The volumes follow from the sizes, which are full widths. The ball has radii 1, 2 and 1,
    // giving 4/3 * Pi * 2 = 8 * Pi / 3. The mirrored box counts twice, 2 * 6, and the cone three
    // times. The ring has a tube of radius 1 around a circle of radius 2, so 2 * Pi * Pi * 2. The
    // tube is a cylinder with two half balls as ends. The cut takes half a ball of radius 0.5 out
    // of the box, which is Pi / 12.
    const std::pair<const char*, float> cases[] = {
        {R"("shape": "Ball", "size": [2, 4, 2])", 8 * Pi / 3},
        {R"("shape": "Box", "size": [1, 2, 3], "at": [2, 0, 0], "mirror": true)", 12},
        {R"("shape": "Cone", "size": [2, 3, 2], "repeat": {"count": 3, "step": [0, 4, 0]})", 3 * Pi},
        {R"("shape": "Ring", "size": [6, 2, 6])", 4 * Pi * Pi},
        {R"("shape": "Prism", "points": [[0, 0], [0, 2], [3, 0]])", 3},
        {R"("shape": "Tube", "points": [[0, 0, 0, 1], [3, 0, 0, 1]])", 3 * Pi + 4 * Pi / 3},
        {R"("shape": "Box", "size": 2, "parts": [{"role": "Cut", "shape": "Ball", "at": [0, 1, 0]}])", 8 - Pi / 12},
    };
    for (const auto& [fields, volume] : cases) {
        const Mesh mesh = Model(fmt::format(R"({{"detail": 0.15, {}}})", fields));
        // Flat facets only approximate round shapes, so the volume may be off by 2.5 percent.
        EXPECT_NEAR(VolumeOf(mesh), volume, volume * 0.025f) << fields;
        // Moving the origin must hardly change the sum; a hole or a reversed face would.
        EXPECT_NEAR(VolumeOf(mesh, {3, 4, 5}), VolumeOf(mesh), volume * 0.01f) << fields;
    }
}

TEST_F(Modelling, AVariantRecoloursAModelAndLeavesPartsOut) {
    Source("base.model.json", R"({"colors": {"skin": "#FF0000"}, "color": "skin",
        "parts": [{"shape": "Box"}, {"name": "hat", "shape": "Box", "at": [0, 5, 0]}]})");
    const Mesh mesh = Model(R"({"use": "base", "colors": {"skin": "#0000FF"}, "without": ["hat"]})");
    // A unit box around the origin ends at 0.5. With the hat left in, the top would be at 5.5.
    EXPECT_FLOAT_EQ(mesh.CalculateBounds().max.y, 0.5f);
    EXPECT_THAT(mesh.colors, testing::Each(Color{0, 0, 1}));
}

TEST_F(Modelling, AJointedModelTellsTheShaderHowHighItHoversAndHowBigItIs) {
    Source("bee.model.json", R"({"hover": 0.5, "size": 2, "parts": [
        {"joint": "Wing", "shape": "Box", "at": [1, 0, 0]}, {"joint": "Leg", "shape": "Box", "size": 3}]})");
    // Hover and size are in the units of the whole model, whoever uses it and at whatever size.
    const std::tuple<const char*, float, float> cases[] = {{R"({"use": "bee"})", 1, 2},
                                                           {R"({"use": "bee", "size": 1.5})", 1.5f, 3},
                                                           {R"({"hover": 0.2, "use": "bee"})", 1, 2}};
    for (const auto& [text, hover, stature] : cases) {
        const Mesh mesh = Model(text);
        // The second uv channel carries the figures, repeated on each vertex.
        ASSERT_EQ(mesh.uvs.size(), 2u) << text;
        for (const Vec4 uv : mesh.uvs[1]) {
            EXPECT_FLOAT_EQ(uv.y, hover) << text;
            EXPECT_FLOAT_EQ(uv.z, stature) << text;
        }
    }
}

TEST_F(Modelling, PiecesAreClosedFillTheFoodAndShowFleshOnlyInside) {
    const BakedLevel level = Level(Food(Loaf));
    EXPECT_EQ(level.PieceCount(), 80u);
    float volume = 0;
    for (const auto& stage : level.stages) {
        for (const auto& piece : stage.pieces) {
            volume += VolumeOf(*piece.mesh);
            EXPECT_NEAR(VolumeOf(*piece.mesh, Vec3(1)), VolumeOf(*piece.mesh), 0.1f);
        }
        EXPECT_THAT(stage.combined->colors, testing::Each(Color{1, 0, 0}));
        // The crust has no green at all, so half is a clear dividing line.
        const auto isFlesh = [](Color color) { return color.g > 0.5f; };
        // The bed shows flesh under every stage but the last. Comparing addresses finds the last
        // one, which is why the loop takes stages by reference.
        EXPECT_EQ(std::any_of(stage.bed->colors.begin(), stage.bed->colors.end(), isFlesh),
                  &stage != &level.stages.back());
    }
    // The pieces together have to fill the cube, 4 * 4 * 4, without notable gaps or overlaps.
    EXPECT_NEAR(volume, 64, 0.7f);
}

TEST_F(Modelling, AHeldLevelUnpacksEachStageAsTheWholeLevelReads) {
    const std::string bytes = Food(Loaf);
    const BakedLevel whole = Level(bytes);
    const auto held = LevelFile::Read(HeldBytes::Of(bytes));
    EXPECT_EQ(held.Id(), whole.id);
    EXPECT_EQ(held.PieceCount(), whole.PieceCount());
    // The loops below index both sides by these counts, so a mismatch has to end the test here.
    ASSERT_EQ(held.StageCount(), std::ssize(whole.stages));
    for (int stage = 0; stage < held.StageCount(); ++stage) {
        const BakedStage& expected = whole.stages[stage];
        const BakedStage unpacked = held.Unpack(stage);
        // Both sides come from the same bytes, so vertices can be compared exactly.
        EXPECT_EQ(held.Combined(stage)->vertices, expected.combined->vertices);
        EXPECT_EQ(unpacked.bed->vertices, expected.bed->vertices);
        ASSERT_EQ(unpacked.pieces.size(), expected.pieces.size());
        ASSERT_EQ(held.Outlines(stage).size(), expected.pieces.size());
        for (std::size_t i = 0; i < expected.pieces.size(); ++i) {
            EXPECT_EQ(unpacked.pieces[i].mesh->vertices, expected.pieces[i].mesh->vertices);
            EXPECT_EQ(unpacked.pieces[i].neighbours, expected.pieces[i].neighbours);
            EXPECT_EQ(held.Outlines(stage)[i].position, expected.pieces[i].position);
            // An outline gives the piece's top in the mesh's own coordinates, without adding its
            // position.
            EXPECT_EQ(held.Outlines(stage)[i].top, expected.pieces[i].mesh->CalculateBounds().max.y);
        }
    }
    // Read from the disk, the bytes stay in the file.
    files.Write(folder.path / "held.level", bytes);
    EXPECT_EQ(LevelFile::Read(files.Map(folder.path / "held.level")).Unpack(1).pieces.size(),
              whole.stages[1].pieces.size());
}

TEST_F(Modelling, TheReliefSinksAsTheFoodIsEaten) {
    const auto level = LevelFile::Read(HeldBytes::Of(Food(Loaf)));
    colony::FoodRelief relief(level);
    // The loaf's top is at 4.01; the relief may differ from it by half a unit.
    EXPECT_NEAR(relief.HeightAt({0, 0}), 4, 0.5f);
    // The loaf reaches only 2 from the middle, so this point is bare ground. The next one is far
    // off and must give zero as well.
    EXPECT_EQ(relief.HeightAt({6, 0}), 0);
    EXPECT_EQ(relief.HeightAt({0, -500}), 0);
    for (int stage = 0; stage < level.StageCount(); ++stage) {
        const float before = relief.HeightAt({0, 0});
        for (int i = 0; i < std::ssize(level.Outlines(stage)); ++i) relief.Remove(stage, i);
        // Eating a stage may leave the height as it was but must never raise it.
        EXPECT_LE(relief.HeightAt({0, 0}), before);
    }
    EXPECT_EQ(relief.HeightAt({0, 0}), 0);
}

TEST_F(Modelling, ALevelThatIsCutOffOrAlteredIsRefused) {
    const std::string bytes = Food(Loaf);
    // The cuts leave nothing, a few bytes, half, and all but the last byte. Both readers have to
    // notice each of them.
    for (const std::size_t size : {std::size_t{0}, std::size_t{11}, bytes.size() / 2, bytes.size() - 1}) {
        EXPECT_THAT([&] { Level(std::string_view(bytes).substr(0, size)); }, FailsWith("cut off"));
        EXPECT_THAT([&] { LevelFile::Read(HeldBytes::Of(bytes.substr(0, size))); }, FailsWith("cut off"));
    }
    BakedLevel level = Level(bytes);
    // With n pieces the valid indexes are 0 to n - 1, so n is the smallest wrong one. Writing the
    // level again keeps the bytes well formed, so the index itself is what gets it refused.
    level.stages[0].pieces[0].neighbours[0] = static_cast<int>(level.stages[0].pieces.size());
    ByteWriter writer;
    level.Write(writer);
    EXPECT_THAT([&] { Level(writer.bytes); }, FailsWith("not in its stage"));
}

TEST_F(Modelling, AMalformedSourceStopsTheBakeWithItsFileAndReason) {
    // Each reason is a part of the expected message. The prism's corners are listed in an order
    // that makes its outline cross itself. A ball of size 1 at height -5 lies wholly below the
    // ground, and at 5 its lowest point is still 4.5 above it.
    const std::pair<const char*, const char*> cases[] = {
        {R"("shape": "Blob")", "is no Shape"},
        {R"("shape": "Ball", "colour": "#FFFFFF")", "colour"},
        {R"("shape": "Ball", "color": "mauve")", "\"mauve\" is no colour"},
        {R"("shape": "Ball", "size": 0)", "above zero"},
        {R"("shape": "Tube", "points": [[0, 0, 0], [1, 1, 1]])", "points of 4 numbers"},
        {R"("shape": "Prism", "points": [[0, 0], [4, 4], [4, 0], [0, 4]])", "in sight of its middle"},
        {R"("use": "missing")", "missing.model.json"},
        {R"("parts": [])", "no shape"},
        {R"("shape": "Ball", "parts": [{"shape": "Ball", "scatter": {"count": 1, "on": "moss"}}])", "to scatter on"},
        {R"("shape": "Ball", "at": [0, -5, 0])", "too little flesh"},
        {R"("shape": "Ball", "at": [0, 5, 0])", "hangs in the air"},
        {R"("shape": "Box", "size": [30, 3, 30], "detail": 5)", "EMPTY!"},
    };
    for (const auto& [fields, reason] : cases) {
        // The copy in the capture gives the lambda a variable of its own, as not every compiler
        // lets a structured binding be captured by default.
        const auto bake = [&, fields = fields] { Food(fmt::format(R"({{"pieces": 10, {}}})", fields)); };
        EXPECT_THAT(bake, testing::ThrowsMessage<std::exception>(
                              testing::AllOf(testing::HasSubstr("assets/a.food.json"), testing::HasSubstr(reason))))
            << fields;
    }
    // The last malformed food would otherwise still be in the folder and be baked along with this
    // model.
    files.Remove(folder.path / "assets/a.food.json");
    EXPECT_THAT([&] { Model(R"({"use": "a"})"); }, FailsWith("use itself"));
}

}  // namespace

}  // namespace tests
