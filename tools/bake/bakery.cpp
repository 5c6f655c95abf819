/*
 * Bakes the sources whose recorded inputs or outputs no longer match, stage by stage, and keeps
 * the ledger in step. BakeAll sorts the sources into stages, Bake handles one of them on some
 * thread, and its record or error waits in a Work until the stage has ended. Only then does a
 * single thread gather the results, so the ledgers need no lock.
 */
#include "bake/bakery.h"

#include <atomic>
#include <thread>

namespace bake {

namespace {

using Ledger = OrderedMap<std::string, JobRecord>;

struct Work {
    const Recipe* recipe;
    Job job;
    bool baked = false;
    std::string error;
};

// The longest suffix wins: "ant.model.json" goes to ".model.json" even if ".json" is listed too.
const Recipe& RecipeFor(const std::string& source, const std::vector<Recipe>& recipes) {
    const Recipe* best = nullptr;
    for (const Recipe& recipe : recipes) {
        if (source.ends_with(recipe.suffix) && (!best || recipe.suffix.size() > best->suffix.size())) best = &recipe;
    }
    if (!best) Fail("assets/{}: there is no recipe for this kind of file", source);
    return *best;
}

// Inputs are compared by content, outputs only by being there.
bool IsFresh(const JobRecord& record, const IFileSystem& files) {
    const auto unchanged = [&](const auto& input) {
        return files.Exists(input.first) && HashOf(files.Read(input.first)) == input.second;
    };
    return std::all_of(record.inputs.begin(), record.inputs.end(), unchanged) &&
           std::all_of(record.outputs.begin(), record.outputs.end(), [&](auto& file) { return files.Exists(file); });
}

void Bake(Work& work, const Folders& folders, const IFileSystem& files, const Ledger& before) {
    Job& job = work.job;
    if (const JobRecord* last = before.Find(job.source); last && IsFresh(*last, files)) {
        job.record = *last;
        return;
    }
    // An exception that left the thread would end the program, so it is kept as text for BakeAll.
    try {
        job.Read(job.source);
        // The recipe's code counts as input, so changing it makes the record stale.
        for (const std::string& code : work.recipe->code) {
            for (const Path& file : files.List(folders.project / code)) job.Input(code / file);
        }
        work.recipe->bake(job);
        work.baked = true;
    } catch (const std::exception& error) {
        work.error = fmt::format("assets/{}: {}", job.source, error.what());
    }
}

template <class Action>
void InParallel(std::size_t count, Action action) {
    std::atomic<std::size_t> next = 0;
    // hardware_concurrency may return 0. The threads are joined when the vector is destroyed,
    // which comes before `next` goes.
    std::vector<std::jthread> threads(std::max(1u, std::thread::hardware_concurrency()));
    for (std::jthread& thread : threads) {
        thread = std::jthread([&] {
            for (std::size_t i = next++; i < count; i = next++) action(i);
        });
    }
}

// Compares with the outputs of all sources together, so a file that has passed from one source to
// another stays.
void RemoveOrphans(const Ledger& before, const Ledger& after, IFileSystem& files) {
    std::set<std::string> made;
    for (const auto& [source, record] : after) made.insert(record.outputs.begin(), record.outputs.end());
    for (const auto& [source, record] : before) {
        for (const std::string& file : record.outputs) {
            if (!made.contains(file)) files.Remove(file);
        }
    }
}

}  // namespace

int BakeAll(const Folders& folders, const Path& ledger, IFileSystem& files, const std::vector<Recipe>& recipes) {
    Ledger before;
    if (files.Exists(ledger)) ReadJson(files.Read(ledger), before);

    std::map<int, std::vector<Work>> stages;
    for (const Path& file : files.List(folders.project / "assets")) {
        const Recipe& recipe = RecipeFor(file.string(), recipes);
        if (recipe.bake) stages[recipe.stage].push_back({&recipe, Job(folders, files, file, recipe.suffix.size())});
    }

    Ledger after;
    int baked = 0;
    std::string firstError;
    // A later stage checks its records after the earlier ones have written, so a changed output
    // makes its readers bake again.
    for (auto& [stage, works] : stages) {
        InParallel(works.size(), [&](std::size_t i) { Bake(works[i], folders, files, before); });
        for (Work& work : works) {
            baked += work.baked;
            // A failed source gets no record and is therefore tried again next time.
            if (work.error.empty()) after[work.job.source] = std::move(work.job.record);
            if (firstError.empty()) firstError = work.error;
        }
    }
    RemoveOrphans(before, after, files);
    // If nothing was baked, `after` holds only records copied from `before`, so equal sizes mean
    // equal ledgers.
    if (baked > 0 || after.size() != before.size()) files.WriteAtomically(ledger, WriteJson(after));
    if (!firstError.empty()) Fail("{}", firstError);
    return baked;
}

}  // namespace bake
