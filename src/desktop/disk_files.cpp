/*
 * Does the file work with POSIX calls and the standard file system library. Reading, mapping,
 * writing and appending open an `OpenFile` for the length of one call, check that it is a regular
 * file, and then move the bytes. Failures are thrown with the path and the system's reason, while
 * `Exists` and `IsFile` simply answer false.
 */
#include "desktop/disk_files.h"

#include <cstring>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/base/failure.h"

namespace desktop {

namespace {

// The default argument reads `errno` at the call, before building the message can change it.
[[noreturn]] void FailOn(const Path& path, std::string_view action, int error = errno) {
    Fail("cannot {} {}: {}", action, path.string(), std::strerror(error));
}

class OpenFile {
public:
    /// Never waits: a pipe with no one at its other end fails.
    OpenFile(const Path& path, int flags)
        : path(path), descriptor(open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC, 0644)) {
        // The system gives ENXIO when a pipe is opened for writing and nobody reads it.
        if (descriptor < 0 && errno == ENXIO) Fail("cannot open {}: it is not a regular file", path.string());
        if (descriptor < 0) FailOn(path, "open");
    }
    OpenFile(OpenFile&&) = delete;
    // The constructor throws on a failed open, so the descriptor is valid here.
    ~OpenFile() { close(descriptor); }

    std::string ReadAll(std::size_t limit) const {
        std::string bytes;
        char buffer[64 << 10];
        while (const ssize_t count = read(descriptor, buffer, sizeof buffer)) {
            // An interrupted read returns -1 with EINTR; neither test takes it, and the loop reads
            // again.
            if (count < 0 && errno != EINTR) FailOn(path, "read");
            if (count > 0) bytes.append(buffer, count);
            // Counts what has really arrived, so a file that grows meanwhile is caught too. A file
            // of exactly `limit` bytes passes, and at most one buffer more than that is ever held.
            if (bytes.size() > limit) FailOn(path, "read", EFBIG);
        }
        return bytes;
    }

    void WriteAll(std::string_view bytes, bool sync) const {
        while (!bytes.empty()) {
            const ssize_t count = write(descriptor, bytes.data(), bytes.size());
            if (count < 0 && errno != EINTR) FailOn(path, "write");
            // The system may take only part: if 4 of 10 bytes are written, the next round offers
            // the other 6.
            if (count > 0) bytes.remove_prefix(count);
        }
        if (sync && fdatasync(descriptor) != 0) FailOn(path, "write");
    }

    /// A pipe would wait for the other end for ever, and a device or a folder neither holds nor gives a file's bytes.
    const OpenFile& OnlyAFile(std::string_view action) const {
        struct stat status{};
        // Asks about the open descriptor, not the path, so the file checked is the one used even
        // if the path is replaced meanwhile.
        if (fstat(descriptor, &status) != 0) FailOn(path, "measure");
        if (!S_ISREG(status.st_mode)) Fail("cannot {} {}: it is not a regular file", action, path.string());
        return *this;
    }

    off_t Size() const {
        struct stat status{};
        if (fstat(descriptor, &status) != 0) FailOn(path, "measure");
        return status.st_size;
    }

    /// Only after a failure, so that error is the one reported.
    void CutBackTo(off_t size) const noexcept { [[maybe_unused]] const int ignored = ftruncate(descriptor, size); }

    HeldBytes MapAll(std::size_t limit) const {
        struct stat status{};
        if (fstat(descriptor, &status) != 0) FailOn(path, "measure");
        const auto size = static_cast<std::size_t>(status.st_size);
        if (size > limit) FailOn(path, "read", EFBIG);
        // `mmap` refuses a length of zero, so an empty file has no mapping.
        if (size == 0) return {};
        void* start = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, descriptor, 0);
        if (start == MAP_FAILED) FailOn(path, "map");
        // The mapping outlives the descriptor, which closes as soon as `Map` returns. The keeper
        // alone holds it, and remembers the size that `munmap` needs.
        std::shared_ptr<const void> keeper(start,
                                           [size](const void* mapped) { munmap(const_cast<void*>(mapped), size); });
        return {{static_cast<const char*>(start), size}, std::move(keeper)};
    }

private:
    // A reference, so the path must outlive this object.
    const Path& path;
    int descriptor;
};

}  // namespace

bool DiskFiles::Exists(const Path& path) const {
    // Follows links: one that points nowhere counts as missing. A folder counts as existing.
    return access(path.c_str(), F_OK) == 0;
}

bool DiskFiles::IsFile(const Path& path) const {
    struct stat status{};
    return stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

std::uint64_t DiskFiles::SizeOf(const Path& file) const {
    std::error_code error;
    const std::uint64_t size = std::filesystem::file_size(file, error);
    if (error) FailOn(file, "measure", error.value());
    return size;
}

std::string DiskFiles::Read(const Path& file, std::size_t limit) const {
    return OpenFile(file, O_RDONLY).OnlyAFile("read").ReadAll(limit);
}

HeldBytes DiskFiles::Map(const Path& file, std::size_t limit) const {
    return OpenFile(file, O_RDONLY).OnlyAFile("read").MapAll(limit);
}

std::vector<Path> DiskFiles::List(const Path& folder) const {
    std::vector<Path> files;
    if (!Exists(folder)) return files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        // Relative to `folder`: for "data", the file "data/a/b.txt" is listed as "a/b.txt".
        if (entry.is_regular_file()) files.push_back(entry.path().lexically_relative(folder));
    }
    // The system lists entries in no set order; sorting makes the result repeatable.
    std::sort(files.begin(), files.end());
    return files;
}

void DiskFiles::CreateFolders(const Path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) FailOn(folder, "create", error.value());
}

void DiskFiles::Write(const Path& file, std::string_view bytes) {
    // `durable` decides whether the call also waits until the bytes have reached the disk.
    OpenFile(file, O_WRONLY | O_CREAT | O_TRUNC).OnlyAFile("write").WriteAll(bytes, durable);
}

void DiskFiles::Append(const Path& file, std::string_view bytes) {
    const OpenFile opened(file, O_WRONLY | O_CREAT | O_APPEND);
    opened.OnlyAFile("write");
    // Taken before the first byte is written. If 30 of 100 bytes reach a file of 500 before the
    // disk is full, it is cut back to 500 and the error goes on to the caller.
    const off_t before = opened.Size();
    try {
        opened.WriteAll(bytes, false);
    } catch (...) {
        // A full disk may have taken some of the bytes: the next append must not go on from them.
        opened.CutBackTo(before);
        throw;
    }
}

void DiskFiles::Rename(const Path& from, const Path& to) {
    // An existing file at `to` is replaced in one step, so a reader finds either the old file or
    // the new one.
    if (rename(from.c_str(), to.c_str()) != 0) FailOn(to, "replace");
}

void DiskFiles::Remove(const Path& file) {
    // A file that is already gone counts as removed.
    if (unlink(file.c_str()) != 0 && errno != ENOENT) FailOn(file, "remove");
}

}  // namespace desktop
