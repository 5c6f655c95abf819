#pragma once

#include "desktop/fwd.h"
#include "engine/host/file_system.h"

namespace desktop {

/// Keeps every other copy of the game out of a data folder, which it creates if need be. The system lets go of the
/// lock however the process ends. Throws if another copy holds it.
class DataFolderLock {
public:
    explicit DataFolderLock(Path folder);
    DataFolderLock(DataFolderLock&&) = delete;
    ~DataFolderLock();

private:
    Path folder;
    bool created;
    int descriptor = -1;
};

}  // namespace desktop
