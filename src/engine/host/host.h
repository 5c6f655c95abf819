#pragma once

#include <cstdint>
#include <string>

#include "engine/base/log.h"
#include "engine/base/ordered_map.h"
#include "engine/fwd.h"
#include "engine/host/clock.h"
#include "engine/host/device.h"
#include "engine/host/display.h"
#include "engine/host/file_system.h"

namespace engine {

/// The addresses and account keys of the config file. All are optional, and none is ever logged.
struct Config {
    OrderedMap<std::string, std::string> values;

    /// Empty when it is not set.
    std::string Get(std::string_view key) const {
        const std::string* value = values.Find(key);
        return value ? *value : std::string();
    }
};

/// All that the game knows of the world outside. Whoever creates the engine owns these and keeps them alive longer.
struct Host {
    ILogSink& log;
    IClock& clock;
    IFileSystem& files;
    IDevice& device;
    IHttp& http;
    IAnalyticsBackEnd& analytics;
    IStore& store;
    IDisplay& display;

    Path assetFolder;
    /// The player's own folder, for saves and preferences.
    Path dataFolder;
    Config config;
    std::uint64_t seed = 0;
    /// Null where there is none; the game then shows placeholders of its own.
    IAdSdk* ads = nullptr;
    /// Null where there is no sound device.
    IAudioOutput* audio = nullptr;
};

}  // namespace engine
