/*
 * Turns a folder of sources into a list of jobs and a list of errors. MakePlan walks the files in
 * sorted order, JobsFor picks the makers of jobs by file name or extension, and Claim checks a
 * job's outputs before the job enters the plan. One Sheets object and one map of makers serve the
 * whole walk. A failure is noted against its file and the walk goes on.
 */
#include "baker/Plan.h"

#include "baker/picture/Render.h"
#include "baker/picture/Words.h"
#include "baker/sound/Recipe.h"
#include "baker/sound/Score.h"

#include <nlohmann/json.hpp>

#include <map>
#include <set>

namespace hg::baker {
namespace {

Job CopyJson(const fs::path& sources, const fs::path& file)
{
    const Bytes text = ReadFile(sources / file);
    // The lambda holds its own copy of the text, as the job outlives this call. Parsing only
    // serves to throw on malformed JSON; the bytes go out unchanged.
    const auto checkAndCopy = [text] {
        [[maybe_unused]] const auto parsed = nlohmann::json::parse(text);
        return std::vector{text};
    };
    return {(sources / file).string(), {file.generic_string()}, text, checkAndCopy, false};
}

std::vector<Job> Stamped(std::vector<Job> jobs, const char* stamp)
{
    for (Job& job : jobs)
        job.inputs += stamp;
    return jobs;
}

std::vector<Job> JobsFor(const fs::path& sources, const fs::path& file, Sheets& sheets)
{
    // The two special names are tested before the extensions, so that neither falls through to a
    // rule for its kind.
    if (file == kWordStyles || file.extension() == ".md")
        return {};
    if (file == kWordTable)
        return Stamped(WordJobs(sources), STAMP_picture);
    if (file.extension() == ".svg")
        return Stamped(PictureJobs(sheets, file), STAMP_picture);
    if (file.extension() == ".abc")
        return Stamped({ScoreJob(sources, file)}, STAMP_sound);
    if (file.extension() == ".sounds")
        return Stamped(RecipeJobs(sources, file), STAMP_sound);
    if (file.extension() == ".json")
        return {CopyJson(sources, file)};
    throw std::runtime_error("not a kind of file that can be baked");
}

std::set<fs::path> ListSources(const fs::path& sources)
{
    // The set sorts the paths, so neither the order of jobs nor the first claimant of an output
    // depends on how the system lists folders.
    std::set<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(sources)) {
        const std::string name = entry.path().filename().string();
        if (entry.is_regular_file() && !name.starts_with('.') && !name.ends_with('~'))
            files.insert(entry.path().lexically_relative(sources));
    }
    return files;
}

// Notes the job as the maker of its outputs, which must lie in the baked folder and have no other maker.
void Claim(const Job& job, std::map<std::string, std::string>& makers)
{
    for (const std::string& output : job.outputs) {
        const fs::path path = output;
        // "a/../b.png" fails because its normal form is "b.png". "../b.png" is already normal,
        // hence the separate test for leading dots.
        if (path.is_absolute() || path.lexically_normal().generic_string() != output || output.starts_with(".."))
            throw SourceError(job.source, output + " is not a plain path within the resources");
        if (const auto [maker, isFirst] = makers.emplace(output, job.source); !isFirst)
            throw SourceError(job.source, output + " is also made by " + maker->second);
    }
}

} // namespace

Plan MakePlan(const fs::path& sources)
{
    Plan plan;
    Sheets sheets(sources);
    std::map<std::string, std::string> makers;
    const auto attempt = [&](const fs::path& file, const auto& step) {
        try {
            step();
        } catch (const std::exception& error) {
            plan.errors.push_back(Blame((sources / file).string(), error));
        }
    };
    for (const fs::path& file : ListSources(sources)) {
        std::vector<Job> jobs;
        attempt(file, [&] { jobs = JobsFor(sources, file, sheets); });
        // Each job is attempted by itself, so a refused claim leaves the file's other jobs in the
        // plan.
        for (Job& job : jobs)
            attempt(file, [&] {
                Claim(job, makers);
                plan.jobs.push_back(std::move(job));
            });
    }
    return plan;
}

} // namespace hg::baker
