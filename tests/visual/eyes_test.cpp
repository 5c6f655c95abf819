/*
 * Steps the driver and reads the yaw of the left eye to check how the handler aims, limits and
 * blends it. BuildHead makes a new head on each call and points `eyes` at its handler, which the
 * tests then steer and read.
 */
#include "visual/eyes/eyes_movements.h"
#include "visual/near.h"

namespace tests {

namespace {

using namespace visual;

class Eyes : public EngineTest {
protected:
    // `more` goes in front of the other components, so it must end with a comma unless it is
    // empty.
    Node& BuildHead(const std::string& more = "") {
        Node& head = Build("{" + more + R"("EyesHandler": {"focusDistance": 50}, "BaseEyePostProcessor": {},
            "children": [{"name": "left", "position": [-2, 0, 0]}, {"name": "right", "position": [2, 0, 0]}]})");
        eyes = &head.Get<EyesHandler>();
        return head;
    }
    float LeftYaw() const { return ToEuler(eyes->Find("left")->Rotation()).y; }

    EyesHandler* eyes = nullptr;
};

TEST_F(Eyes, ConvergeAndStayInTheirCone) {
    BuildHead();
    // The left eye is at x -2 and aims one unit left of the focus: for (0, 0, 10) it turns atan(1
    // / 10) = 5.71 degrees. Yaw stops at 20 either way, and a focus straight behind the eye gives
    // 0.
    const std::pair<Vec3, float> cases[] = {
        {{0, 0, 10}, 5.71f}, {{50, 0, 86}, 20}, {{-50, 0, -50}, -20}, {{50, 0, 0}, 20}, {{-1, 0, -9}, 0}};
    for (const auto& [focus, yaw] : cases) {
        eyes->SetFocusTarget(focus);
        driver.Step();
        EXPECT_NEAR(LeftYaw(), yaw, 0.01f) << focus.x << ", " << focus.z;
    }
    // With no spread both eyes aim at the point itself.
    eyes->SetFocusTarget({0, 0, 10});
    // Now the angle is atan(2 / 10) = 11.31.
    eyes->SetFocusScale(0);
    driver.Step();
    EXPECT_NEAR(LeftYaw(), 11.31f, 0.01f);
}

TEST_F(Eyes, AMovementBlendsInAgainAfterAStop) {
    Node& head = BuildHead(R"("EyesStraightMovement": {}, "EyesMovementTest": {"target": [9, 0, 50]},)");
    auto& trial = head.Get<EyesMovementTest>();
    trial.StartMovement();
    driver.Wait(1);
    EXPECT_THAT(eyes->FocusPos(), IsNear(Vec3(9, 0, 50)));
    trial.StopMovement();
    driver.Wait(1);
    EXPECT_FALSE(head.Get<BaseEyesMovement>().IsMoving());

    const float resting = LeftYaw();
    eyes->SetFocusTarget({-50, 0, 50});
    driver.Step();
    // A stopped movement holds the pose, even with a new target.
    EXPECT_NEAR(LeftYaw(), resting, 0.01f);
    trial.StartMovement();
    driver.Step();
    EXPECT_NEAR(LeftYaw(), resting, 2);
}

TEST_F(Eyes, LookAroundAtRandomEvenWithNoTimeToIdle) {
    for (const char* fields : {R"({"chanceForChange": 1})", R"({"idleDuration": 0, "chanceForChange": 0.1})"}) {
        BuildHead(fmt::format(R"("EyesRandomMovement": {},)", fields)).Get<BaseEyesMovement>().StartMovement();
        std::set<float> seen;
        for (int i = 0; i < 20; ++i) {
            driver.Wait(1);
            // Buckets of five degrees: 20 either way holds nine of them, and at least four must
            // turn up.
            seen.insert(std::round(LeftYaw() / 5));
            EXPECT_LE(std::abs(LeftYaw()), 20.01f);
        }
        EXPECT_GE(seen.size(), 4) << fields;
    }
}

}  // namespace

}  // namespace tests
