// Plays the whole game with no window, on a virtual clock, through real touches. The tool and the tests both use it.
#pragma once

#include "Startup.h"
#include "engine/Node.h"

#include <stdexcept>

namespace hg {

// Something that was asked for cannot be done. The tool answers with the message; a test fails with it.
class PlaytestError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Http;

struct PlaytestOptions {
    // Without a data folder the run gets a temporary one.
    Settings settings;
    // The wall clock at the start; a fixed day when absent.
    std::optional<std::int64_t> now;
    // Searched before the game's own resources.
    std::string resources;
    // Runs as on a phone, whose stand-in host answers with these texts.
    bool phone = false;
    std::optional<std::string> deviceInfo;
    std::optional<std::string> control;
    // Answers the web requests in place of the network.
    Http* web = nullptr;
    // How `Shot` draws.
    bool softwareRenderer = false;
    double shotScale = 1;
};

// What the game has asked to hear, by the paths that it gave.
struct SoundLog {
    std::vector<std::string> effects;
    std::optional<std::string> music;
};

class Camera;

// The game's state is global, so a process can start only one game. Paths are those of `playtest/Screen.h`.
class Driver {
public:
    explicit Driver(PlaytestOptions options = {});
    virtual ~Driver();

    // Read when the game starts.
    PlaytestOptions options;
    // For whoever measures the frames.
    std::function<void()> afterTick;

    // The real start-up, and one tick.
    void Start();
    // Only the engine, with an empty scene: for looking at one widget or resource.
    void StartBlank();
    // The orderly exit. False when the progress could not be saved.
    bool Quit();
    // The folder that holds the saves.
    const std::string& DataDir();

    void Tick();
    void Wait(double seconds);
    // Ticks until the condition holds; false when it still does not after `limit` seconds.
    bool WaitUntil(const std::function<bool()>& condition, double limit = 30);
    void SetClock(std::int64_t epoch);
    // A tick waits for the answers to web requests, so that a run can be repeated. While held, none arrives.
    void HoldHttp(bool hold);

    // Each of these ends with one tick. A tap on a node is a touch at its centre, which whatever covers it will get.
    void Tap(std::string_view path);
    void Tap(const NodePtr& node);
    void Tap(Vec2 point);
    void Drag(Vec2 from, Vec2 to, double seconds = 0.3);
    void Wheel(Vec2 point, double notches);
    void Press(Key key);
    void Type(std::string_view text);
    // Turns the wheel over the scroll view that holds the node until the node is in view.
    void Reveal(std::string_view path);

    const SoundLog& Sounds() const;
    Camera& GetCamera();
    // Draws the frame to a PNG file.
    void Shot(const std::string& file);

private:
    struct Machine;
    Machine& Running() const;
    void StartMachine();

    std::unique_ptr<Machine> m_Machine;
    std::string m_TemporaryFolder;
    bool m_GameRuns = false;
};

} // namespace hg
