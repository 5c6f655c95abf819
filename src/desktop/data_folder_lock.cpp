#include "desktop/data_folder_lock.h"

#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "desktop/disk_files.h"
#include "engine/base/failure.h"

namespace desktop {

DataFolderLock::DataFolderLock(Path givenFolder)
    : folder(std::move(givenFolder)), created(!DiskFiles().Exists(folder)) {
    DiskFiles().CreateFolders(folder);
    descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) Fail("cannot open {}: {}", folder.string(), std::strerror(errno));
    // Any other failure is a file system without locks, which is no reason not to play.
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(descriptor);
        Fail("another running copy holds the data folder {}", folder.string());
    }
}

DataFolderLock::~DataFolderLock() {
    if (created) rmdir(folder.c_str());  // Succeeds only after a start that failed before it wrote anything.
    close(descriptor);
}

}  // namespace desktop
