/*
 * Renders a 64 by 64 view of a wall and compares single pixels, or counts of changed ones, with
 * what fog, grading, highlights, vignette and vertex sway should give. The fixture builds the
 * common scene; each test then changes components step by step, so a check depends on the state
 * that earlier steps left.
 */
#include "engine/render/texture.h"
#include "support/fixtures.h"
#include "visual/drivers/light_settings.h"
#include "visual/drivers/vertex_animation_shifter.h"
#include "visual/drivers/vignette_renderer.h"

namespace tests {

namespace {

using namespace visual;

/// A square view of a grey wall ten units away, which is lit so that it shows its own colour.
class Drivers : public EngineTest {
protected:
    Drivers() {
        Game().Resize({64, 64});
        // No direct light and a white sky and ground leave just the tint, so an untouched pixel
        // reads 128.
        Build(R"({"Light": {"color": "#000000", "sky": "#FFFFFF", "ground": "#FFFFFF"}})");
        wall = &Build(R"({"position": [0, 0, 10], "rotation": [-90, 0, 0], "scale": 7.3,
                          "MeshRenderer": {"mesh": "plane", "tint": "#808080"}})");
        camera = &Build(R"({"Camera": {"clear": "Skybox"}})");
    }

    // Row 63 is the top of the picture. Each channel may be off by up to 6.
    void ExpectPixel(Int2 at, Int3 color) {
        const Bitmap::Pixel pixel = driver.Screenshot().At(at.x, at.y);
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(pixel[i], color[i], 6) << "channel " << i;
    }

    Node* wall;
    Node* camera;
};

TEST_F(Drivers, FogThickensWithDistanceInTwoColoursAndTheLastEnabledHolds) {
    Node& first = Build(R"({"LightSettings": {"screenSpaceFog": true, "fogStart": 5, "fogLength": 10,
                                              "fogTopColor": "#FF0000", "fogBottomColor": "#0000FF"}})");
    // The wall is ten units away, so the fog is at (10 - 5) / 10 = 0.5: halfway from 128 to red
    // gives 191, 64, 64.
    ExpectPixel({32, 63}, {191, 64, 64});
    ExpectPixel({32, 0}, {64, 64, 191});

    // Its default values show no fog, and being enabled later it wins; hiding it hands control
    // back to the first.
    Node& second = Build(R"({"LightSettings": {}})");
    ExpectPixel({32, 63}, Int3(128));
    second.SetActive(false);
    first.Get<LightSettings>().SetFogValues(0, 1);
    ExpectPixel({32, 63}, {255, 0, 0});
    first.SetActive(false);
    ExpectPixel({32, 63}, Int3(128));
}

TEST_F(Drivers, TheGradeLooksUpEachChannel) {
    Bitmap rotating({16, 4});
    for (int y = 0; y < 4; ++y) {
        // Red picks the column within a tile, green the row and blue the tile. The stored colour
        // is green, blue, red, so 20 70 D0 comes out as 70 D0 20.
        for (int x = 0; x < 16; ++x) rotating.At(x, y) = Color::From(Vec4(y, x / 4, x % 4, 3) / 3.f).ToBytes();
    }
    wall->Get<MeshRenderer>().tint = *ParseColor("#2070D0");
    auto& settings = Build(R"({"LightSettings": {"lut": "grades/sunny"}})").Get<LightSettings>();
    ExpectPixel({32, 32}, {26, 112, 214});

    settings.lut = std::make_shared<Texture>(rotating);
    settings.lutColors = 4;
    ExpectPixel({32, 32}, {0x70, 0xD0, 0x20});
    // Half strength is the mean of both colours: in hex, (20 + 70) / 2 = 48 for red.
    settings.lutIntensity = 0.5f;
    ExpectPixel({32, 32}, {0x48, 0xA0, 0x78});
    settings.lut = nullptr;
    ExpectPixel({32, 32}, {0x20, 0x70, 0xD0});
}

