#include "core/saves/save_store.h"

namespace core {

namespace {

/// A thousand times what the largest record needs.
constexpr std::size_t LargestFile = 4 << 20;

Path FileOf(const Path& folder, std::string_view type) {
    return folder / fmt::format("{}.sav", Unqualified(type));
}

}  // namespace

std::string SaveRecord::SerializeData() {
    const JsonPtr json = NewJson();
    Archive(Archive::Mode::WriteSave, *json).Object(*this, type, module);
    return ToText(*json);
}

SaveStore::SaveStore(const Host& host, Log& log)
    : files(host.files), log(log), mainFolder(host.dataFolder / "Saves"), backupFolder(host.dataFolder / "BackUps") {}

SaveRecord& SaveStore::Get(const RecordType& type) {
    for (const Entry& entry : registeredSaveable) {
        if (entry.record->type == type.name) return *entry.record;
    }
    return *registeredSaveable.emplace_back(Load(type)).record;
}

std::unique_ptr<SaveRecord> SaveStore::NewRecord(const RecordType& type) {
    auto record = type.create();
    record->type = type.name;
    record->module = type.module;
    record->InitDefaultData();
    return record;
}

SaveStore::Entry SaveStore::Load(const RecordType& type) {
    if (Entry main = LoadSaveFile(type, mainFolder); main.record) {
        WriteFile(backupFolder, type.name, main.record->SerializeData());
        return main;
    }

    Entry entry{LoadSaveFile(type, backupFolder).record};
    const bool fromDefaults = !entry.record;
    if (fromDefaults) entry.record = NewRecord(type);
    const std::string text = entry.record->SerializeData();
    if (WriteFile(mainFolder, type.name, text)) entry.written = text;
    if (fromDefaults) WriteFile(backupFolder, type.name, text);
    return entry;
}

SaveStore::Entry SaveStore::LoadSaveFile(const RecordType& type, const Path& folder) {
    const Path file = FileOf(folder, type.name);
    if (!files.Exists(file)) return {};
    try {
        // Each attempt fills a record of its own, so one that fails halfway leaves nothing behind.
        Entry entry{NewRecord(type), files.Read(file, LargestFile)};
        Archive(Archive::Mode::ReadSave, *ParseJson(entry.written)).Object(*entry.record, type.name, type.module);
        return entry;
    } catch (const std::exception& error) {
        log.Warning("{} is unreadable and is set aside: {}", file.string(), error.what());
    }
    log.Guarded([&] { files.Rename(file, Path(file) += ".broken"); });
    return {};
}

bool SaveStore::WriteFile(const Path& folder, std::string_view type, const std::string& text) {
    const Path file = FileOf(folder, type);
    try {
        if (!files.Exists(folder)) files.CreateFolders(folder);
        files.WriteAtomically(file, text);
        return true;
    } catch (const std::exception& error) {
        log.Error("{} was not saved: {}", Unqualified(type), error.what());
        return false;
    }
}

bool SaveStore::Save() {
    log.Guarded([&] { OnBeforeSave(); });
    bool allWritten = true;
    for (Entry& entry : registeredSaveable) {
        std::string text = entry.record->SerializeData();
        if (text == entry.written) continue;
        if (WriteFile(mainFolder, entry.record->type, text)) {
            entry.written = std::move(text);
        } else {
            allWritten = false;
        }
    }
    return allWritten;
}

}  // namespace core
