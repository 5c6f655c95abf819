#include "core/saves/save_store.h"

#include "engine/text/strings.h"

namespace core {

namespace {

/// A thousand times what the largest record needs.
constexpr std::size_t LargestFile = 4 << 20;
/// A line for each record, of each folder, many times over.
constexpr std::size_t LargestList = 64 << 10;

Path FileOf(const Path& folder, std::string_view type) {
    return folder / fmt::format("{}.sav", Unqualified(type));
}

Path TemporaryOf(const Path& file) {
    return Path(file) += ".tmp";
}

/// Whether a line of a commit list names a record's file, "Saves/<Type>.sav" or "BackUps/<Type>.sav", and nothing
/// else that a damaged list could make the store rename.
bool IsRecordFile(std::string_view line) {
    const Path file(line);
    const std::string name = file.stem().string();
    const auto plain = [](unsigned char letter) { return std::isalnum(letter) || letter == '_'; };
    return (file.parent_path() == "Saves" || file.parent_path() == "BackUps") && file.extension() == ".sav" &&
           !name.empty() && std::all_of(name.begin(), name.end(), plain);
}

}  // namespace

std::string SaveRecord::SerializeData() {
    const JsonPtr json = NewJson();
    Archive(Archive::Mode::WriteSave, *json).Object(*this, type, module);
    return ToText(*json);
}

SaveStore::SaveStore(const Host& host, Log& log)
    : files(host.files),
      clock(host.clock),
      log(log),
      mainFolder(host.dataFolder / "Saves"),
      backupFolder(host.dataFolder / "BackUps"),
      commitList(host.dataFolder / "saves.commit") {
    FinishCommit();
}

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
        pendingBackups.push_back({FileOf(backupFolder, type.name), type.name, main.record->SerializeData()});
        return main;
    }

    // The main file is written by the next save, as it has written nothing yet.
    Entry entry{LoadSaveFile(type, backupFolder).record};
    if (!entry.record) {
        entry.record = NewRecord(type);
        pendingBackups.push_back({FileOf(backupFolder, type.name), type.name, entry.record->SerializeData()});
    }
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
    log.Guarded([&] { files.SetAside(file, clock.UtcNow()); });
    return {};
}

bool SaveStore::Commit(const std::vector<Change>& changes) {
    if (changes.empty()) return true;
    std::string list;
    for (const Change& change : changes) {
        try {
            if (!files.Exists(change.file.parent_path())) files.CreateFolders(change.file.parent_path());
            files.Write(TemporaryOf(change.file), change.text);
        } catch (const std::exception& error) {
            log.Error("{} was not saved: {}", Unqualified(change.type), error.what());
            return false;
        }
        list += change.file.lexically_relative(commitList.parent_path()).string() + '\n';
    }
    try {
        files.WriteAtomically(commitList, list);
    } catch (const std::exception& error) {
        log.Error("The game was not saved: {}", error.what());
        return false;
    }
    return FinishCommit();
}

bool SaveStore::FinishCommit() {
    try {
        if (!files.Exists(commitList)) return true;
        for (const std::string& line : Split(files.Read(commitList, LargestList), '\n')) {
            if (line.empty()) continue;
            if (!IsRecordFile(line)) {
                log.Warning("{} names {}, which is no record's file, and it is passed over", commitList.string(), line);
                continue;
            }
            const Path file = commitList.parent_path() / line;
            if (files.Exists(TemporaryOf(file))) files.Rename(TemporaryOf(file), file);
        }
        files.Remove(commitList);
        return true;
    } catch (const std::exception& error) {
        log.Error("The last save is not wholly in place: {}", error.what());
        return false;
    }
}

bool SaveStore::Save() {
    log.Guarded([&] { OnBeforeSave(); });
    // A commit whose renames failed must land before another list takes its place.
    if (!FinishCommit()) return false;

    std::vector<Change> changes;
    std::vector<Entry*> changed;
    for (Entry& entry : registeredSaveable) {
        std::string text = entry.record->SerializeData();
        if (text == entry.written) continue;
        changes.push_back({FileOf(mainFolder, entry.record->type), entry.record->type, std::move(text)});
        changed.push_back(&entry);
    }
    changes.insert(changes.end(), pendingBackups.begin(), pendingBackups.end());
    if (!Commit(changes)) return false;

    for (std::size_t i = 0; i < changed.size(); ++i) changed[i]->written = std::move(changes[i].text);
    pendingBackups.clear();
    return true;
}

}  // namespace core
