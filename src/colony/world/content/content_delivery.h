#pragma once

#include <set>

#include "colony/world/content/content_catalogue.h"
#include "engine/assets/assets.h"
#include "engine/assets/bytes.h"
#include "engine/async/task.h"

namespace colony {

/// Gives the bytes of bundles: those shipped with the game, and others from the cache in the data folder, into which
/// it downloads them from `contentUrl`. One for the colony's scene.
class ContentDelivery {
public:
    ContentDelivery(Host& host, Assets& assets, Web& web, Log& log) : host(host), assets(assets), web(web), log(log) {}

    /// Reads the catalogue, unless it has.
    void Init();
    /// The bytes that are still to be downloaded for these bundles.
    std::int64_t GetDownloadSize(const std::vector<std::string>& bundles);
    /// Whether all of them are now on the device. It asks the network only if one is missing, and probes the host
    /// first.
    Task<bool> Download(std::vector<std::string> bundles);
    /// Its bytes, held as `IFileSystem::Map` holds them. Downloads it if need be, and throws if that fails.
    Task<HeldBytes> Map(std::string bundle);

    /// A baked type that has a `static Read(ByteReader&)`, or a `static Read(HeldBytes)` if it keeps its bytes.
    template <class T>
    Task<std::shared_ptr<T>> LoadAs(std::string bundle);

private:
    const BundleInfo& InfoOf(const std::string& bundle);
    Path CacheFile(const BundleInfo& info) const;
    bool IsLocal(const std::string& bundle);
    Task<bool> DownloadOne(std::string bundle);

    Host& host;
    Assets& assets;
    Web& web;
    Log& log;
    std::shared_ptr<ContentCatalogue> catalogue;
    /// Found on the device and sound, in this run.
    std::set<std::string> verified;
};

template <class T>
Task<std::shared_ptr<T>> ContentDelivery::LoadAs(std::string bundle) {
    HeldBytes held = co_await Map(bundle);
    co_return Assets::Reading(bundle, [&] {
        if constexpr (requires { T::Read(std::move(held)); }) {
            return std::make_shared<T>(T::Read(std::move(held)));
        } else {
            ByteReader reader(held.bytes);
            return std::make_shared<T>(T::Read(reader));
        }
    });
}

}  // namespace colony
