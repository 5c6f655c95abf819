#pragma once

#include <optional>
#include <string>

#include "desktop/fwd.h"
#include "engine/host/host.h"
#include "engine/math/math.h"

namespace desktop {

/// What the command line says.
struct Options {
    Path dataFolder;
    Config config;
    std::optional<Int2> size;

    // For scripted play only.
    std::string script;
    std::uint64_t seed = 1;
    std::optional<DateTime> now;
    bool offline = false;
};

enum class OptionSet { Game, ScriptedPlay };

/// A file named on the command line, "-" for standard input. It may be a pipe, such as a shell's `<(...)`: unlike the
/// files of the data folder, it is read to its end however long its writer takes. Fails past `limit` bytes.
std::string ReadGivenFile(const std::string& name, std::size_t limit = IFileSystem::DefaultReadLimit);

/// Nothing if it has answered --help or --version. Throws for a wrong option or config file.
/// Without --data-dir the data folder is the user's folder for `dataName`; it is not created here.
std::optional<Options> ParseOptions(int argc, char** argv, const std::string& dataName, OptionSet set);

}  // namespace desktop
