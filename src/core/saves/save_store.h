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
///
/// A save is one commit: every changed file is written beside its place, then a list of them ("saves.commit") is put
/// in place, and only then are they renamed. A store that finds a list finishes its renames before it reads anything,
/// so a kill at any moment leaves the whole old save or the whole new one. The copies in "BackUps" and the files that a
/// load makes anew wait for the next save and land in its commit: until then the main files still hold what they had.
class SaveStore {
public:
    SaveStore(const Host& host, Log& log);

    /// Writes every record handed out so far that has changed, in one commit. False, and logged, if it could not be
    /// written; then it is all written again by the next save.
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

    /// A file of the next commit.
    struct Change {
        Path file;
        std::string_view type;
        std::string text;
    };

    SaveRecord& Get(const RecordType& type);
    Entry Load(const RecordType& type);
    static std::unique_ptr<SaveRecord> NewRecord(const RecordType& type);
    /// No record if the file is missing or broken; a broken one is set aside.
    Entry LoadSaveFile(const RecordType& type, const Path& folder);
    /// Puts every change in place, or none of them. False, and logged, if any step failed: once its list is in place,
    /// what it holds lands at the next save or start.
    bool Commit(const std::vector<Change>& changes);
    /// Does the renames of a commit whose list is in place. False, and logged, if one could not be done.
    bool FinishCommit();

    IFileSystem& files;
    IClock& clock;
    Log& log;
    Path mainFolder;
    Path backupFolder;
    Path commitList;
    std::vector<Entry> registeredSaveable;
    /// Copies for "BackUps" that the next commit takes along.
    std::vector<Change> pendingBackups;
};

}  // namespace core
