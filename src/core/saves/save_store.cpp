#include "core/saves/save_store.h"

#include <nlohmann/json.hpp>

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
    if (files.Exists(commitList)) {
        FinishCommit();
    } else {
        log.Guarded([&] { RemoveCutCommit(); });
    }
    CopyUnloadedRecords();
}

void SaveStore::CopyUnloadedRecords() {
    // The backups hold each record as it was at a start, also those that this run never loads: one that is damaged or
    // missing takes a copy of its main file. A sound one stays, for a main file that is JSON may still prove broken
    // when its record loads; and one that is not even JSON is left to that load to set aside.
    const auto isObject = [&](const Path& file) {
        try {
            return files.IsFile(file) && ParseJson(files.Read(file, LargestFile))->is_object();
        } catch (const std::exception&) {
            return false;
        }
    };
    log.Guarded([&] {
        for (const Path& name : files.List(mainFolder)) {
            const Path file = mainFolder / name;
            const Path backup = backupFolder / name;
            const bool waiting = std::find(unfinished.begin(), unfinished.end(), file) != unfinished.end();
            if (!IsRecordFile((mainFolder.filename() / name).string()) || waiting || isObject(backup)) continue;
            if (isObject(file)) QueueBackup({backup, files.Read(file, LargestFile)});
        }
    });
}

void SaveStore::QueueBackup(Change copy) {
    const auto same = [&](const Change& change) { return change.file == copy.file; };
    std::erase_if(pendingBackups, same);
    if (!copy.text.empty()) pendingBackups.push_back(std::move(copy));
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
    const Path backup = FileOf(backupFolder, type.name);
    if (Entry main = LoadSaveFile(type, mainFolder); main.record) {
        QueueBackup({backup, main.record->SerializeData()});
        return main;
    }

    // The main file is written by the next save, as it has written nothing yet.
    Entry entry{LoadSaveFile(type, backupFolder).record};
    if (entry.record) {
        // The backup is sound, and a copy of the main file as it came would replace it with what was not.
        QueueBackup({backup, ""});
    } else {
        entry.record = NewRecord(type);
        QueueBackup({backup, entry.record->SerializeData()});
    }
    return entry;
}

SaveStore::Entry SaveStore::LoadSaveFile(const RecordType& type, const Path& folder) {
    const Path file = FileOf(folder, type.name);
    // A commit whose renames could not be done holds the record as it now stands beside its file.
    const bool waiting = std::find(unfinished.begin(), unfinished.end(), file) != unfinished.end();
    const Path source = waiting ? TemporaryOf(file) : file;
    if (!files.Exists(source)) return {};
    try {
        // Each attempt fills a record of its own, so one that fails halfway leaves nothing behind.
        Entry entry{NewRecord(type), files.Read(source, LargestFile)};
        Archive(Archive::Mode::ReadSave, *ParseJson(entry.written)).Object(*entry.record, type.name, type.module);
        return entry;
    } catch (const std::exception& error) {
        log.Warning("{} is unreadable and is set aside: {}", source.string(), error.what());
    }
    log.Guarded([&] { files.SetAside(source, clock.UtcNow()); });
    return {};
}

bool SaveStore::Commit(const std::vector<Change>& changes) {
    if (changes.empty()) return true;
    std::string list;
    std::vector<Path> listed;
    std::vector<Path> written;
    // A commit that fails takes its files away again, so that the room they took is there for the next one.
    const auto removeWritten = [&] {
        for (const Path& file : written) {
            try {
                files.Remove(file);
            } catch (const std::exception&) {
                // The failure that matters has been reported; one left behind goes at the next start.
            }
        }
    };
    for (const Change& change : changes) {
        const Path temporary = TemporaryOf(change.file);
        try {
            if (!files.Exists(change.file.parent_path())) files.CreateFolders(change.file.parent_path());
            SetAsideUnlessFile(temporary);
            written.push_back(temporary);
            files.Write(temporary, change.text);
        } catch (const std::exception& error) {
            // A record's file is named after its type.
            const std::string record = change.file.stem().string();
            if (change.file.parent_path() == backupFolder) {
                log.Error("The copy of {} in BackUps was not saved: {}", record, error.what());
            } else {
                log.Error("{} was not saved: {}", record, error.what());
            }
            removeWritten();
            return false;
        }
        list += change.file.lexically_relative(commitList.parent_path()).string() + '\n';
        listed.push_back(change.file);
    }
    try {
        SetAsideUnlessFile(TemporaryOf(commitList));
        written.push_back(TemporaryOf(commitList));
        files.WriteAtomically(commitList, list);
    } catch (const std::exception& error) {
        log.Error("The game was not saved: {}", error.what());
        removeWritten();
        return false;
    }
    return FinishCommit(std::move(listed));
}

