#include "colony/world/content/content_delivery.h"

#include "engine/assets/sha256.h"
#include "engine/engine.h"

namespace colony {

namespace {

constexpr double ProbeSeconds = 10;
/// A host that answers the probe and then sends nothing would otherwise hold the player for the whole download time.
constexpr double StallSeconds = 15;

/// The whole download's limit: as long as the consent check may take, and the time that the bundle takes on a slow
/// line of 256 kbit/s, on which every bundle still comes down. A host that drips a byte now and then never stalls,
/// and is cut off by this.
double DownloadSeconds(std::int64_t size) {
    constexpr double LeastSeconds = 20;
    constexpr double SlowBytesPerSecond = 32 << 10;
    return LeastSeconds + static_cast<double>(size) / SlowBytesPerSecond;
}

std::string UrlOf(const Host& host, std::string_view path) {
    return JoinUrl(host.config.Get("contentUrl"), path);
}

}  // namespace

void ContentDelivery::Init() {
    if (!catalogue) catalogue = assets.Get<ContentCatalogue>(ContentCatalogue::Key);
}

const BundleInfo& ContentDelivery::InfoOf(const std::string& bundle) {
    Init();
    const BundleInfo* info = catalogue->bundles.Find(bundle);
    if (!info) Fail("The content catalogue has no \"{}\"", bundle);
    return *info;
}

Path ContentDelivery::CacheFile(const BundleInfo& info) const {
    return host.dataFolder / "Content" / info.FileName();
}

bool ContentDelivery::IsLocal(const std::string& bundle) {
    if (verified.contains(bundle)) return true;
    IFileSystem& files = host.files;
    const BundleInfo& info = InfoOf(bundle);
    const Path cached = CacheFile(info);
    if (assets.Exists(bundle)) {
        verified.insert(bundle);
        return true;
    }
    if (!files.Exists(cached)) return false;
    // A cached file that has been damaged counts as missing, and the next download replaces it. What is no file at
    // all (a folder, a pipe, a device) would stop that download, or hold its reader for ever: it is set aside.
    try {
        if (!files.IsFile(cached)) Fail("it is not a regular file");
        if (std::cmp_equal(files.SizeOf(cached), info.size) && Sha256(files.Read(cached)) == info.sha256) {
            verified.insert(bundle);
            return true;
        }
        return false;
    } catch (const std::exception& error) {
        log.Warning("{} cannot be read and is set aside: {}", cached.string(), error.what());
    }
    log.Guarded([&] { files.SetAside(cached, host.clock.UtcNow()); });
    return false;
}

std::int64_t ContentDelivery::GetDownloadSize(const std::vector<std::string>& bundles) {
    std::int64_t size = 0;
    for (const std::string& bundle : bundles) size += IsLocal(bundle) ? 0 : InfoOf(bundle).size;
    return size;
}

Task<bool> ContentDelivery::Download(std::vector<std::string> bundles) {
    if (GetDownloadSize(bundles) == 0) co_return true;
    const HttpResponse probe = co_await web.Get({UrlOf(host, "/RequestTest/"), ProbeSeconds});
    if (!probe.Succeeded()) co_return false;

    for (const std::string& bundle : bundles) {
        if (!IsLocal(bundle) && !co_await DownloadOne(bundle)) co_return false;
    }
    co_return true;
}

Task<bool> ContentDelivery::DownloadOne(std::string bundle) {
    const BundleInfo& info = InfoOf(bundle);
    const auto sizeLimit = static_cast<std::size_t>(info.size);
    const HttpResponse response =
        co_await web.Get({UrlOf(host, info.FileName()), DownloadSeconds(info.size), sizeLimit, StallSeconds});
    try {
        if (!response.Succeeded()) Fail("{}", response.error);
        if (Sha256(response.body) != info.sha256) Fail("it is not what the catalogue lists");
        host.files.CreateFolders(CacheFile(info).parent_path());
        host.files.WriteAtomically(CacheFile(info), response.body);
    } catch (const std::exception& error) {
        log.Warning("{} was not downloaded: {}", bundle, error.what());
        co_return false;
    }
    verified.insert(bundle);
    co_return true;
}

Task<HeldBytes> ContentDelivery::Map(std::string bundle) {
    if (!co_await Download({bundle})) Fail("{} is not on the device and cannot be downloaded", bundle);
    co_return assets.Exists(bundle) ? assets.Map(bundle) : host.files.Map(CacheFile(InfoOf(bundle)));
}

}  // namespace colony
