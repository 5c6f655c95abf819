#include <fcntl.h>
#include <unistd.h>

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

// apt-get says so in the user's language, which a desktop's LANGUAGE chooses: the wait must know the lock in any of
// them. The lock here is that of a folder of lists of the test's own, held as another apt-get holds it.
TEST(InstallStep, WaitsForTheLockWhateverLanguageTheDesktopSpeaks) {
    if (!std::filesystem::exists("/usr/bin/apt-get")) GTEST_SKIP() << "no apt-get";
    const TempFolder folder;
    const Path lists = folder.path / "lists";
    std::filesystem::create_directories(lists / "partial");
    const int lock = open((lists / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0640);
    ASSERT_GE(lock, 0);
    struct flock whole = {};
    whole.l_type = F_WRLCK;
    ASSERT_EQ(fcntl(lock, F_SETLK, &whole), 0);
    const std::string tries = (folder.path / "tries").string();
    Process held({"bash", "-c",
                  "export LANGUAGE=de:fr:es; source \"$0\"/scripts/common.sh && apt_get_waiting bash -c \"$1\"",
                  SOURCE_FOLDER,
                  "n=$(cat " + tries + " 2>/dev/null || echo 0); echo $((n + 1)) > " + tries +
                      "; if ((n < 1)); then exec apt-get -o Dir::State::Lists=" + lists.string() +
                      " update -qq; fi; echo installed"});
    EXPECT_EQ(held.Finish(), 0) << held.output;
    EXPECT_THAT(held.output, HasSubstr("Waiting for another install to finish"));
    close(lock);
}

}  // namespace
}  // namespace tests
