#include "support/screens_fixture.h"

namespace tests {
namespace {

/// A save cut off, by a kill or a failing disk, before one step after another of it.
class LongCutSave : public ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        GiveAnts(4);
        StartColony();
        driver.Wait(2);
        driver.Quit();
        std::filesystem::copy(data.path, saved.path, std::filesystem::copy_options::recursive);
        leftAt = driver.host.clock.now;
    }
    /// From the save above, hours later: the welcome back is claimed, and the save that follows is cut off wherever
    /// `beforeChange` says. Gives the food that the claim left the player with.
    SuperNumber ClaimAndSave(std::function<void(std::string_view, const Path&)> beforeChange) {
        std::filesystem::remove_all(data.path);
        std::filesystem::copy(saved.path, data.path, std::filesystem::copy_options::recursive);
        driver.host.clock.now = leftAt.AddSeconds(3 * 3600);
        StartColony();
        ClaimIfOffered();
        const SuperNumber food = Held(ResourceType::food);
        driver.host.files.beforeChange = std::move(beforeChange);
        driver.Away(1);
        driver.host.files.beforeChange = nullptr;
        driver.Kill();
        return food;
    }
    bool ClaimIfOffered() {
        driver.Wait(1);
        if (!driver.Sees("WelcomeBackWindowView")) return false;
        TapWhenShown("WelcomeBackWindowView/plainButton");
        driver.UntilGone("WelcomeBackWindowView");
        return true;
    }

    TempFolder saved;
    DateTime leftAt;
};

// However the save after the claim is cut off, the next start holds the whole old save, which offers the time away
// again, or the whole new one, which has paid it: the player ends with the food of one claim.
TEST_F(LongCutSave, AKillOrAFailureAnywhereInTheSaveAfterAWelcomeBackClaimPaysTheTimeAwayOnce) {
    const SuperNumber before = [&] {
        StartColony();
        return Held(ResourceType::food);
    }();
    driver.Kill();
    // The cuts that matter: before each rename and each step of putting the list in place and taking it away.
    std::vector<int> cuts;
    int operations = 0;
    int records = 0;
    const SuperNumber paid = ClaimAndSave([&](std::string_view operation, const Path& path) {
        if (operation == "Rename" || path.filename().string().starts_with("saves.commit")) cuts.push_back(operations);
        ++operations;
        records += operation == "Rename" && path.extension() == ".sav";
    });
    fmt::print("{} operations, {} cuts, {} records\n", operations, cuts.size(), records);
    const double reward = (paid - before).ToDouble();
    ASSERT_GT(reward, 1000);
    ASSERT_GT(records, 3) << "the claim changes several records";

    int fromOld = 0;
    for (const bool killed : {true, false}) {
        for (const int faultAt : cuts) {
            SCOPED_TRACE(fmt::format("killed: {}, before operation {} of {}", killed, faultAt, operations));
            int done = 0;
            ClaimAndSave([&](std::string_view, const Path&) {
                if (done++ != faultAt) return;
                driver.host.files.frozen = killed;
                if (!killed) Fail("the disk failed");
            });
            driver.host.files.frozen = false;
            TakeErrors();

            StartColony();
            fromOld += ClaimIfOffered();
            EXPECT_NEAR(Held(ResourceType::food).ToDouble(), paid.ToDouble(), reward * 0.1);
            EXPECT_EQ(driver.host.log.Count("set aside"), 0);
            driver.Kill();
        }
    }
    // The cuts before the list of the save was in place leave the old one.
    EXPECT_GT(fromOld, 0);
    EXPECT_LT(fromOld, 2 * std::ssize(cuts));
}

}  // namespace
}  // namespace tests
