#include "fuzz/readers.h"

#include <nlohmann/json.hpp>

#include "colony/world/baked/baked_ground.h"
#include "colony/world/baked/baked_level.h"
#include "colony/world/baked/level_file.h"
#include "colony/world/content/content_catalogue.h"
#include "core/numbers/super_number.h"
#include "drive/virtual_host.h"
#include "engine/assets/bytes.h"
#include "engine/async/scheduler.h"
#include "engine/base/time.h"
#include "engine/net/web.h"
#include "services/remote_config/remote_values.h"

namespace fuzz {

namespace {

/// Runs `read`, and says whether it took the bytes. Only a refusal of the kind the game catches counts as one.
template <class Read>
bool Takes(Read&& read) {
    try {
        read();
        return true;
    } catch (const Fault&) {
        throw;
    } catch (const std::exception&) {
        return false;
    }
}

void Check(bool condition, std::string_view what) {
    if (!condition) throw Fault(std::string(what));
}

/// The first byte chooses the record, the rest is its file. What a record takes it writes again, and that text reads
/// back to the same record: otherwise a save would be lost at the next start.
void ReadSave(std::string_view bytes) {
    if (bytes.empty()) return;
    const std::span<const SaveRecordType> types = SaveRecordTypes();
    const SaveRecordType& type = types[static_cast<unsigned char>(bytes[0]) % types.size()];
    const std::string_view text = bytes.substr(1);

    const auto record = type.create();
    record->InitDefaultData();
    if (!Takes([&] { type.read(*record, text); })) return;
    const std::string written = type.write(*record);

    const auto again = type.create();
    again->InitDefaultData();
    Check(Takes([&] { type.read(*again, written); }), "a record that was read cannot read what it writes");
    Check(type.write(*again) == written, "a record that was read writes another text when read again");
}

/// The stored answer of the server, read into every kind of target under each of its keys.
void ReadRemoteConfig(std::string_view bytes) {
    struct World {
        World()
            : host(Options()),
              hostView(host.Describe()),
              scheduler(time, log),
              web(host.http, host.device, scheduler, time) {
            host.files.CreateFolders(host.options.dataFolder);
        }
        World(World&&) = delete;
        ~World() { std::filesystem::remove_all(host.options.dataFolder); }
        static desktop::Options Options() {
            desktop::Options options;
            char folder[] = "/tmp/formicary-fuzz-XXXXXX";
            options.dataFolder = mkdtemp(folder);
            options.config.values["remoteConfigUrl"] = "https://config.invalid/";
            return options;
        }

        drive::VirtualHost host;
        Host hostView;
        Log log{host.log};
        Time time;
        Scheduler scheduler;
        Web web;
    };
    static World world;
    world.host.log.lines.clear();
    world.host.files.Write(world.host.options.dataFolder / "remote_config.json", bytes);
    const services::RemoteValues values(world.hostView, world.web, world.log);

    JsonPtr json;
    if (!Takes([&] { json = ParseJson(bytes); }) || !json->is_object()) return;
    for (const auto& [key, value] : json->items()) {
        Check(values.HasKey(key), "a key of the stored answer is missing");
        std::string text;
        std::string notation;
        int whole = 0;
        std::int64_t large = 0;
        float single = 0;
        double real = 0;
        bool toggle = false;
        const CheckedText suffix{&notation, core::SuperNumber::IsKnownNotation};
        const services::RemoteTarget targets[] = {&text, &whole,  &large, &single,
                                                  &real, &toggle, suffix, std::monostate()};
        for (const services::RemoteTarget target : targets) Takes([&] { values.Read(key, target); });
        Check(std::isfinite(single) && std::isfinite(real), "a remote number is not finite");
        Check(core::SuperNumber::IsKnownNotation(notation), "a remote notation is no suffix");
    }
}

/// What a bundle reads, it writes again as it was. Writing is the bake's, which may refuse what it would never make,
/// such as a vertex a step beyond the packed range.
template <class T>
void CheckRoundTrip(const T& read) {
    ByteWriter writer;
    if (!Takes([&] { read.Write(writer); })) return;
    const std::string written = writer.bytes;
    ByteReader again(written);
    const T copy = T::Read(again);
    Check(again.AtEnd(), "a bundle reads less than it writes");
    ByteWriter rewriter;
    copy.Write(rewriter);
    Check(rewriter.bytes == written, "a bundle writes another text when read again");
}

/// The first byte chooses what the rest is read as: a level, a ground, a mesh or the content catalogue.
void ReadBundle(std::string_view bytes) {
    if (bytes.empty()) return;
    const std::string_view body = bytes.substr(1);
    ByteReader reader(body);
    switch (static_cast<unsigned char>(bytes[0]) % 4) {
        case 0: {
            colony::BakedLevel level;
            const bool sound = Takes([&] { level = colony::BakedLevel::Read(reader); });
            // The game's reader, which unpacks a stage when it is asked for, takes the same files.
            colony::LevelFile held;
            Check(Takes([&] { held = colony::LevelFile::Read(HeldBytes::Of(std::string(body))); }) == sound,
                  "the game reads a level that the bake's reader refuses, or the other way round");
            if (!sound) return;
            for (int stage = 0; stage < held.StageCount(); ++stage) {
                Check(held.Unpack(stage).pieces.size() == level.stages[stage].pieces.size(),
                      "a stage unpacks to other pieces than the whole level holds");
            }
            for (const colony::BakedStage& stage : level.stages) {
                for (const colony::BakedPiece& piece : stage.pieces) {
                    Check(std::isfinite(piece.CarryScale()), "a piece has no size");
                }
            }
            return CheckRoundTrip(level);
        }
        case 1: {
            colony::BakedGround ground;
            if (Takes([&] { ground = colony::BakedGround::Read(reader); })) CheckRoundTrip(ground);
            return;
        }
        case 2: {
            Mesh mesh;
            if (Takes([&] { mesh = Mesh::Read(reader); })) CheckRoundTrip(mesh);
            return;
        }
        default: {
            colony::ContentCatalogue catalogue;
            Takes([&] { ReadJson(body, catalogue); });
            return;
        }
    }
}

}  // namespace

std::span<const Reader> Readers() {
    static const Reader readers[] = {
        {"saves", ReadSave},
        {"remote-config", ReadRemoteConfig},
        {"bundles", ReadBundle},
    };
    return readers;
}

const Reader& FindReader(std::string_view name) {
    for (const Reader& reader : Readers()) {
        if (reader.name == name) return reader;
    }
    Fail("There is no reader \"{}\"", name);
}

}  // namespace fuzz
