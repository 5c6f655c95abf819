#include "desktop/program.h"

#include <fmt/format.h>
#include <malloc.h>

#include "desktop/disk_files.h"
#include "engine/assets/assets.h"

namespace desktop {

std::string Version() {
    return FORMICARY_VERSION;
}

Path AssetFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "share/formicary";
}

void CheckAssets() {
    const DiskFiles files;
    Assets assets(files, AssetFolder());
    for (const std::string& key : assets.List("", ".json")) assets.GetJson(key);
}

int RunMain(const std::string& programName, const std::function<int()>& body) {
    // The software renderer frees and takes back megabytes every frame; without slack each time is a system call.
    mallopt(M_TOP_PAD, 64 << 20);
    try {
        return body();
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", programName, error.what());
        return 1;
    }
}

}  // namespace desktop

#if __has_feature(address_sanitizer)
/// The GL driver leaks a few bytes when it is unloaded.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:<unknown module>\nleak:_dri.so\n";
}
#endif
