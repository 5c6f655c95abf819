/*
 * Keeps a job's record while its recipe runs: reads pass through ReadAt and writes through Output.
 */
#include "bake/job.h"

namespace bake {

std::string HashOf(std::string_view bytes) {
    return fmt::format("{:x}", std::hash<std::string_view>()(bytes));
}

// `key` is cut from `source`, which must stay declared first: "icons/apple.svg" with a suffix
// length of 4 gives "icons/apple".
Job::Job(const Folders& folders, IFileSystem& files, std::string file, std::size_t suffixLength)
    : source(std::move(file)), key(source.substr(0, source.size() - suffixLength)), folders(folders), files(files) {}

std::string Job::ReadAt(const Path& path) {
    std::string bytes = files.Read(path);
    // Keyed by path, so a file read twice is listed once.
    record.inputs[path.string()] = HashOf(bytes);
    return bytes;
}

Path Job::Input(const Path& belowProject) {
    ReadAt(folders.project / belowProject);
    return folders.project / belowProject;
}

Path Job::Output(const std::string& file) {
    const Path path = folders.output / file;
    files.CreateFolders(path.parent_path());
    record.outputs.push_back(path.string());
    return path;
}

}  // namespace bake
