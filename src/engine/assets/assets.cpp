/*
 * Serves files by key, taking bytes handed over through `Provide` before those in the asset
 * folder. Parsed JSON and shared objects are cached; the palette is itself filled from JSON at
 * construction, and later fills look colours up in it.
 */
#include "engine/assets/assets.h"

namespace engine {

Assets::Assets(const IFileSystem& files, Path folder) : files(files), folder(std::move(folder)) {
    // Needs the body: `Fill` uses the maps, which are constructed after `palette`.
    Fill("theme/colors", palette);
}

bool Assets::Exists(const std::string& file) const {
    return provided.contains(file) || files.Exists(folder / file);
}

std::string Assets::Read(const std::string& file) const {
    return provided.contains(file) ? provided.at(file) : files.Read(folder / file);
}

HeldBytes Assets::Map(const std::string& file) const {
    return provided.contains(file) ? HeldBytes::Of(provided.at(file)) : files.Map(folder / file);
}

std::vector<std::string> Assets::List(const std::string& below, std::string_view extension) const {
    std::vector<std::string> keys;
    for (const Path& file : files.List(folder / below)) {
        // With `below` as "icons", a listed "apple.png" gives the key "icons/apple".
        if (file.extension() == extension) keys.push_back((below / file).replace_extension().generic_string());
    }
    return keys;
}

Json& Assets::GetJson(const std::string& key) {
    // If reading or parsing throws, the entry stays null and the next call tries again.
    JsonPtr& json = parsed[key];
    if (!json) {
        const std::string text = Read(key + ".json");
        json = Reading(key + ".json", [&] { return ParseJson(text); });
    }
    return *json;
}

std::size_t Assets::ReleaseUnused() {
    std::size_t released = 0;
    // A material holds its textures: they are free only once it has gone.
    for (std::size_t before = ~std::size_t(0); released != before;) {
        // The starting `before` is the largest value, so one pass runs even with nothing released.
        // If a texture is visited before its material, pass one frees the material, pass two the
        // texture, and pass three frees nothing and ends the loop.
        before = released;
        released += std::erase_if(shared, [](const auto& entry) { return entry.second.use_count() <= 1; });
    }
    return released;
}

Color Assets::GetColor(std::string_view name) const {
    const auto color = ParseColor(name, &palette);
    if (!color) Fail("The theme has no colour \"{}\"", name);
    return *color;
}

}  // namespace engine
