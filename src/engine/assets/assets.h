#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/archive.h"
#include "engine/base/failure.h"
#include "engine/host/file_system.h"

namespace engine {

/// The baked assets, by key. A key is a path below the asset folder without its extension, such as "icons/apple".
/// Whatever fails to load throws an error that names the file.
class Assets {
public:
    Assets(const IFileSystem& files, Path folder);

    /// These take a key with its extension.
    bool Exists(const std::string& file) const;
    std::string Read(const std::string& file) const;
    /// The same bytes, held as `IFileSystem::Map` holds them.
    HeldBytes Map(const std::string& file) const;
    Path PathOf(const std::string& file) const { return folder / file; }
    /// Makes bytes from elsewhere, such as a downloaded bundle, stand for a file.
    void Provide(const std::string& file, std::string bytes) { provided[file] = std::move(bytes); }
    /// The keys of all files with this extension below a folder ("" for all), sorted.
    std::vector<std::string> List(const std::string& below, std::string_view extension) const;

    /// "<key>.json", parsed once. Nobody changes it.
    Json& GetJson(const std::string& key);
    /// Fills an object from "<key>.json" through its field list.
    template <class T>
    void Fill(const std::string& key, T& object) {
        Json& json = GetJson(key);
        Reading(key + ".json", [&] { Archive(Archive::Mode::ReadSettings, json, &palette).Value(object); });
    }
    /// A new object of its own for the caller, filled from "<key>.json".
    template <class T>
    std::unique_ptr<T> Load(const std::string& key) {
        auto object = std::make_unique<T>();
        Fill(key, *object);
        return object;
    }

    /// The one shared asset of this key, kept until `ReleaseUnused` finds that nobody else holds it. It is made by
    /// `static std::shared_ptr<T> T::Load(Assets&, const std::string& key)` if there is one, else from its field list.
    /// Whoever uses it for longer than a call keeps the pointer.
    template <class T>
    std::shared_ptr<T> Get(const std::string& key) {
        std::shared_ptr<void>& asset = shared[{TypeName<T>(), key}];
        if (!asset) {
            if constexpr (requires { T::Load(*this, key); }) {
                asset = T::Load(*this, key);
            } else {
                asset = Load<T>(key);
            }
        }
        return std::static_pointer_cast<T>(asset);
    }

    /// Lets go of the shared assets that nobody else holds, such as the meshes and materials of a location that has
    /// been left, and then of those that only they held. Returns how many there were.
    std::size_t ReleaseUnused();
    std::size_t SharedCount() const { return shared.size(); }

    /// A colour of the theme, or any other that `ParseColor` reads.
    Color GetColor(std::string_view name) const;
    const Palette& GetPalette() const { return palette; }

    /// Runs `read`, and puts the file's name in front of any error.
    template <class Action>
    static auto Reading(std::string_view file, Action&& read) {
        try {
            return read();
        } catch (const std::exception& error) {
            Fail("{}: {}", file, error.what());
        }
    }

private:
    const IFileSystem& files;
    Path folder;
    Palette palette;
    std::map<std::string, std::string> provided;
    std::map<std::string, JsonPtr> parsed;
    std::map<std::pair<std::string_view, std::string>, std::shared_ptr<void>> shared;
};

}  // namespace engine
