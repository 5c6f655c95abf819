#include "support/screens_fixture.h"

namespace tests {
namespace {

using testing::Contains;
using testing::HasSubstr;

class FullDisk : public ScreensTest {
protected:
    std::map<Path, std::string> Files() {
        std::map<Path, std::string> found;
        for (const Path& file : driver.host.files.List(data.path)) {
            if (file.extension() != ".tmp") found[file] = driver.host.files.Read(data.path / file);
        }
        return found;
    }
    void TapFood() {
        driver.Tap("MainScreenWindowView/foodButton");
        driver.Expect("MainScreenWindowView/labels", "+" + Economy().TapFoodModel().FoodMultiplied().ToLine());
    }
};

// A full disk takes half of each write, then refuses the rest. The game plays on, says what it could not save, harms
// no file it had, and saves everything once there is room again.
TEST_F(FullDisk, TheGamePlaysOnHarmsNoFileAndSavesOnceThereIsRoom) {
    StartColony();
    driver.Wait(5);
    driver.Restart();
    driver.Until("MainScreenWindowView/foodButton");
    driver.Wait(3);
    const std::map<Path, std::string> before = Files();

    driver.host.files.beforeChange = [](std::string_view operation, const Path&) {
        if (operation != "Write" && operation != "Rename" && operation != "Remove") Fail("No space left on device");
    };
    TapFood();
    driver.Away(5);
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("was not saved")));
    TapFood();
    driver.Wait(10);
    const SuperNumber food = Held(ResourceType::food);
    EXPECT_GT(food, 0);
    driver.Away(5);
    TakeErrors();
    EXPECT_TRUE(Files() == before) << "a file has changed or gone";

    driver.host.files.beforeChange = nullptr;
    driver.Away(1);
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
    const SuperNumber saved = Held(ResourceType::food);
    EXPECT_GE(saved, food);
    driver.Kill();
    StartColony();
    EXPECT_EQ(Held(ResourceType::food), saved);
    EXPECT_EQ(driver.host.log.Count("set aside"), 0);
    driver.Until("MainScreenWindowView/foodButton");
    driver.Wait(3);
    TapFood();
}

// A disk with room for a save's records, but not for them and the copies that the start made for "BackUps" as well:
// the records land, and the copies wait for a save with room.
TEST_F(FullDisk, ANearlyFullDiskKeepsWhatThePlayerDidAheadOfTheBackups) {
    StartColony();
    driver.Wait(5);
    driver.Quit();
    drive::FaultyFiles::Room room{data.path, 0};
    std::uint64_t records = 0;
    for (const auto& [file, text] : Files()) {
        room.bytes += text.size();
        if (file.parent_path() == "Saves") records += text.size();
    }
    room.bytes += records / 2;
    driver.host.files.room = room;

    StartColony();
    driver.Until("MainScreenWindowView/foodButton");
    const SuperNumber atStart = Held(ResourceType::gem);
    Resources().AddResource(ResourceType::gem, 30);
    driver.Away(5);
    const SuperNumber gems = Held(ResourceType::gem);
    ASSERT_EQ(gems, atStart + 30);
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("was not saved")));
    driver.Kill();
    for (const Path& file : driver.host.files.List(data.path)) EXPECT_NE(file.extension(), ".tmp") << file;

    StartColony();
    EXPECT_EQ(Held(ResourceType::gem), gems);
    driver.host.files.room.reset();
    driver.Away(5);
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

}  // namespace
}  // namespace tests
