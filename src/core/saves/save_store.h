#pragma once

#include <memory>
#include <vector>

#include "core/saves/saveable_base.h"
#include "engine/base/event.h"
#include "engine/host/host.h"

namespace core {

/// Keeps records in "Saves/<Type>.sav", with the state they had when this run first loaded them in "BackUps".
/// Nothing on the disk can stop the game: a broken file falls back to its backup and then to the defaults, and what
/// cannot be written is logged and stays in memory.
class SaveStore {
public:
    SaveStore(const Host& host, Log& log);

    /// Writes every record handed out so far that has changed. False, and logged, if any could not be written.
    bool Save();

    /// For state that lives outside its record and is copied in only when it matters.
    Event<> OnBeforeSave;

protected:
    struct RecordType {
        std::string_view name;
        std::string_view module;
        std::unique_ptr<SaveRecord> (*create)();
    };

    template <class T>
    T& Get() {
        const auto create = []() -> std::unique_ptr<SaveRecord> { return std::make_unique<T>(); };
        return static_cast<T&>(Get({TypeName<T>(), Archive::ModuleOf<T>(), create}));
    }

private:
    struct Entry {
        std::unique_ptr<SaveRecord> record;
        /// What this run last wrote to the main file, or read from it.
        std::string written;
    };

    SaveRecord& Get(const RecordType& type);
    Entry Load(const RecordType& type);
    static std::unique_ptr<SaveRecord> NewRecord(const RecordType& type);
    /// No record if the file is missing or broken; a broken one is set aside.
    Entry LoadSaveFile(const RecordType& type, const Path& folder);
    bool WriteFile(const Path& folder, std::string_view type, const std::string& text);

    IFileSystem& files;
    Log& log;
    Path mainFolder;
    Path backupFolder;
    std::vector<Entry> registeredSaveable;
};

}  // namespace core
