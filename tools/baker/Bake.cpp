/*
 * Plans the jobs, leaves out those whose files are up to date, and makes the rest or takes them
 * from the cache. The ledger decides what is up to date: it maps each file to the hash of its
 * job's inputs and is written before the work and again after it. While the tasks run, each one
 * changes only its own Task and its own files; the ledger and the counts are touched before and
 * after, by Bake alone.
 */
#include "baker/Bake.h"

#include "baker/Parallel.h"
#include "baker/Plan.h"

#include <map>
#include <set>

namespace hg::baker {
namespace {

// Each baked file, with the key of the job that made it.
using Ledger = std::map<std::string, std::string>;
constexpr const char* kLedgerName = ".ledger";
// Never equal to a key, which is 40 hex digits, so a file marked this way is stale on the next
// run.
constexpr const char* kUnfinished = "unfinished";

// Points into the plan's jobs, so the plan must outlive it. Run fills in the last two fields.
struct Task {
    const Job* job;
    std::string key;
    bool cached = false;
    std::string error;
};

Ledger ReadLedger(const fs::path& target)
{
    Ledger ledger;
    // A missing ledger reads as an empty one, and a line without exactly two fields is skipped,
    // which makes its file stale.
    for (const std::string& line : Split(TryReadFile(target / kLedgerName).value_or(""), '\n'))
        if (const auto fields = Split(line, '\t'); fields.size() == 2)
            ledger[fields[0]] = fields[1];
    return ledger;
}

void WriteLedger(const fs::path& target, const Ledger& ledger)
{
    std::string text;
    for (const auto& [name, key] : ledger)
        text.append(name).append("\t").append(key).append("\n");
    WriteFile(target / kLedgerName, text);
}

void Enter(Ledger& ledger, const Job& job, const std::string& key)
{
    for (const std::string& output : job.outputs)
        ledger[output] = key;
}

bool IsFresh(const Job& job, const std::string& key, const Ledger& ledger, const fs::path& target)
{
    // One missing or outdated file makes the whole job stale, since a job makes its files
    // together. Only existence is checked, so a file changed by hand stays as it is.
    return std::ranges::all_of(job.outputs, [&](const std::string& output) {
        return ledger.contains(output) && ledger.at(output) == key && fs::exists(target / output);
    });
}

void Run(Task& task, const fs::path& target, const Cache& cache)
{
    const Job& job = *task.job;
    // An error stays with its task, so that the others go on and Bake can report them all.
    try {
        auto files = job.worthCaching ? cache.Find(task.key, job.outputs.size()) : std::nullopt;
        task.cached = files.has_value();
        if (!files)
            files = job.make();
        if (job.worthCaching && !task.cached)
            cache.Store(task.key, *files);
        // Should the job make fewer files than it names, `at` throws and the job gets the blame.
        for (size_t index = 0; index < job.outputs.size(); ++index)
            WriteFile(target / job.outputs[index], files->at(index));
    } catch (const std::exception& error) {
        task.error = Blame(job.source, error);
    }
}

// Lists the jobs whose files are out of date, and removes the files that no job makes any more.
std::vector<Task> TakeStock(const std::vector<Job>& jobs, const fs::path& target, Ledger& ledger)
{
    const Ledger before = ReadLedger(target);
    std::vector<Task> tasks;
    for (const Job& job : jobs) {
        const std::string key = Hash(job.inputs);
        const bool fresh = IsFresh(job, key, before, target);
        Enter(ledger, job, fresh ? key : kUnfinished);
        if (!fresh)
            tasks.push_back({&job, key});
    }
    // Only files named in the previous ledger are removed; anything else in the folder stays.
    // Stale jobs are entered by now too, so their old files survive a failed bake.
    for (const auto& [name, key] : before)
        if (!ledger.contains(name))
            fs::remove(target / name);
    return tasks;
}

} // namespace

Outcome Bake(const fs::path& sources, const fs::path& target, const Cache& cache)
{
    const Plan plan = MakePlan(sources);
    Ledger ledger;
    std::vector<Task> tasks = TakeStock(plan.jobs, target, ledger);
    // Written first too, so that an interrupted run leaves no new file under an old key.
    WriteLedger(target, ledger);
    ForEachIndex(tasks.size(), [&](size_t index) { Run(tasks[index], target, cache); });

    Outcome outcome;
    // A set, so that a fault met by several jobs is told once and the order doesn't depend on
    // which task ended first.
    std::set<std::string> errors(plan.errors.begin(), plan.errors.end());
    for (const Task& task : tasks) {
        if (task.error.empty()) {
            // A failed task keeps its unfinished mark and is tried again next time.
            Enter(ledger, *task.job, task.key);
            ++(task.cached ? outcome.cached : outcome.baked);
        } else {
            errors.insert(task.error);
        }
    }
    outcome.errors.assign(errors.begin(), errors.end());
    WriteLedger(target, ledger);
    // Without a job that ran, nothing new was stored, so there is no need to tidy up.
    if (outcome.baked > 0)
        cache.DropOldEntries();
    return outcome;
}

} // namespace hg::baker

#ifdef __SANITIZE_ADDRESS__
// Fontconfig keeps its configuration behind offsets that the leak checker cannot follow, which would fail every bake.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig\n";
}
#endif
