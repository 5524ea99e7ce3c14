// `playtest gallery DIR`: a picture of every scene and animation, and contact sheets of them and of all pictures.
#include "engine/Director.h"
#include "engine/Log.h"
#include "platform/DiskFiles.h"
#include "playtest/BakedFiles.h"
#include "playtest/Command.h"
#include "playtest/Exhibit.h"
#include "playtest/Trial.h"
#include "playtest/gallery/ContactSheets.h"
#include "playtest/gallery/Scene.h"

#include <algorithm>
#include <filesystem>
#include <thread>

namespace hg::Gallery {
namespace {

constexpr double kSheetScale = 2;
constexpr double kParticleSeconds = 0.4;

// The name is what --only searches and what labels the printed row. For a scene it is also the
// path of its picture inside the gallery folder.
struct Job {
    std::string name;
    // Gets a game that has not been started.
    std::function<void(Driver&)> draw;
};

void Shoot(Driver& game, const std::string& file)
{
    // Names may hold slashes, as in screens/shop, so the folder in between has to exist before the
    // picture is written.
    std::filesystem::create_directories(std::filesystem::path(file).parent_path());
    game.Shot(file);
}

Job SceneJob(const Scene& scene, const std::string& folder)
{
    // The lambda runs long after this function has returned, so it captures copies of the scene
    // and the folder. Its before hook must come ahead of StartAs, while the game is not yet
    // started.
    return {scene.name, [=](Driver& game) {
                if (scene.before)
                    scene.before(game);
                StartAs(game, scene.player);
                TakeSteps(game, scene.steps);
                Shoot(game, fmt::format("{}/{}.png", folder, scene.name));
            }};
}

// Skeletons and particle systems.
Job AnimationsJob(const std::string& folder)
{
    return {"animations", [=](Driver& game) {
                game.StartBlank();
                auto files = BakedSkeletons();
                for (const std::string& file : FilesIn(ResourceFolder() + "/particles", ".json"))
                    files.push_back("particles/" + file);
                // One game shows all the files in turn, each as a new running scene. The wait
                // gives a particle system time to put something on the screen before the shot.
                for (const std::string& file : files) {
                    Director::Get().RunScene(Exhibit(file));
                    game.Wait(kParticleSeconds);
                    Shoot(game, fmt::format("{}/animations/{}.png", folder,
                                            std::filesystem::path(file).stem().stem().string()));
                }
            }};
}

Job PictureSheetsJob(const std::string& folder)
{
    return {"sheets/pictures", [=](Driver& game) {
                game.options.shotScale = kSheetScale;
                game.StartBlank();
                DrawContactSheets(game, BakedPictures(), {8, 11}, folder + "/sheets/pictures");
            }};
}

// Of what the earlier jobs have drawn into that part of the gallery.
Job ShotSheetsJob(const std::string& folder, const std::string& part, SheetStyle style)
{
    return {"sheets/" + part, [=](Driver& game) {
                // The gallery's own part becomes the resource folder, so the shots load like any
                // game picture. The listing happens when the job runs, not when it is made, and so
                // finds what the earlier jobs drew.
                game.options.resources = folder + "/" + part;
                game.options.shotScale = kSheetScale;
                game.StartBlank();
                DrawContactSheets(game, FilesIn(game.options.resources, ".png"), style, folder + "/sheets/" + part);
            }};
}

Json Run(const Job& job, PlaytestOptions options)
{
    // Static, so that the sink can use it without a capture and it outlives this call. Only the
    // first error is kept, as later ones often just follow from it.
    static std::string firstError;
    Log::SetSink([](Log::Level level, std::string_view line) {
        if (level == Log::Level::Error && firstError.empty())
            firstError = line;
    });
    // The caller's data folder is dropped, so that the scenes do not work on that save.
    options.settings.dataDir.clear();
    Driver game(options);
    job.draw(game);
    // DrawGallery counts a job as failed by the mere presence of the error key; an empty object
    // means success.
    return firstError.empty() ? Json::Object() : Json::Object({{"error", firstError}});
}

bool DrawGallery(const PlaytestOptions& options, const Arguments& arguments)
{
    const std::string folder = arguments.Text("DIR").value();
    std::filesystem::create_directories(folder + "/sheets");
    std::vector<Job> shots{AnimationsJob(folder), PictureSheetsJob(folder)};
    for (const Scene& scene : AllScenes())
        shots.push_back(SceneJob(scene, folder));
    const std::vector<Job> sheets{ShotSheetsJob(folder, "screens", {4, 4}), ShotSheetsJob(folder, "lessons", {4, 4}),
                                  ShotSheetsJob(folder, "levels", {8, 7}), ShotSheetsJob(folder, "animations", {3, 3})};

    int done = 0;
    int failed = 0;
    // Two rounds, because the sheets are made from the pictures of the first. The loop works on
    // copies, so filtering leaves the original lists whole.
    for (std::vector<Job> jobs : {shots, sheets}) {
        // An empty filter is found at position 0 of every name and removes nothing. With --only
        // shop, screens/shop stays and sheets/screens goes.
        std::erase_if(jobs, [only = arguments.Text("--only").value_or("")](const Job& job) {
            return job.name.find(only) == only.npos;
        });
        std::vector<std::function<Json()>> work;
        work.reserve(jobs.size());
        // Each piece of work refers to its element of jobs, so the vector must not change until
        // RunApart is done.
        for (const Job& job : jobs)
            work.emplace_back([&] { return Run(job, options); });
        // Rows carry no name of their own and are matched by position, which needs them to arrive
        // in the order of the work.
        auto job = jobs.begin();
        RunApart(work, int(arguments.Integer("--jobs").value_or(std::thread::hardware_concurrency())), [&](Json row) {
            row.Set("scene", job++->name);
            PrintLine(row);
            ++done;
            failed += row.Has("error");
        });
    }
    PrintLine(Json::Object({{"scenes", done}, {"failed", failed}}));
    // A filter that matches no job counts as a failure, so a mistyped name does not pass as
    // success.
    return done > 0 && failed == 0;
}

const WholeRun kGallery({"gallery",
                         "Draws every screen, pop-up, lesson, level and animation, with contact sheets",
                         {{"DIR", Option::Kind::Text, "Where the pictures go"},
                          {"--only", Option::Kind::Text, "The scenes whose names contain this, as in screens/shop"},
                          {"--jobs", Option::Kind::Integer, "Scenes side by side (default: one a core)"}}},
                        DrawGallery);

} // namespace
} // namespace hg::Gallery
