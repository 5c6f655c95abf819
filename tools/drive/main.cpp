#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>

#include "app/game.h"
#include "desktop/data_folder_lock.h"
#include "drive/script.h"
#include "engine/base/failure.h"

namespace {

/// A script is what its caller hands over, so a pipe serves as well as a file.
std::string ReadScript(const std::string& name) {
    std::ifstream file;
    if (name != "-") file.open(name, std::ios::binary);
    std::istream& input = name == "-" ? std::cin : file;
    std::string script;
    try {
        script.assign(std::istreambuf_iterator<char>(input), std::istreambuf_iterator<char>());
    } catch (const std::exception&) {  // A folder, say.
        input.setstate(std::ios::badbit);
    }
    if (!input.good() && !input.eof()) engine::Fail("cannot read the script {}", name);
    return script;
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
