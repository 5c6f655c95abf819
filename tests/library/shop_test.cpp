#include "examples/shop/example_shop.h"
#include "support/fixtures.h"

namespace tests {

namespace {

class ShopExampleTest : public DrivenTest {
protected:
    ShopExampleTest() : DrivenTest(examples::ComposeShopExample) {}
};

TEST_F(ShopExampleTest, Smoke) {
    driver.Start();
    driver.Until("ExampleShopScreen/unlockButton");
    driver.Wait(0.5);
    driver.Shot("/tmp/s_main.png");
    Play("tree");
}

}  // namespace

}  // namespace tests
