/*
 * Turns the command line into Options, and fails with a message that names the wrong option or
 * file. ParseOptions first lets CLI11 collect plain strings, then checks and converts them through
 * the helpers, so their errors are thrown outside the parser. The seed, clock, network and script
 * options exist only for scripted play; in the game they keep their defaults.
 */
#include "desktop/options.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iostream>

#include <CLI/CLI.hpp>

#include "desktop/curl_http.h"
#include "desktop/program.h"
#include "engine/assets/assets.h"

namespace desktop {

std::string ReadGivenFile(const std::string& name, std::size_t limit) {
    std::ifstream file;
    std::istream* in = &std::cin;
    if (name != "-") {
        file.open(name, std::ios::binary);
        if (!file) Fail("cannot read {}: {}", name, std::strerror(errno));
        in = &file;
    }
    std::string text;
    char buffer[64 << 10];
    // The last read usually comes up short and sets the stream's fail state, yet its bytes still
    // count; hence the second test. The loop ends when a read brings nothing.
    while (in->read(buffer, sizeof buffer) || in->gcount() > 0) {
        text.append(buffer, static_cast<std::size_t>(in->gcount()));
        // Checked after each block, so an endless pipe is stopped at most one buffer past the
        // limit.
        if (text.size() > limit) Fail("cannot read {}: {}", name, std::strerror(EFBIG));
    }
    if (in->bad()) Fail("cannot read {}: {}", name, std::strerror(errno));
    return text;
}

namespace {

Path UserDataFolder(const std::string& name) {
    // A relative XDG_DATA_HOME is ignored and HOME decides instead.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/') return Path(data) / name;
    // A relative HOME would put the saves under whatever folder the game happens to start in.
    const char* home = std::getenv("HOME");
    if (!home || !*home) Fail("HOME is not set: give a data folder with --data-dir");
    if (*home != '/') Fail("HOME is \"{}\", which is no absolute path: give a data folder with --data-dir", home);
    return Path(home) / ".local/share" / name;
}

Int2 ParseSize(const std::string& text) {
    constexpr int Smallest = 120;
    constexpr int Largest = 8192;
    const auto sides = Split(text, 'x');
    // A side that is no number becomes 0, which the range check below refuses. The count of sides
    // is checked too, since "800" alone would serve as both front and back.
    const Int2 size(ParseNumber<int>(sides.front()).value_or(0), ParseNumber<int>(sides.back()).value_or(0));
    // Clamping changes a size that has a side out of range: 100x900 becomes 120x900, differs, and
    // is refused. 540x960 stays equal and passes.
    if (sides.size() != 2 || size != glm::clamp(size, Smallest, Largest)) {
        Fail("--size: \"{}\" is not WIDTHxHEIGHT, each from {} to {}", text, Smallest, Largest);
    }
    return size;
}

Config ReadConfig(const std::string& file) {
    Config config;
    const std::string text = ReadGivenFile(file, 1 << 20);
    Assets::Reading(file, [&] {
        ReadJson(text, config.values);
        for (const auto& [key, value] : config.values) {
            // Only keys that end in "Url" are checked, and an empty value is allowed.
            if (key.ends_with("Url") && !value.empty() && !IsAllowedAddress(value)) {
                Fail("{} must be an https:// address, or an http:// one on this machine", key);
            }
        }
    });
    return config;
}

}  // namespace

std::optional<Options> ParseOptions(int argc, char** argv, const std::string& dataName, OptionSet set) {
    Options options;
    std::string dataFolder, configFile, size, now;
    CLI::App line(set == OptionSet::Game ? "An idle ant-colony game."
                                         : "Plays the game from a script, with no window.");
    line.set_version_flag("--version", dataName + " " + Version());
    line.add_option("--data-dir", dataFolder, "Where saves are kept (default: the user's data folder)")
        ->type_name("DIR");
    line.add_option("--config", configFile, "A JSON file of addresses and account keys")->type_name("FILE");
    line.add_option("--size", size, "The size of the window")->type_name("WxH");
    if (set == OptionSet::ScriptedPlay) {
        line.add_option("--seed", options.seed, "The seed of the random numbers")->type_name("N");
        line.add_option("--now", now, "Where the wall clock starts")->type_name("ISO8601");
        line.add_flag("--offline", options.offline, "The device has no network");
        line.add_option("SCRIPT", options.script, "A file of steps, or - for standard input")->required();
    }
    try {
        // CLI11 reports --help and --version as exceptions too, of the type Success. Other parse
        // errors are not caught here and reach the caller.
        line.parse(argc, argv);
    } catch (const CLI::Success& answered) {
        line.exit(answered);
        return std::nullopt;
    }

    // Tells a folder given as empty, as from an unset shell variable, from one not given. Without
    // this the saves would silently go to the default folder.
    if (line.count("--data-dir") && dataFolder.empty()) Fail("--data-dir: the folder is empty");
    // Made absolute at once, so that a later change of the working directory cannot move it.
    options.dataFolder = dataFolder.empty() ? UserDataFolder(dataName) : std::filesystem::absolute(dataFolder);
    if (line.count("--config")) options.config = ReadConfig(configFile);
    if (line.count("--size")) options.size = ParseSize(size);
    if (!now.empty()) {
        const auto reading = DateTime::Parse(now);
        if (!reading) Fail("--now: \"{}\" is no ISO 8601 time", now);
        options.now = reading->ToUtc();
    }
    return options;
}

}  // namespace desktop
