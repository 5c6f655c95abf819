#include <csignal>
#include <random>

#include <unistd.h>

#include "engine/assets/sha256.h"
#include "process.h"

namespace tests {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::Not;

/// What the files traced by formicary-drive may hold when it dies: the bytes of the last rename onto each, or of a
/// write to its temporary file since then, whose rename may have been done but not yet reported; or nothing, once its
/// removal has begun.
class TracedFiles {
public:
    void Follow(const std::string& output) {
        // A line that the kill cut off is no report.
        std::istringstream lines(output.substr(0, output.rfind('\n') + 1));
        for (std::string line; std::getline(lines, line);) {
            const std::vector<std::string> words = Split(line, ' ');
            if (words.size() == 2 && words[0] == "removing") removing.insert(words[1]);
            if (words.size() != 3) continue;
            if (words[0] == "wrote") written[words[1]] = words[2];
            if (words[0] == "renamed" && written.contains(words[1])) {
                renamed[words[2]] = written[words[1]];
                written.erase(words[1]);
                removing.erase(words[2]);
            }
        }
    }
    /// A killed process may have done one rename more than it reported, and a write to the same temporary file later
    /// would hide that. So what the disk shows of it is taken as reported. Gives how many were taken: at most one.
    int TakeUnreportedRename(const desktop::DiskFiles& files) {
        int taken = 0;
        for (auto pending = written.begin(); pending != written.end();) {
            const std::string file = pending->first.substr(0, pending->first.size() - std::string_view(".tmp").size());
            const bool done = pending->first.ends_with(".tmp") && renamed.contains(file) &&
                              renamed[file] != pending->second && files.Exists(file) &&
                              Sha256(files.Read(file)) == pending->second;
            if (!done) {
                ++pending;
                continue;
            }
            renamed[file] = pending->second;
            pending = written.erase(pending);
            ++taken;
        }
        return taken;
    }
    /// Empty when every traced file holds what it may.
    std::string CheckDisk(const desktop::DiskFiles& files) const {
        std::string wrong;
        for (const auto& [file, hash] : renamed) {
            const std::string held = files.Exists(file) ? Sha256(files.Read(file)) : "nothing";
            if (held == "nothing" && removing.contains(file)) continue;
            const auto pending = written.find(file + ".tmp");
            if (held != hash && (pending == written.end() || held != pending->second)) wrong += file + " ";
        }
        return wrong;
    }
    std::size_t Count() const { return renamed.size(); }

private:
    std::map<std::string, std::string> written;
    std::map<std::string, std::string> renamed;
    std::set<std::string> removing;
};

/// formicary-drive on a real data folder, which it traces.
class RealDisk : public testing::Test {
protected:
    /// As `user`, if that is not empty and this process may change users.
    Process Drive(const std::string& script, const std::string& user = {}) const {
        const Path drive = desktop::AssetFolder().parent_path().parent_path() / "bin/formicary-drive";
        std::vector<std::string> command;
        if (!user.empty() && geteuid() == 0)
            command = {"setpriv", "--reuid=" + user, "--regid=" + user, "--clear-groups"};
        command.insert(command.end(), {"env", "FORMICARY_TRACE_FILES=1", "SDL_AUDIODRIVER=dummy", drive, "--offline",
                                       "--data-dir", data, script});
        return Process(command);
    }
    /// The output of a start must show that it found every record sound.
    static void ExpectSoundStart(const std::string& output) {
        EXPECT_THAT(output, Not(HasSubstr("set aside")));
        EXPECT_THAT(output, Not(HasSubstr(" error: ")));
        EXPECT_THAT(output, Not(HasSubstr("AddressSanitizer")));
        EXPECT_THAT(output, Not(HasSubstr("runtime error")));
    }

