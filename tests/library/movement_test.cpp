/*
 * Drives the movement example with posted touch events, then tests the movement model directly on
 * a body of its own. Events pass through the game's input to a player input, and a Recorder
 * subscribed to it notes the holds, drags and finishes that come out. The mouse input is built by
 * hand, so it must also be ticked by hand after each step. The model tests need no driver: they
 * call Update themselves with chosen time steps, so speeds and distances can be checked as exact
 * numbers.
 */
#include "engine/assets/archive.h"
#include "engine/engine.h"
#include "engine/physics/kinematic_body.h"
#include "examples/movement/player_movement_example.h"
#include "support/fixtures.h"

namespace tests {

namespace {

using namespace library::input;

/// Notes what the input raises.
struct Recorder : IInputListener {
    void OnInputHold(Vec2 position) override { holds.push_back(position); }
    void OnInputDrag(Vec2 inputPos, Vec2 offset) override { drags.push_back({inputPos, offset}); }
    void OnInputFinished() override { ++finished; }

    std::vector<Vec2> holds;
    std::vector<std::pair<Vec2, Vec2>> drags;
    int finished = 0;
};

class MovementExampleTest : public DrivenTest {
protected:
    MovementExampleTest() : DrivenTest(examples::ComposeMovementExample) {
        driver.Start();
        driver.Until("PlayerMovementExample");
    }

    // Posts one event and steps once, so that consecutive calls fall into separate frames and a
    // drag's offset covers a single frame.
    void Touch(InputEvent::Type type, Vec2 position, int finger = 1) {
        Game().input.Post({type, position, finger});
        driver.Step();
    }
    Node& Ant() { return driver.Visible("PlayerMovementExample"); }
};

TEST_F(MovementExampleTest, TheMainFingerDragsAndHoldsAndEveryLiftedFingerEndsATouch) {
    using Type = InputEvent::Type;
    Recorder recorder;
    IPlayerInput& input = driver.Resolve<IPlayerInput>();
    input.Subscribe(static_cast<IInputListener&>(recorder));
    const Vec2 screen(Game().screen.size);

    Touch(Type::Press, {0, 100});
    Touch(Type::Move, {screen.x * 0.01f, 100});  // Exactly the threshold is no drag.
    EXPECT_TRUE(recorder.drags.empty());
    // From 0.01 to 1.01 of the width is exactly one width. Measured from the press at 0 it would
    // be 1.01 and fail the tolerance, so a move too small to drag still shifts the point that the
    // next offset starts from.
    Touch(Type::Move, {screen.x * 1.01f, 100});
    ASSERT_EQ(recorder.drags.size(), 1U);
    EXPECT_NEAR(recorder.drags[0].second.x, 1, 1e-4);  // A whole screen's width in a frame.
    EXPECT_EQ(recorder.drags[0].first, Vec2(screen.x * 1.01f, 100));

    // 0.15 s is short of the 0.2 s of stillness; the next wait brings it to 0.35 s, which leaves
    // about 0.15 s of frames to raise the five holds.
    driver.Wait(0.15);
    EXPECT_TRUE(recorder.holds.empty());
    driver.Wait(0.2);
    EXPECT_GE(recorder.holds.size(), 5U);  // Every frame once the finger has been still for 0.2 s.

    // Finger 2 never leads, yet lifting it raises a finish while finger 1 is still down.
    Touch(Type::Press, {300, 300}, 2);
    Touch(Type::Release, {300, 300}, 2);
    EXPECT_EQ(recorder.finished, 1);
    Touch(Type::Move, {200, 200});
    EXPECT_EQ(recorder.drags.size(), 2U);  // The first finger still leads.

    // Cancelling the leading finger raises no finish, but it gives up the lead, so finger 3 can
    // drag next.
    Touch(Type::Cancel, {200, 200});
    EXPECT_EQ(recorder.finished, 1);
    Touch(Type::Press, {300, 300}, 3);
    Touch(Type::Move, {300, 500}, 3);
    ASSERT_EQ(recorder.drags.size(), 3U);
    EXPECT_GT(recorder.drags[2].second.y, 0);

    input.Unsubscribe(static_cast<IInputListener&>(recorder));
    Touch(Type::Release, {300, 500}, 3);
    EXPECT_EQ(recorder.finished, 1);
}

TEST_F(MovementExampleTest, ADragSteersTheAntAndItStrollsOnWhenTheFingerLifts) {
    const Vec3 start = Ant().Position();
    driver.Wait(0.5);
    EXPECT_GT(Ant().Position().z, start.z);  // Before any drag the input is straight ahead.
    driver.Drag("PlayerMovementExample", {300, 0});
    EXPECT_GT(Ant().Forward().x, 0.5f);
    driver.Wait(1);
    EXPECT_GT(Ant().Position().x, start.x + 1);
    driver.Wait(2);
    EXPECT_GT(Ant().Forward().z, 0.9f);  // The constant force of the settings leads north.
    driver.Shot(data.path / "moved.png");
}

TEST_F(MovementExampleTest, TheMouseVariantHoldsEvenWhileItCreepsBelowTheThreshold) {
    using Type = InputEvent::Type;
    EditorPlayerInput mouse;
    mouse.Construct(driver.Resolve<PlayerInputSettings>(), Game().screen, Game().time, Game().input, Game().log);
    Recorder recorder;
    mouse.Subscribe(static_cast<IInputListener&>(recorder));
    // The mouse input is ticked after the step, once the posted event has gone through the game's
    // input.
    const auto frame = [&](Type type, Vec2 position) {
        Game().input.Post({type, position, 0});
        driver.Step();
        mouse.Tick();
    };
    // A fifth of the drag threshold of 0.01. Twenty such moves cover 0.04 of the width, four
    // thresholds in all, and still make no drag, because each frame is judged by itself.
    const float step = Game().screen.size.x * 0.002f;
    frame(Type::Press, {100, 100});
    frame(Type::Move, {100 + Game().screen.size.x * 0.1f, 100});
    ASSERT_EQ(recorder.drags.size(), 1U);
    EXPECT_NEAR(recorder.drags[0].second.x, 0.1f, 1e-4);
    for (int i = 1; i <= 20; ++i) frame(Type::Move, {100 + Game().screen.size.x * 0.1f + step * i, 100});
    EXPECT_EQ(recorder.drags.size(), 1U);
    EXPECT_FALSE(recorder.holds.empty());
    frame(Type::Release, {0, 0});
    EXPECT_EQ(recorder.finished, 1);
}

/// A model on a body of its own, with settings given as text.
class MovementModelTest : public EngineTest {
protected:
    // The settings are read before the model is constructed with them, and the body exists before
    // Init receives it.
    EightMovementModel& Build(std::string_view settingsText) {
        ReadJson(settingsText, settings);
        body = &Root().CreateChild("body").AddComponent<KinematicBody>();
        model.Construct(input, settings);
        model.Init(*body);
        return model;
    }

