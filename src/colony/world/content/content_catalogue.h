#pragma once

#include "colony/fwd.h"
#include "engine/assets/archive.h"

namespace colony {

struct BundleInfo {
    std::int64_t size = 0;
    std::string sha256;
    /// Shipped with every build: the first location must be playable offline.
    bool essential = false;

    /// Its name on the content host and in the cache. A new version of a bundle is a new file.
    std::string FileName() const { return sha256 + ".bundle"; }

    void Describe(Archive& archive) {
        archive.Field("size", size);
        archive.Field("sha256", sha256);
        archive.Field("essential", essential);
    }
};

/// Every ground, level and nest, by its file below the asset folder. The bake writes it, and it is always shipped, so
/// it is what a download is checked against.
struct ContentCatalogue {
    static constexpr char Key[] = "content/catalogue";

    OrderedMap<std::string, BundleInfo> bundles;

    void Describe(Archive& archive) { archive.Field("bundles", bundles); }
};

}  // namespace colony