    TempFolder folder;
    desktop::DiskFiles files;
    const std::string data = folder.path / "data";
    const std::string player = Path(SOURCE_FOLDER) / "tools/drive/scripts/new_player.txt";
    const std::string playing = folder.path / "playing.txt";
    const std::string opening = folder.path / "opening.txt";
};

// The game is killed at random moments of its start and of play with a save every few seconds, many times in a row on
// one data folder: FORMICARY_KILLS sets how many. Each start must find every record sound, and none older than the
// last save that the killed process had finished.
TEST_F(RealDisk, EveryStartAfterAKillLoadsAndNoSaveFallsBack) {
    const char* given = std::getenv("FORMICARY_KILLS");
    const int kills = given ? std::stoi(given) : 25;
    std::string script = "until MainScreenWindowView/foodButton 60\n";
    for (int i = 0; i < 30; ++i) script += "wait 1\naway 5\n";
    files.Write(playing, script);
    files.Write(opening, "until MainScreenWindowView/foodButton 60\nwait 3\nquit\n");

    TracedFiles traced;
    {
        Process first = Drive(player);
        ASSERT_EQ(first.Finish(), 0) << first.output;
        traced.Follow(first.output);
    }
    const auto started = std::chrono::steady_clock::now();
    {
        Process calm = Drive(playing);
        ASSERT_EQ(calm.Finish(), 0) << calm.output;
        ExpectSoundStart(calm.output);
        traced.Follow(calm.output);
    }
    const auto lasts =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started);
    ASSERT_EQ(traced.CheckDisk(files), "");
    ASSERT_GT(traced.Count(), 40u) << "too few files are traced";

    int duringSaves = 0;
    int duringStarts = 0;
    int afterARename = 0;
    std::mt19937 random(testing::UnitTest::GetInstance()->random_seed());
    std::uniform_int_distribution<std::int64_t> moment(0, lasts.count());
    for (int kill = 0; kill < kills; ++kill) {
        SCOPED_TRACE(fmt::format("kill {} of {}", kill + 1, kills));
        Process process = Drive(playing);
        process.ReadFor(std::chrono::microseconds(moment(random)));
        process.Signal(SIGKILL);
        process.Finish();
        const std::string& output = process.output;
        const std::size_t lastWrite = output.rfind("\nwrote ");
        const std::size_t lastRename = output.rfind("\nrenamed ");
        duringSaves += lastWrite != std::string::npos && (lastRename == std::string::npos || lastRename < lastWrite) &&
                       output.find(".tmp ", lastWrite) != std::string::npos;
        duringStarts += output.find("set active scene :Game") == std::string::npos;
        ExpectSoundStart(output);
        traced.Follow(process.output);
        const int unreported = traced.TakeUnreportedRename(files);
        EXPECT_LE(unreported, 1);
        afterARename += unreported;
        ASSERT_EQ(traced.CheckDisk(files), "") << "these hold neither the last save nor a later one";
    }

    // How many landed where they matter, for whoever runs this at length.
    fmt::print(
        "{} kills: {} between writing a save and putting it in place, {} before the colony was shown, {} between a "
        "rename and its report\n",
        kills, duringSaves, duringStarts, afterARename);

    Process last = Drive(opening);
    EXPECT_EQ(last.Finish(), 0) << last.output;
    ExpectSoundStart(last.output);
    traced.Follow(last.output);
    EXPECT_EQ(traced.CheckDisk(files), "");
}

TEST_F(RealDisk, OnAReadOnlyFolderTheGamePlaysOnLogsTheFailureAndChangesNothing) {
    {
        Process first = Drive(player);
        ASSERT_EQ(first.Finish(), 0) << first.output;
    }
    std::map<Path, std::string> before;
    for (const Path& file : files.List(data)) before[file] = files.Read(data / file);
    // Root may write anywhere, so the game is then started as nobody, who may only read.
    using std::filesystem::perms;
    std::filesystem::permissions(folder.path, perms::owner_all | perms::others_read | perms::others_exec);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(data)) {
        std::filesystem::permissions(entry, perms::owner_write | perms::group_write | perms::others_write,
                                     std::filesystem::perm_options::remove);
    }
    std::filesystem::permissions(data, perms::owner_write | perms::group_write | perms::others_write,
                                 std::filesystem::perm_options::remove);

    files.Write(playing,
                "until MainScreenWindowView/foodButton 60\nwait 2\naway 5\nwait 2\naway 600\n"
                "until MainScreenWindowView/foodButton\nwait 2\nquit\n");
    Process readOnly = Drive(playing, "65534");
    EXPECT_EQ(readOnly.Finish(), 0) << readOnly.output;
    EXPECT_THAT(readOnly.output, HasSubstr("was not saved"));
    EXPECT_THAT(readOnly.output, Not(HasSubstr("AddressSanitizer")));
    EXPECT_THAT(readOnly.output, Not(HasSubstr("runtime error")));

    std::filesystem::permissions(data, perms::owner_all);
    std::map<Path, std::string> after;
    for (const Path& file : files.List(data)) after[file] = files.Read(data / file);
    EXPECT_TRUE(after == before) << "a file has changed, gone or been added";
}

}  // namespace
}  // namespace tests
