// Draws models, insects and levels into pictures, for whoever authors them. See docs/content.md.

#include <iostream>

#include "app/game.h"
#include "colony/world/baked/baked_ground.h"
#include "colony/world/baked/baked_level.h"
#include "drive/driver.h"
#include "engine/render/mesh_renderer.h"
#include "visual/insects/insect_renderer.h"

namespace {

using namespace colony;

// Parses a whole baked file into a value. `Baked` needs a static `Read` that takes a `ByteReader`,
// and the bytes sit in a local so that they outlast that reader.
template <class Baked>
Baked Load(Engine& game, const std::string& file) {
    const std::string bytes = game.assets.Read(file);
    ByteReader reader(bytes);
    return Baked::Read(reader);
}

// Adds the mesh as a new child of `parent`, at a position local to it. Callers that want to change
// the new node fetch it right afterwards as the parent's last child.
void Show(Node& parent, std::shared_ptr<Mesh> mesh, Vec3 position, const std::string& material) {
    Node& node = parent.CreateChild("mesh");
    node.SetLocalPosition(position);
    node.AddComponent<MeshRenderer>(std::move(mesh), parent.GetEngine().assets.Get<Material>(material));
}

/// On the ground that its folder is named after, with a trail of ants.
void ShowLevel(Node& root, const std::string& key, float eaten) {
    Engine& game = root.GetEngine();
    // The folder names the ground: `levels/garden/3` gives `garden`, and so
    // `grounds/garden.ground`.
    const std::string location = Path(key).parent_path().filename();
    const auto ground = Load<BakedGround>(game, "grounds/" + location + ".ground");
    const auto level = Load<BakedLevel>(game, key + ".level");
    root.Instantiate("objects/colony_camera");
    ground.Show(root);
    Show(root, game.assets.Get<Mesh>("models/nests/nest"), ground.home, "materials/lit");

    // Turns the eaten share into a count of pieces, then takes whole stages off it. With stages of
    // 10, 20 and 30 pieces, a share of 0.25 is 15 pieces: the first stage is gone, and 5 are
    // missing from the second. The loop stops at the last stage, so a share of 1 leaves `gone` at
    // 30 there and no loose piece is drawn.
    auto gone = static_cast<std::size_t>(eaten * level.PieceCount());
    auto stage = level.stages.begin();
    for (; gone >= stage->pieces.size() && stage + 1 != level.stages.end(); ++stage) gone -= stage->pieces.size();
    std::vector<BakedPiece> pieces = stage->pieces;
    // Orders a copy by depth, so the missing pieces are those with the lowest z.
    std::sort(pieces.begin(), pieces.end(), [](auto& a, auto& b) { return a.position.z < b.position.z; });
    for (std::size_t i = gone; i < pieces.size(); ++i)
        Show(root, pieces[i].mesh, ground.food + pieces[i].position, "materials/food");
    // The current stage's bed and shadow come before the loop below, which moves `stage` on. Later
    // stages are untouched, so one combined mesh each will do.
    Show(root, stage->bed, ground.food, "materials/food");
    Show(root, stage->shadow, ground.food, "materials/shadow");
    while (++stage != level.stages.end()) Show(root, stage->combined, ground.food, "materials/food");

    // Even ants walk out on the left and odd ones come back laden on the right. The sideways
    // scatter of 0.7 is less than the offset of 1.2, so the two files stay at least 1 apart.
    for (int i = 0; i < 6; ++i) {
        Node& ant = root.Instantiate("objects/insects/ant");
        const bool laden = i % 2 == 1;
        ant.SetPosition({(laden ? 1.2f : -1.2f) + game.random.Range(-0.7f, 0.7f), 0, ground.home.z + 3 + i * 0.95f});
        ant.SetRotation(Euler({0, (laden ? 180 : 0) + game.random.Range(-20.f, 20.f), 0}));
        ant.Get<Animator>().Play("Walk");
        if (!laden) continue;
        // Picks from all of the stage's pieces, the eaten ones included, so there is a load even
        // when none is left lying.
        const BakedPiece& load = game.random.Pick(pieces);
        // The load hangs on the root and not on the ant, so it takes the position of `collectRoot`
        // just once, after the ant has been placed and turned.
        Show(root, load.mesh, ant.Find("collectRoot")->Position(), "materials/food");
        root.Children().back()->SetLocalScale(load.CarryScale());
    }
    // Leaves the line open, as `main` ends it with the draw counts.
    std::cout << level.PieceCount() << " pieces in " << level.stages.size() << " stages, ";
}

/// The arena as the battle camera sees it, with the player's ants in rows at the near side and one of every enemy,
/// normal and boss, at the far side, all at `time` of `clip`.
void ShowArena(Node& root, const std::string& key, const std::string& clip, float time) {
    Engine& game = root.GetEngine();
    const auto ground = Load<BakedGround>(game, key + ".ground");
    root.Instantiate("objects/battle_camera");
    ground.Show(root);
    const auto place = [&](const std::string& unit, Vec3 position, float heading) {
        Node& insect = root.Instantiate("objects/insects/insect");
        auto& renderer = insect.Get<InsectRenderer>();
        renderer.mesh = game.assets.Get<Mesh>("models/insects/" + unit);
        const Vec3 size = renderer.mesh->CalculateBounds().Size();
        renderer.shadow = Vec2(size.x, size.z) * 0.75f;
        insect.SetPosition(position);
        insect.SetRotation(Euler({0, heading, 0}));
        insect.Get<Animator>().Play(clip.empty() ? "Stay" : clip, time);
    };
    // Rows of 6, 5 and 6 ants. The odd row is shifted by half a gap, which keeps it centred: x
    // runs from -4.25 to 4.25 in the full rows and from -3.4 to 3.4 in the short one.
    for (int row = 0; row < 3; ++row) {
        for (int i = 0; i < 6 - row % 2; ++i)
            place("ant", {(i - 2.5f + 0.5f * (row % 2)) * 1.7f, 0, 2.4f - row * 1.5f}, 0);
    }
    place("ant_boss", {0, 0, 4.4f}, 0);
    const char* enemies[] = {"tarantula", "black_widow", "cockroach", "bumblebee", "termite"};
    for (int i = 0; i < 5; ++i) {
        place(enemies[i], {(i - 2) * 3.2f, 0, 9.4f}, 180);
        place(std::string(enemies[i]) + "_boss", {(i - 2) * 3.2f, 0, 12.6f}, 180);
    }
}

/// From the front and above, filling the picture, and posed if it has joints.
void ShowModel(Node& root, const std::string& key, const std::string& clip, float time) {
    const auto mesh = root.GetEngine().assets.Get<Mesh>(key);
    const Bounds bounds = mesh->CalculateBounds();
    Node& stand = root.Instantiate("objects/model_stand");
    stand.SetPosition(bounds.Center());
    // Scales the stand by the diagonal of the bounds, so a mesh of 3 by 4 by 0 gives 5 and the
    // view grows with the model.
    stand.SetLocalScale(glm::length(bounds.Size()));
    Show(root, mesh, {}, mesh->uvs.empty() ? "materials/lit" : "materials/insect");
    root.Children().back()->Get<MeshRenderer>().custom =
        Vec4(static_cast<int>(InsectRenderer::MotionOf(clip)), time, 0, 0);
}

}  // namespace