TEST_F(Drivers, HighlightsFollowTheCustomDirectionAndTheSkyIsBehindAll) {
    auto glossy = std::make_shared<Material>();
    glossy->Set("_Gloss", 1.f);
    wall->Get<MeshRenderer>().materials = {glossy};
    wall->Get<MeshRenderer>().tint = Color::Black();
    wall->SetLocalScale(0.5f);
    // Shines from behind the wall toward the camera, so its own direction gives no highlight. The
    // black tint makes sure that whatever shows is the highlight.
    Build(R"({"rotation": [0, 150, 0], "Light": {"color": "#FFFFFF"}})");
    auto& settings = Build(R"({"LightSettings": {"skybox": "materials/sky"}})").Get<LightSettings>();
    ExpectPixel({32, 32}, Int3(0));
    settings.useCustomSpecDir = true;
    ExpectPixel({32, 32}, Int3(255));

    camera->SetLocalRotation(Euler({-90, 0, 0}));
    ExpectPixel({32, 32}, {0x45, 0xB5, 0xF2});
}

TEST_F(Drivers, TheVignetteShadesTheEdgesOfItsOwnCameraOnly) {
    Node& own = Build(R"({"position": [0, 0, 2], "Camera": {"depth": 1},
                          "VignetteRenderer": {"tint": "#FF0000", "width": 0.5}})");
    // The values fit a squared falloff: the pixel's centre is 0.5 / 32 = 0.016 from the edge, or
    // 0.031 of the width 0.5, and (1 - 0.031) squared = 0.94 of the way from 128 to red is 247.
    ExpectPixel({0, 32}, {247, 8, 8});
    ExpectPixel({32, 63}, {247, 8, 8});
    ExpectPixel({16, 32}, Int3(128));

    auto& vignette = own.Get<VignetteRenderer>();
    // The value works as opacity: 0 switches the child node off, 0.5 halves the shade.
    vignette.SetTransparency(0);
    EXPECT_FALSE(own.Find("Vignette")->IsActiveSelf());
    vignette.SetTransparency(0.5f);
    ExpectPixel({0, 32}, {188, 68, 68});
    vignette.SetWidth(1);
    ExpectPixel({16, 32}, {143, 113, 113});
    own.Get<Camera>().SetEnabled(false);
    ExpectPixel({0, 32}, Int3(128));
}

TEST_F(Drivers, TheShifterMovesItsOwnCopyOfAnAnimatedMeshOutOfStep) {
    auto& renderer = wall->Get<MeshRenderer>();
    const auto still = renderer.mesh;
    auto& shifter = wall->AddComponent<VertexAnimationShifter>();
    EXPECT_EQ(renderer.mesh, still);
    EXPECT_NE(shifter.Offset(), wall->AddComponent<VertexAnimationShifter>().Offset());

    const auto animated = renderer.mesh = std::make_shared<Mesh>(*still);
    animated->uvs.resize(4);
    animated->uvs[3].assign(animated->vertices.size(), {1, 0, 0, 9});
    renderer.materials = {std::make_shared<Material>()};
    renderer.materials[0]->SetKeyword("SWAY", true);
    renderer.materials[0]->Set("_Sway", Vec3(3, 0, 0));
    ExpectPixel({8, 32}, Int3(128));
    // The offset goes into z of the fourth uv set of a copy; the 9 in w shows that the rest is
    // kept.
    shifter.SetOffset(7);
    ExpectPixel({8, 32}, Int3(0));
    EXPECT_EQ(renderer.mesh->uvs[3][0], Vec4(1, 0, 7, 9));
    EXPECT_EQ(animated->uvs[3][0].z, 0);
}

TEST_F(Drivers, SwayGoesOnSmoothlyWhereTheShadersClockWraps) {
    auto& renderer = wall->Get<MeshRenderer>();
    renderer.mesh = std::make_shared<Mesh>(*renderer.mesh);
    renderer.mesh->uvs.resize(4);
    // A speed in radians a second that is no whole number of turns in any round period.
    renderer.mesh->uvs[3].assign(renderer.mesh->vertices.size(), {1, 1.3f, 0, 0});
    renderer.materials = {std::make_shared<Material>()};
    renderer.materials[0]->SetKeyword("SWAY", true);
    renderer.materials[0]->Set("_Sway", Vec3(3, 0, 0));
    const auto changed = [&](double from, double to) {
        Game().time.now = from;
        const Bitmap before = driver.Screenshot();
        Game().time.now = to;
        const Bitmap after = driver.Screenshot();
        int count = 0;
        for (std::size_t i = 0; i < after.pixels.size(); ++i) count += before.pixels[i] != after.pixels[i];
        return count;
    };
    const int moving = changed(600, 600.1);
    ASSERT_GT(moving, 0) << "the wall sways";
    // The shaders' clock is wrapped, for a float that counts hours has no precision left for a frame.
    for (const double hours : {1.0, 2.0, 24.0}) {
        // A jump of the phase at the wrap would change more pixels than a tenth of a second of
        // sway; twice the count allows for the sway's changing speed.
        EXPECT_LE(changed(hours * 3600 - 0.05, hours * 3600 + 0.05), 2 * moving) << "at " << hours << " hours";
    }
}

}  // namespace

}  // namespace tests
