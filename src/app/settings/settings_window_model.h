#pragma once

#include "app/fwd.h"
#include "engine/assets/archive.h"

namespace app {

/// Where the settings window's two links lead. An empty address opens nothing.
struct SettingsWindowModel {
    /// The support address and the mail's subject.
    std::string Url;
    std::string Title;
    std::string InstagramUrl;

    void Describe(Archive& archive) {
        archive.Field("url", Url);
        archive.Field("title", Title);
        archive.Field("instagramUrl", InstagramUrl);
    }
};

}  // namespace app