int main(int argc, char** argv) {
    return desktop::RunMain("formicary-view", [&] {
        const auto options = desktop::ParseOptions(argc, argv, app::ProgramName, desktop::OptionSet::ScriptedPlay);
        if (!options) return 0;
        drive::Driver driver(*options, [](Engine& game) {
            app::RegisterComponents(game.components);
            game.scenes.OpenProject({});
        });
        driver.host.log.console.emplace();

        std::istringstream script(desktop::ReadGivenFile(options->script));
        for (std::string line; std::getline(script, line);) {
            // For a level, `fraction` is the share eaten and the clip is ignored; for an arena or
            // a model it is the time within the clip.
            std::string picture, key, clip;
            float fraction = 0;
            // Only a line without a key is skipped. A missing fraction counts as 0 and a missing
            // clip as empty, so a picture and a key are enough. A clip needs a number before it:
            // in `a.png models/x Walk` the third word fails as a number, and the clip stays empty.
            if (!(std::istringstream(line) >> picture >> key >> fraction >> clip) && key.empty()) continue;
            driver.Start();
            // Asked for again on each line, after the start, so that the meshes go into the
            // project that is open now.
            Node& root = driver.Game().scenes.Project().Root();
            std::cout << key << ": ";
            if (key.starts_with("levels/")) {
                ShowLevel(root, key, fraction);
            } else if (key.starts_with("grounds/")) {
                ShowArena(root, key, clip, fraction);
            } else {
                ShowModel(root, key, clip, fraction);
            }
            driver.Step();
            driver.Shot(picture);
            const DrawStats stats = driver.Game().graphics.Stats();
            std::cout << stats.triangles << " triangles in " << stats.drawCalls << " draws\n";
        }
        return 0;
    });
}
