/*
 * Bakes small source trees in a temporary folder and checks what is baked again. Put writes a
 * source, and Bake runs the recipes with a ledger kept between runs and returns how many outputs
 * were made. Repeated calls within a test therefore depend on the ones before.
 */
#include "bake/bakery.h"
#include "support/fixtures.h"

namespace tests {
namespace {

class BakeTest : public testing::Test {
protected:
    void Put(const Path& file, std::string_view text) {
        files.CreateFolders((folder.path / file).parent_path());
        files.Write(folder.path / file, text);
    }
    int Bake(const std::vector<bake::Recipe>& recipes = bake::AllRecipes()) {
        return bake::BakeAll({folder.path, folder.path / "out"}, folder.path / "ledger.json", files, recipes);
    }

    TempFolder folder;
    desktop::DiskFiles files{false};
};

TEST_F(BakeTest, OnlyWhatChangedIsBakedAgainAndOrphansGo) {
    // Reads a second file besides its source, so each output depends on both.
    const auto join = [](bake::Job& job) { job.Write(job.key + ".out", job.Read(job.source) + job.Read("x.shared")); };
    const std::vector<bake::Recipe> recipes{{".in", {"code"}, join}, {".shared"}};
    for (const char* file : {"assets/a.in", "assets/b.in", "assets/x.shared", "code/recipe.cpp"}) Put(file, "1");
    EXPECT_EQ(Bake(recipes), 2);
    EXPECT_EQ(Bake(recipes), 0);
    // A source concerns its own output; the shared file and the recipe's code concern both.
    for (const auto& [file, baked] : {std::pair("assets/a.in", 1), {"assets/x.shared", 2}, {"code/recipe.cpp", 2}}) {
        Put(file, "2");
        EXPECT_EQ(Bake(recipes), baked) << file;
    }
    files.Remove(folder.path / "out/b.out");
    files.Remove(folder.path / "assets/a.in");
    // Only b.out is made again, from "1" and the shared "2". a.out goes because its source is
    // gone.
    EXPECT_EQ(Bake(recipes), 1);
    EXPECT_THAT(files.List(folder.path / "out"), testing::ElementsAre("b.out"));
    EXPECT_EQ(files.Read(folder.path / "out/b.out"), "12");
}

TEST_F(BakeTest, ABadSourceFailsByNameUntilItIsGone) {
    for (const std::string file : {"assets/bad.json", "assets/bad.svg", "assets/bad.unknown"}) {
        Put(file, "{<");
        EXPECT_THAT([&] { Bake(); }, FailsWith(file));
        // The second try must fail as well: a failure may not be recorded as done.
        EXPECT_THAT([&] { Bake(); }, FailsWith(file));
        files.Remove(folder.path / file);
        EXPECT_NO_THROW(Bake());
    }
}

}  // namespace
}  // namespace tests