void SaveStore::SetAsideUnlessFile(const Path& file) {
    if (!files.Exists(file) || files.IsFile(file)) return;
    log.Warning("{} is no file, and is set aside", file.string());
    files.SetAside(file, clock.UtcNow());
}

std::vector<Path> SaveStore::CommittedFiles(bool& damaged) {
    std::vector<Path> committed;
    try {
        if (!files.IsFile(commitList)) Fail("it is not a regular file");
        const std::vector<std::string> lines = Split(files.Read(commitList, LargestList), '\n');
        for (std::size_t number = 1; number <= lines.size(); ++number) {
            const std::string& line = lines[number - 1];
            if (line.empty()) continue;
            // A save lists records alone: anything else is damage, and no file of it is renamed.
            if (!IsRecordFile(line)) Fail("line {} names no record's file", number);
            committed.push_back(commitList.parent_path() / line);
        }
        // A save lists at least one file, so an empty list has lost its lines.
        if (committed.empty()) Fail("it names no file");
        return committed;
    } catch (const std::exception& error) {
        log.Warning("{} cannot be read, and is set aside; the files that wait beside the records stand for it: {}",
                    commitList.string(), error.what());
        damaged = true;
        committed.clear();
    }
    // A commit that fails takes its files away, and a start with no list in place takes those of a cut one: whatever
    // waits now is of this list.
    log.Guarded([&] {
        for (const Path& folder : {mainFolder, backupFolder}) {
            for (const Path& name : files.List(folder)) {
                if (name.extension() == ".tmp" && IsRecordFile((folder.filename() / name.stem()).string())) {
                    committed.push_back(folder / name.stem());
                }
            }
        }
    });
    return committed;
}

void SaveStore::RemoveCutCommit() {
    for (const Path& folder : {mainFolder, backupFolder}) {
        for (const Path& name : files.List(folder)) {
            if (name.extension() == ".tmp" && IsRecordFile((folder.filename() / name.stem()).string())) {
                files.Remove(folder / name);
            }
        }
    }
}

bool SaveStore::FinishCommit(std::optional<std::vector<Path>> listed) {
    unfinished.clear();
    if (!files.Exists(commitList)) return true;
    bool damaged = false;
    std::string failure;
    if (!listed) listed = CommittedFiles(damaged);
    for (const Path& file : *listed) {
        try {
            SetAsideUnlessFile(TemporaryOf(file));
            if (!files.Exists(TemporaryOf(file))) continue;
            SetAsideUnlessFile(file);
            files.Rename(TemporaryOf(file), file);
        } catch (const std::exception& error) {
            unfinished.push_back(file);
            failure = error.what();
        }
    }
    try {
        if (!failure.empty()) Fail("{}", failure);
        if (damaged) {
            files.SetAside(commitList, clock.UtcNow());
        } else {
            files.Remove(commitList);
        }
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
        changes.push_back({FileOf(mainFolder, entry.record->type), std::move(text)});
        changed.push_back(&entry);
    }
    if (!Commit(changes)) return false;
    for (std::size_t i = 0; i < changed.size(); ++i) changed[i]->written = std::move(changes[i].text);

    // The copies for "BackUps" are a commit of their own, after the records: a disk with room for the records alone
    // keeps what the player did, and takes the copies at a later save.
    if (!Commit(pendingBackups)) return false;
    pendingBackups.clear();
    return true;
}

}  // namespace core
