/*
 * Drives the calibration scene with posted key and pointer events and checks the unit it brings
 * up. A full press of Space brings a unit, a held pointer moves the marker and the unit walks
 * after it.
 */
#include "battle/entities/playable_entity.h"
#include "battle/entities/playable_movement_calibration.h"
#include "examples/calibration/calibration_example.h"
#include "support/fixtures.h"

namespace tests {
namespace {

using namespace battle;

class MovementCalibration : public DrivenTest {
protected:
    MovementCalibration() : DrivenTest(examples::ComposeCalibrationExample) {
        driver.Start();
        driver.Wait(0.5);  // The ground is built.
    }
    PlayableMovementCalibration& Tool() {
        return *Game().scenes.Active()->Root().Find<PlayableMovementCalibration>("calibration");
    }
    // Steps after each event, so key down and key up arrive in separate steps.
    void Key(InputEvent::Type type) {
        Game().input.Post({.type = type, .key = "Space"});
        driver.Step();
    }
};

TEST_F(MovementCalibration, SpaceBringsAUnitThatWalksToWhereThePointerHolds) {
    Key(InputEvent::Type::KeyDown);
    Key(InputEvent::Type::KeyUp);
    PlayableEntity* first = Tool().Entity();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Key(), "tarantula-normal");

    // On a screen 1000 wide this is x = 800, 300 right of the middle. The press is held for three
    // seconds to give the unit time to walk.
    const Vec2 screen(Game().screen.size);
    Game().input.Post({InputEvent::Type::Press, screen * Vec2(0.8f, 0.5f), 0});
    driver.Wait(3);
    Game().input.Post({InputEvent::Type::Release, screen * Vec2(0.8f, 0.5f), 0});
    driver.Step();
    const Vec3 marker = Tool().GetNode().Topmost().Find("point")->Position();
    // Without this check, a marker and a unit that both stayed in the middle would pass the
    // distance check below.
    EXPECT_GT(marker.x, 2) << "the marker went to the right of the middle";
    EXPECT_LT(glm::distance(first->WorldPosition(), marker), 1.5f);

    Key(InputEvent::Type::KeyDown);
    Key(InputEvent::Type::KeyUp);
    EXPECT_NE(Tool().Entity(), nullptr);
    EXPECT_EQ(std::ssize(Tool().GetNode().GetAllInChildren<PlayableEntity>()), 1) << "the new unit replaces the old";
}

}  // namespace
}  // namespace tests