    // The input and settings are declared ahead of the model built from them, so they are
    // destroyed after it.
    TouchPushPlayerInput input;
    MovementSettings settings;
    KinematicBody* body = nullptr;
    EightMovementModel model;
};

TEST_F(MovementModelTest, TheInputsStrengthCountsOnceAnUpdate) {
    Build(R"({"maxSpeed": 100, "drag": 1, "speedDamping": [[0, 1], [10, 1]], "rotationSpeed": 100,
              "inputSensitivity": 10})");
    model.Update(0.02f);
    EXPECT_EQ(model.Heading(), Vec3(0, 0, 1));  // A turn of 1 or more takes the input's direction at once.
    EXPECT_FLOAT_EQ(model.Speed(), 1);
    // Half a second adds the same 1 to the speed as 0.02 s did, while the distance does follow
    // time: 1 * 0.02 + 2 * 0.5 = 1.02.
    model.Update(0.5f);
    EXPECT_FLOAT_EQ(model.Speed(), 2);
    EXPECT_NEAR(body->Position().z, 0.02f + 1, 1e-5);

    model.OnInputDrag({0, 0}, {0, 0.1f});  // Up the screen is forward on the ground.
    EXPECT_EQ(model.InputValue(), Vec3(0, 0, 1));
    // 0.3 times the sensitivity of 10 is a strength of 3, and 2 + 3 = 5. The upward drag before it
    // adds nothing, as no update ran between the two and the later drag replaces it.
    model.OnInputDrag({0, 0}, {0.3f, 0});
    model.Update(0.02f);
    EXPECT_EQ(model.Heading(), Vec3(1, 0, 0));
    EXPECT_FLOAT_EQ(model.Speed(), 5);
    EXPECT_EQ(body->Position().y, 0);
    EXPECT_NEAR(body->GetNode().Forward().x, 1, 1e-5);
}

TEST_F(MovementModelTest, WithNoConstantForceTheSpeedDecaysOnceTheFingerLifts) {
    // A rotation speed of 0.5 over 0.1 s is only 0.05 of a turn, and the zero constant force
    // leaves nothing to push the body once the input ends.
    Build(R"({"maxSpeed": 10, "drag": 0.5, "speedDamping": [[0, 1], [10, 1]], "rotationSpeed": 0.5,
              "constantForce": [0, 0, 0]})");
    model.Update(0.1f);
    const Vec3 turned = model.Heading();
    EXPECT_NEAR(turned.z, 1, 1e-5);  // From no heading, a partial turn still points the input's way.
    model.OnInputFinished();
    std::vector<float> speeds;
    for (int i = 0; i < 4; ++i) {
        model.Update(0.1f);
        speeds.push_back(model.Speed());
    }
    for (std::size_t i = 1; i < speeds.size(); ++i) EXPECT_FLOAT_EQ(speeds[i], speeds[i - 1] * 0.5f);
}

}  // namespace

}  // namespace tests
