#pragma once

#include "desktop/fwd.h"
#include "engine/host/file_system.h"

namespace desktop {

/// The real file system.
class DiskFiles : public IFileSystem {
public:
    /// Without `durable`, a write does not wait for the disk: it survives a kill, but not a power cut.
    explicit DiskFiles(bool durable = true) : durable(durable) {}

    bool Exists(const Path& path) const override;
    bool IsFile(const Path& path) const override;
    std::uint64_t SizeOf(const Path& file) const override;
    std::string Read(const Path& file, std::size_t limit = DefaultReadLimit) const override;
    HeldBytes Map(const Path& file, std::size_t limit = DefaultReadLimit) const override;
    std::vector<Path> List(const Path& folder) const override;
    void CreateFolders(const Path& folder) override;
    void Write(const Path& file, std::string_view bytes) override;
    void Append(const Path& file, std::string_view bytes) override;
    void Rename(const Path& from, const Path& to) override;
    void Remove(const Path& file) override;

private:
    bool durable;
};

}  // namespace desktop
