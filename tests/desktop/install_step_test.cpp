#include "process.h"
#include "support/fixtures.h"

namespace tests {
namespace {

using testing::HasSubstr;

/// Runs `apt_get_waiting COMMAND` of the project's commands, with COMMAND given to bash.
Process WaitingFor(const std::string& command) {
    return Process(
        {"bash", "-c", "source \"$0\"/scripts/common.sh && apt_get_waiting bash -c \"$1\"", SOURCE_FOLDER, command});
}

// Two of the project's commands started at once on a new machine both install; the later one must wait for the
// package manager's lock, which apt-get itself does not do for its package lists.
TEST(InstallStep, RunsAptGetAgainWhileAnotherInstallHoldsTheLockAndSaysSoOnce) {
    const TempFolder folder;
    const std::string tries = (folder.path / "tries").string();
    Process held(WaitingFor("n=$(cat " + tries + " 2>/dev/null || echo 0); echo $((n + 1)) > " + tries +
                            "; if ((n < 2)); then echo 'E: Could not get lock /var/lib/apt/lists/lock. It is held by"
                            " process 7 (apt-get)' >&2; exit 100; fi; echo installed"));
    EXPECT_EQ(held.Finish(), 0) << held.output;
    EXPECT_THAT(held.output, HasSubstr("installed"));
    const auto waits = held.output.find("Waiting for another install to finish");
    EXPECT_NE(waits, std::string::npos) << held.output;
    EXPECT_EQ(held.output.find("Waiting", waits + 1), std::string::npos) << held.output;

    Process failed(WaitingFor("echo 'E: Unable to locate package formicary-none' >&2; exit 100"));
    EXPECT_NE(failed.Finish(), 0);
    EXPECT_THAT(failed.output, HasSubstr("Unable to locate package"));
    EXPECT_EQ(failed.output.find("Waiting"), std::string::npos) << failed.output;
}

}  // namespace
}  // namespace tests
