#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>

#include "app/game.h"
#include "desktop/data_folder_lock.h"
#include "drive/script.h"

namespace {

/// A script may come down a pipe, from standard input or a shell's `<(...)`, which the game's reader of files refuses:
/// here waiting for the writer is the point.
std::string ReadScript(const std::string& name) {
    if (name == "-") return {std::istreambuf_iterator<char>(std::cin), {}};
    std::ifstream file(name, std::ios::binary);
    if (!file) engine::Fail("cannot read {}: {}", name, std::strerror(errno));
    return {std::istreambuf_iterator<char>(file), {}};
}

}  // namespace

int main(int argc, char** argv) {
    return desktop::RunMain("formicary-drive", [&] {
        const auto options = desktop::ParseOptions(argc, argv, app::ProgramName, desktop::OptionSet::ScriptedPlay);
        if (!options) return 0;
        const std::string script = ReadScript(options->script);

        desktop::CheckAssets();
        const desktop::DataFolderLock lock(options->dataFolder);
        drive::Driver driver(*options, app::ComposeGame);
        driver.host.log.console.emplace();
        driver.host.files.traced = std::getenv("FORMICARY_TRACE_FILES") != nullptr;
        driver.Start();
        drive::RunScript(driver, script);
        return 0;
    });
}
