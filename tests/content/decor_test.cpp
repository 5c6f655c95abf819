/*
 * Drives small decorative objects with posted key events and reads back animator states,
 * positions, child counts and shader globals. The fixture steps a frame after each event, so a
 * press and its release are handled in separate frames.
 */
#include "colony/world/decor/look_at.h"
#include "engine/animation/animator.h"
#include "support/fixtures.h"

namespace tests {

namespace {

class Decor : public EngineTest {
protected:
    void Key(const std::string& key, bool down) {
        Game().input.Post({.type = down ? InputEvent::Type::KeyDown : InputEvent::Type::KeyUp, .key = key});
        driver.Step();
    }
    void Strike(const std::string& key) {
        Key(key, true);
        Key(key, false);
    }
};

TEST_F(Decor, TheMantisTurnsAndEatsAndThenIdlesAgain) {
    auto& mantis = Root().Instantiate<Animator>("objects/insects/mantis");
    Strike("A");
    EXPECT_EQ(mantis.CurrentState(), "WalkLeft");
    driver.Wait(0.2);
    EXPECT_EQ(mantis.CurrentState(), "idle");
    Strike("F");
    EXPECT_EQ(mantis.CurrentState(), "Attack");
    // No key is pressed here: the attack passes into eating by itself.
    driver.Wait(0.6);
    EXPECT_EQ(mantis.CurrentState(), "Eat");
    Strike("S");
    EXPECT_EQ(mantis.CurrentState(), "idle");
    Strike("Keypad 0");
    EXPECT_EQ(mantis.CurrentState(), "Death");
}

TEST_F(Decor, TheCameraTrailsTheLadybugUnlessItIsHeld) {
    Node& scene = Build(R"({"children": [
        {"name": "bug", "use": "objects/insects/ladybug", "Ladybug": {"MainCamera": "eye"}},
        {"name": "eye", "position": [0, 0, -70], "CameraFollow": {"target": "bug", "offset": [0, 0, -10]}},
        {"name": "sign", "position": [5, 0, 0], "LookAt": {"target": "bug"}}]})");
    Node& eye = *scene.Find("eye");
    driver.Step();
    // The camera's goal is the bug's z of 0 plus the offset, -10. One step takes it from -70 to
    // -69, so it trails instead of jumping.
    EXPECT_NEAR(eye.Position().z, -69, 0.01f);
    EXPECT_NEAR(scene.Find("sign")->Forward().x, -1, 0.001f);

    // While this key is down the camera must not move at all, hence the exact comparison below,
    // yet the bug still answers to W.
    Key("Right Ctrl", true);
    const float held = eye.Position().z;
    Key("W", true);
    EXPECT_EQ(scene.Find<Animator>("bug")->CurrentState(), "Walk");
    Key("W", false);
    EXPECT_EQ(scene.Find<Animator>("bug")->CurrentState(), "idle");
    EXPECT_EQ(eye.Position().z, held);
    Key("Right Ctrl", false);
    driver.Step();
    EXPECT_GT(eye.Position().z, held);
}

TEST_F(Decor, PopcornStopsOnePastItsLimit) {
    Node& spawner = Build(R"({"PopCornSpawner": {"limit": 3}})");
    for (int i = 0; i < 6; ++i) Strike("Space");
    // With a limit of 3 the fourth strike still spawns and the last two do not.
    EXPECT_EQ(spawner.Children().size(), 4u);
}

TEST_F(Decor, TheBeachSetsTheWatersValues) {
    Root().Instantiate("objects/scenery/beach");
    driver.Step();
    // The beach writes to the shared shader globals, so they are read there and not from a
    // material.
    EXPECT_GT(Game().graphics.globals.GetFloat("_WavesSpeed"), 0);
    EXPECT_TRUE(Game().graphics.globals.textures.contains("_WaterNoiseTex"));
}

}  // namespace

}  // namespace tests
