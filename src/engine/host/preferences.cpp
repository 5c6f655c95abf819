/*
 * Loads a map of integers from a JSON file once, at construction, and rewrites the whole file
 * after each real change. Lookups read only the map in memory, so a failed load or save never
 * stops them.
 */
#include "engine/host/preferences.h"

#include <nlohmann/json.hpp>

#include "engine/assets/archive.h"

namespace engine {

Preferences::Preferences(const Host& host, Log& log)
    : files(host.files), log(log), file(host.dataFolder / "preferences.json") {
    constexpr std::size_t LargestFile = 1 << 20;
    if (!files.Exists(file)) {
        log.Info("There is no {}: the preferences start afresh", file.string());
        return;
    }
    try {
        const JsonPtr json = ParseJson(files.Read(file, LargestFile));
        // A map reads "null" as empty, but no preferences file is written so.
        if (!json->is_object()) Fail("expected an object");
        Archive(Archive::Mode::ReadSettings, *json).Value(values);
        return;
    } catch (const std::exception& error) {
        values.clear();
        log.Warning("{} is unreadable and is set aside, and the preferences start afresh: {}", file.string(),
                    error.what());
    }
    // Only the catch leads here. Moving the bad file away keeps the next Write from replacing it.
    log.Guarded([&] { files.SetAside(file, host.clock.UtcNow()); });
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    const int* value = values.Find(key);
    return value ? *value : fallback;
}

void Preferences::SetInt(const std::string& key, int value) {
    // GetInt alone would give 0 for a missing key, and a first SetInt of 0 would not be stored.
    if (HasKey(key) && GetInt(key) == value) return;
    values[key] = value;
    Write();
}

void Preferences::Write() {
    log.Guarded([&] {
        files.CreateFolders(file.parent_path());
        files.WriteAtomically(file, WriteJson(values));
    });
}

}  // namespace engine
