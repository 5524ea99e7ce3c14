// Wires the platform to the game and runs it in a window.
#include "Startup.h"
#include "core/FileService.h"
#include "engine/Director.h"
#include "engine/Resources.h"
#include "platform/Clocks.h"
#include "platform/CommandLine.h"
#include "platform/CurlHttp.h"
#include "platform/DiskFiles.h"
#include "platform/Font.h"
#include "platform/LogFile.h"
#include "platform/Mixer.h"
#include "platform/PlatformError.h"
#include "platform/Window.h"

#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>

namespace hg {
namespace {

constexpr const char* kTitle = "蜜林守卫 Honeyguard";
constexpr const char* kIcon = "images/app_icon.png";
constexpr const char* kLogName = "honeyguard.log";
// How long a start that was asked to end may take to finish before it is ended where it stands.
constexpr unsigned kSecondsToEndAStart = 10;

volatile std::sig_atomic_t g_IsAskedToEnd = 0;
volatile std::sig_atomic_t g_IsPlaying = 0;

// The game ends as when its window is closed, at its next frame. A start that never came to its first frame would keep
// it waiting, so the alarm's own signal ends that: no save depends on a start to finish.
void AskToEnd(int /*signal*/)
{
    g_IsAskedToEnd = 1;
    if (!g_IsPlaying)
        alarm(kSecondsToEndAStart);
}

// Before the window opens, so that SDL leaves the signals to the game.
void HearSignalsToEnd()
{
    struct sigaction action {};
    action.sa_handler = AskToEnd;
    sigemptyset(&action.sa_mask);
    for (const int signal : {SIGTERM, SIGINT})
        sigaction(signal, &action, nullptr);
}

Usage GameUsage()
{
    using enum Option::Kind;
    return {"honeyguard",
            "Honeyguard (蜜林守卫), a tower-defence game. The mouse is the finger, and Escape goes back.",
            {{"--data-dir", Text, "Where progress is saved (default: $XDG_DATA_HOME/honeyguard)"},
             {"--activity-host", Address, "The festival's web service; port 9448 when none is given (default: none)"},
             {"--debug", Flag, "Turn the cheats on, and show the whole log"}}};
}

Settings SettingsFrom(const Arguments& arguments)
{
    return {.dataDir = arguments.Text("--data-dir").value_or(""),
            .activityHost = arguments.Text("--activity-host").value_or(""),
            .debug = arguments.Has("--debug")};
}

// Answers the icon's file, which also shows that the resources were baked.
std::string FindResources()
{
    Resources::AddSearchPath(ResourceFolder());
    const auto icon = Resources::Resolve(kIcon);
    if (!icon)
        throw PlatformError("the resources are missing from " + ResourceFolder() + "; ./play builds them");
    return *icon;
}

// The log's file lies beside the save, which only a running game holds: it opens once the folder is the game's to
// write.
void Start(const Settings& settings, LogFile& log)
{
    const EStartResult result = StartGame(settings);
    if (result == EStartResult::AlreadyRunning)
        throw PlatformError("the game is already running with this save");
    if (result != EStartResult::Running)
        throw PlatformError("the game could not start; the log above says why");
    FileService::GetInstance().WhenWritable([&log] { log.Open(PathBesideSave(kLogName)); });
}

void Play(const Settings& settings)
{
    HearSignalsToEnd();
    LogFile log(settings.debug);
    DiskFiles files;
    GetServices().files = &files;
    const std::string icon = FindResources();

    Font font;
    Window window(kTitle, font);
    window.SetIcon(icon);
    SystemClock clock;
    CurlHttp http;
    const std::unique_ptr<Audio> audio = OpenMixer();
    GetServices() = {&files, &font, &clock, audio.get(), &http, &window};

    Start(settings, log);
    g_IsPlaying = 1;
    alarm(0);
    FileService::GetInstance().WriteInBackground();
    window.Run([] {
        if (g_IsAskedToEnd) {
            Director::Get().Quit();
            return;
        }
        Director::Get().Tick();
        EndGameFrame();
    });
    const bool isSaved = ShutDownGame();
    FileService::GetInstance().WhenWritable({});
    if (!isSaved)
        throw PlatformError("the progress could not be saved");
}

} // namespace
} // namespace hg

int main(int argc, char** argv)
{
    const hg::Arguments arguments = hg::ParseCommandLine(hg::GameUsage(), argc, argv);
    if (arguments.exitStatus)
        return *arguments.exitStatus;
    try {
        hg::Play(hg::SettingsFrom(arguments));
        return EXIT_SUCCESS;
    } catch (const hg::PlatformError& error) {
        std::fprintf(stderr, "honeyguard: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
