// The game's life cycle, as the window and the playtest tool drive it: start, end of each frame, orderly exit.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace hg {

class Host;

struct Settings {
    std::string dataDir;                      // where saves live; empty means $XDG_DATA_HOME/honeyguard
    std::optional<std::string> initialRecord; // this text becomes the save file before it is first read
    std::optional<uint64_t> seed;             // overrides every seed that the game chooses
    std::string activityHost;                 // "host:port" of the activity web service; empty for none
    bool debug = false;                       // cheats on
    std::shared_ptr<Host> host;               // null on the desktop

    std::string fallbackKey = "quarvelinbostrep"; // the save's key on a device that has no id
    std::string complainEmail = "support@honeyguard.example";
    std::string channelId = "100001";
};

enum class EStartResult {
    Running,        // a scene is shown
    AlreadyRunning, // another copy of the game holds the same save
    Failed,         // an error left the game without a scene
};

// Call once, when the engine has its files, clock and sound. Unless it gives Running, exit with a failure.
EStartResult StartGame(const Settings& settings);

// Where a file of that name lies beside the save, once StartGame has run.
std::string PathBesideSave(const std::string& name);

// Call after every tick: writes what the frame saved.
void EndGameFrame();

// Removes the running scene, then saves once. False when the progress could not be written.
bool ShutDownGame();

} // namespace hg
