/*
 * Lists the content bundles with their sizes and sums, and later uses that list to divide a
 * finished bake into two folders. BakeCatalogue is a recipe and needs the bundles baked in an
 * earlier stage. Distribute runs after the whole bake and finds the catalogue among the baked
 * files.
 */
#include "bake/bundles/bundles.h"

#include "colony/ants/ant_skins_container.h"
#include "colony/world/content/content_catalogue.h"
#include "colony/world/locations/location_database.h"
#include "engine/assets/sha256.h"

namespace bake {

using namespace colony;

namespace {

struct CatalogueSource {
    /// The location whose bundles every build ships.
    std::string essentialLocation;

    void Describe(Archive& archive) { archive.Field("essentialLocation", essentialLocation); }
};

// Leaves a file with the same content untouched, so repeating a run does not rewrite it.
void WriteIfChanged(const Path& file, const std::string& bytes, IFileSystem& files) {
    if (files.Exists(file) && files.Read(file) == bytes) return;
    files.CreateFolders(file.parent_path());
    files.Write(file, bytes);
}

}  // namespace

void BakeCatalogue(Job& job) {
    CatalogueSource source;
    LocationDatabase locations;
    AntSkinsContainer skins;
    job.Fill(job.source, source);
    // Reading through the job makes these settings inputs of the catalogue, so a change in any of
    // them bakes it again.
    job.Fill(std::string(LocationDatabase::Key) + ".json", locations);
    job.Fill(std::string(AntSkinsContainer::Key) + ".json", skins);

    ContentCatalogue catalogue;
    const auto add = [&](const std::string& bundle, bool essential) {
        if (bundle.empty() || catalogue.bundles.Contains(bundle)) return;
        // This records the bundle's hash as well, so a bundle with new content renews the
        // catalogue.
        const std::string bytes = job.ReadBaked(bundle);
        catalogue.bundles[bundle] = {std::ssize(bytes), Sha256(bytes), essential};
    };
    for (const LocationModel& location : locations.Maps()) {
        const bool essential = location.LocationId == source.essentialLocation;
        add(location.Ground, essential);
        for (const LocationLevelList& list : location.levelLists) {
            for (const std::string& level : list.levels) add(level, essential);
        }
    }
    for (const SkinReference& skin : skins.skins) add(skin.nestReference, false);
    job.Write(job.key + ".json", WriteJson(catalogue));
}

void Distribute(const Path& baked, const Path& shipped, const Path& served, IFileSystem& files) {
    ContentCatalogue catalogue;
    ReadJson(files.Read(baked / (std::string(ContentCatalogue::Key) + ".json")), catalogue);
    WriteIfChanged(served / "RequestTest/index.html", "The content host is up.\n", files);

    for (const Path& file : files.List(baked)) {
        // Null for a file that the catalogue does not list; such a file is shipped.
        const BundleInfo* bundle = catalogue.bundles.Find(file.generic_string());
        const bool downloaded = bundle && !bundle->essential;
        WriteIfChanged(downloaded ? served / bundle->FileName() : shipped / file, files.Read(baked / file), files);
        // An earlier run may have shipped it, when it was still essential.
        if (downloaded) files.Remove(shipped / file);
    }
}

}  // namespace bake
