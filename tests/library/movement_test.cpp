#include "examples/movement/player_movement_example.h"
#include "support/fixtures.h"

namespace tests {

namespace {

class MovementExampleTest : public DrivenTest {
protected:
    MovementExampleTest() : DrivenTest(examples::ComposeMovementExample) {}
};

TEST_F(MovementExampleTest, Smoke) {
    driver.Start();
    driver.Until("PlayerMovementExample");
    driver.Shot("/tmp/m_start.png");
    driver.Drag("PlayerMovementExample", {250, 0});
    driver.Wait(1);
    driver.Shot("/tmp/m_moved.png");
}

}  // namespace

}  // namespace tests
