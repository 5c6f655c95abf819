#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/date_time.h"

namespace engine {

using Path = std::filesystem::path;

/// Read-only bytes that stay as they are for as long as someone holds them.
struct HeldBytes {
    /// A copy of its own.
    static HeldBytes Of(std::string bytes) {
        auto copy = std::make_shared<const std::string>(std::move(bytes));
        return {*copy, copy};
    }

    std::string_view bytes;
    std::shared_ptr<const void> keeper;
};

/// The device's files. Every operation that fails throws an error that names the file.
class IFileSystem {
public:
    static constexpr std::size_t DefaultReadLimit = 256 << 20;

    virtual ~IFileSystem() = default;
    virtual bool Exists(const Path& path) const = 0;
    /// Whether the path holds a regular file, or a link to one: a folder, a pipe or a device is none.
    virtual bool IsFile(const Path& path) const = 0;
    virtual std::uint64_t SizeOf(const Path& file) const = 0;
    /// Fails for a file of more than `limit` bytes, and for anything but a regular file, which could block or never
    /// end.
    virtual std::string Read(const Path& file, std::size_t limit = DefaultReadLimit) const = 0;
    /// The same bytes, which may stay in the file until they are read: pages of a mapped file are the system's to
    /// drop and read again. A file is only ever replaced whole (`WriteAtomically`), so what is held stays as it was.
    virtual HeldBytes Map(const Path& file, std::size_t limit = DefaultReadLimit) const {
        return HeldBytes::Of(Read(file, limit));
    }
    /// Every file below a folder, relative to it and sorted; none if there is no such folder.
    virtual std::vector<Path> List(const Path& folder) const = 0;

    virtual void CreateFolders(const Path& folder) = 0;
    /// Creates or truncates, and returns once the bytes are on the disk. Fails, as `Append` does, for anything but a
    /// regular file, which could take the bytes nowhere or never return.
    virtual void Write(const Path& file, std::string_view bytes) = 0;
    /// Adds all of the bytes, or none: a failure leaves the file as it was.
    virtual void Append(const Path& file, std::string_view bytes) = 0;
    /// Replaces `to` in one step.
    virtual void Rename(const Path& from, const Path& to) = 0;
    /// A missing file is no failure.
    virtual void Remove(const Path& file) = 0;

    /// Leaves the old content or the new, never a mixture, whenever the process is killed or the disk fills up.
    void WriteAtomically(const Path& file, std::string_view bytes) {
        const Path temporary = Path(file) += ".tmp";
        Write(temporary, bytes);
        Rename(temporary, file);
    }

    /// Moves a damaged file out of the way under a name of its own, "<file>.<time>.broken", so that one damaged later
    /// keeps it company instead of replacing it. Returns the new name.
    Path SetAside(const Path& file, DateTime now) {
        const Path stem = Path(file) += "." + now.ToUtc().Format("%Y%m%dT%H%M%SZ");
        Path aside = Path(stem) += ".broken";
        for (int copy = 2; Exists(aside); ++copy) aside = Path(stem) += "-" + std::to_string(copy) + ".broken";
        Rename(file, aside);
        return aside;
    }
};

}  // namespace engine
