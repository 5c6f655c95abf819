#pragma once

#include <memory>
#include <optional>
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
/// so a kill at any moment leaves the whole old save or the whole new one; where a rename cannot be done, the records
/// are read from the files that wait beside them. A list that cannot be read is set aside, and the waiting files
/// stand for it: a commit that fails takes its own away, and a start with no list takes those of a cut one.
///
/// The copies in "BackUps", of each record as it was at this start (and of a record this run does not load, where its
/// backup is damaged), and the files that a load makes anew wait for the next save and land in a commit of their own
/// after its records: until then the main files still hold what they had.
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
        std::string text;
    };

    SaveRecord& Get(const RecordType& type);
    Entry Load(const RecordType& type);
    static std::unique_ptr<SaveRecord> NewRecord(const RecordType& type);
    /// No record if the file is missing or broken; a broken one is set aside.
    Entry LoadSaveFile(const RecordType& type, const Path& folder);
    /// Puts every change in place, or none of them. False, and logged, if any step failed: once its list is in place,
    /// what it holds lands at the next save or start; before, its files are taken away.
    bool Commit(const std::vector<Change>& changes);
    /// Does the renames of a commit whose list is in place, of the files `listed` by the commit that has just put it
    /// there, or else of those that it names. False, and logged, if one could not be done: those files are then
    /// `unfinished`.
    bool FinishCommit(std::optional<std::vector<Path>> listed = {});
    /// The files that the list in place names, or, if it cannot be read (`damaged`), those that wait beside them.
    std::vector<Path> CommittedFiles(bool& damaged);
    /// Takes away the files of a commit that was cut off before its list was in place.
    void RemoveCutCommit();
    /// A folder, a pipe or a device where a file of the store belongs would make every save fail.
    void SetAsideUnlessFile(const Path& file);
    /// Queues a copy of each main file whose backup is damaged or missing, before any record loads.
    void CopyUnloadedRecords();
    /// Replaces any copy of the same file; an empty text only takes it away.
    void QueueBackup(Change copy);

    IFileSystem& files;
    IClock& clock;
    Log& log;
    Path mainFolder;
    Path backupFolder;
    Path commitList;
    std::vector<Entry> registeredSaveable;
    /// Copies for "BackUps" that the next save commits after its records.
    std::vector<Change> pendingBackups;
    /// The files of the commit in place whose renames could not be done.
    std::vector<Path> unfinished;
};

}  // namespace core
