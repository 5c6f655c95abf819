#pragma once

#include <string>

#include "engine/host/host.h"

namespace engine {

/// Small switches and counters in "preferences.json" of the data folder. Each change is written at once, atomically;
/// a file that cannot be read or written is logged and the game goes on with what it has in memory.
class Preferences {
public:
    Preferences(const Host& host, Log& log);

    bool HasKey(std::string_view key) const { return values.Contains(key); }
    int GetInt(std::string_view key, int fallback = 0) const;
    void SetInt(const std::string& key, int value);

private:
    void Write();

    IFileSystem& files;
    Log& log;
    Path file;
    OrderedMap<std::string, int> values;
};

}  // namespace engine
