/*
 * Plays the script file named in the options against the real game, in the console.
 */
#include <cstdlib>

#include "app/game.h"
#include "desktop/data_folder_lock.h"
#include "drive/script.h"

int main(int argc, char** argv) {
    return desktop::RunMain("formicary-drive", [&] {
        const auto options = desktop::ParseOptions(argc, argv, app::ProgramName, desktop::OptionSet::ScriptedPlay);
        if (!options) return 0;
        const std::string script = desktop::ReadGivenFile(options->script);

        desktop::CheckAssets();
        const desktop::DataFolderLock lock(options->dataFolder);
        // Declared after the lock and so destroyed before it: the data folder stays locked until
        // the game is gone.
        drive::Driver driver(*options, app::ComposeGame);
        driver.host.log.console.emplace();
        driver.host.files.traced = std::getenv("FORMICARY_TRACE_FILES") != nullptr;
        driver.Start();
        drive::RunScript(driver, script);
        return 0;
    });
}
