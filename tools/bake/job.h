#pragma once

#include <string>
#include <vector>

#include "bake/fwd.h"
#include "engine/assets/assets.h"

namespace bake {

struct Folders {
    Path project;
    Path output;
};

/// What a job read and wrote the last time it ran.
struct JobRecord {
    /// Each file with the hash of its content.
    OrderedMap<std::string, std::string> inputs;
    std::vector<std::string> outputs;

    void Describe(Archive& archive) {
        archive.Field("inputs", inputs);
        archive.Field("outputs", outputs);
    }
};

/// The baking of one source file. A recipe reads and writes only through its job, which is how the bake knows when to
/// run it again. Jobs run side by side on several threads.
class Job {
public:
    Job(const Folders& folders, IFileSystem& files, std::string source, std::size_t suffixLength);

    /// Below assets/, such as "icons/apple.svg".
    const std::string source;
    /// The same without the recipe's suffix.
    const std::string key;

    /// A file below assets/.
    std::string Read(const std::string& file) { return ReadAt(folders.project / "assets" / file); }
    /// A file that a recipe of an earlier stage has written.
    std::string ReadBaked(const std::string& file) { return ReadAt(folders.output / file); }
    /// Fills an object from a JSON file below assets/, with the theme's colours at hand.
    template <class T>
    void Fill(const std::string& file, T& object) {
        Palette palette;
        ReadJson(Read("theme/colors.json"), palette);
        const auto fill = [&] { Archive(Archive::Mode::ReadSettings, *ParseJson(Read(file)), &palette).Value(object); };
        file == source ? fill() : Assets::Reading(file, fill);
    }

    /// A file below the output folder.
    void Write(const std::string& file, std::string_view bytes) { files.Write(Output(file), bytes); }
    /// Declares a file that another program is about to write, and makes its folder.
    Path Output(const std::string& file);
    /// Declares a file that is read in some other way.
    Path Input(const Path& belowProject);

    JobRecord record;

private:
    std::string ReadAt(const Path& path);

    const Folders& folders;
    IFileSystem& files;
};

/// How the sources with one suffix are baked.
struct Recipe {
    /// Such as ".svg" or ".model.json". The longest that matches is taken.
    std::string suffix;
    /// The folders below the project that hold its code; a change there bakes its sources again.
    std::vector<std::string> code;
    /// Throws for a malformed source; the bake adds the file's name. Null for a source that others only read.
    void (*bake)(Job& job) = nullptr;
    /// All jobs of a stage are done before the next begins.
    int stage = 0;
};

std::string HashOf(std::string_view bytes);

}  // namespace bake
