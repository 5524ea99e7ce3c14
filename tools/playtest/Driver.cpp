/*
 * Runs the game on headless services and steps it tick by tick. `Start` or `StartBlank` must come
 * first, since whatever needs the machine goes through `Running`, which throws without one. Input
 * calls queue touches, keys or text and then tick, so the game has reacted by the time they
 * return. Sounds are logged in place of being played, and web answers are waited for, which keeps
 * a run repeatable.
 */
#include "playtest/Driver.h"

#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/ScrollView.h"
#include "platform/Camera.h"
#include "platform/CurlHttp.h"
#include "platform/Headless.h"
#include "platform/Mixer.h"
#include "playtest/PhoneHost.h"
#include "playtest/Screen.h"

#include <filesystem>
#include <set>
#include <utility>

namespace hg {
namespace {

// Never reset, not even by `Quit`: a second driver in the same process cannot start.
bool g_ProcessHasPlayed = false;

class SilentAudio : public Audio {
public:
    void PlayMusic(const std::string& path, bool /*loop*/) override { heard.music = Checked(path); }
    void StopMusic() override { heard.music.reset(); }
    int PlayEffect(const std::string& path) override
    {
        heard.effects.push_back(Checked(path));
        // The count so far serves as the id, so ids begin at 1 and do not repeat.
        return int(heard.effects.size());
    }
    void StopEffect(int /*id*/) override {}

    SoundLog heard;

private:
    const std::string& Checked(const std::string& path)
    {
        // `insert` reports true only for a new path, so a missing sound is logged once however
        // often it is played.
        if (m_Checked.insert(path).second && !FindSound(path))
            Log::Error("missing sound {}", path);
        return path;
    }

    std::set<std::string> m_Checked;
};

// Makes each delivery wait for the outstanding answers. While held it returns before the wait, so
// ticks go on without them.
class LockstepHttp : public CurlHttp {
public:
    void Deliver() override
    {
        if (held)
            return;
        WaitForAnswers();
        CurlHttp::Deliver();
    }

    bool held = false;
};

Input& GetInput()
{
    return Director::Get().GetInput();
}

std::int64_t TicksIn(double seconds)
{
    return std::llround(seconds * kTicksPerSecond);
}

// Begins at the parent, so a scroll view is not taken as its own surroundings; the nearest one
// wins.
Ptr<ScrollView> ScrollViewAround(const NodePtr& node)
{
    for (NodePtr above = node->Parent(); above; above = above->Parent())
        if (auto view = As<ScrollView>(above))
            return view;
    return nullptr;
}

// Its centre lies in the view's box, and a touch there would not go to something over the view, such as a bar along
// the view's edge.
bool IsInView(const ScrollView& view, const Node& node)
{
    const Vec2 place = Screen::CenterOf(node);
    if (!view.Contains(place))
        return false;
    // Climbs from the node that would take the touch. Meeting the view means that the view or
    // something inside it takes the touch; no taker at all is fine too.
    const NodePtr taker = Input::NodeInTheWay(place);
    for (NodePtr above = taker; above; above = above->Parent())
        if (above.get() == &view)
            return true;
    return !taker;
}

} // namespace

// Members are destroyed in reverse order, so the camera, made with the font of `headless`, goes
// before it.
struct Driver::Machine {
    explicit Machine(const std::string& resources) : headless(resources) {}

    SilentAudio audio;
    LockstepHttp http;
    Headless headless;
    std::optional<Camera> camera;
};

Driver::Driver(PlaytestOptions options) : options(std::move(options)) {}

Driver::~Driver()
{
    // The game shuts down while its services and its save folder still exist; only then may the
    // machine and the folder go. A folder that the caller chose is not deleted.
    Quit();
    m_Machine.reset();
    std::error_code ignored;
    if (!m_TemporaryFolder.empty())
        std::filesystem::remove_all(m_TemporaryFolder, ignored);
}

void Driver::Start()
{
    // Called for its effect: it fills in `dataDir` before the settings reach `StartGame`.
    DataDir();
    StartMachine();
    if (options.phone)
        options.settings.host = std::make_shared<PhoneHost>(options.deviceInfo, options.control);
    const EStartResult result = StartGame(options.settings);
    if (result != EStartResult::Running)
        throw PlaytestError(result == EStartResult::Failed ? "the game did not start" : "another game holds the save");
    // Set only after a successful start, so that `Quit` does not shut down a game that never ran.
    m_GameRuns = true;
    Tick();
}

// `m_GameRuns` stays false, so ticks skip `EndGameFrame` and `Quit` has nothing to do.
void Driver::StartBlank()
{
    StartMachine();
    Director::Get().RunScene(Node::Create(kScreenSize));
    Tick();
}

void Driver::StartMachine()
{
    if (std::exchange(g_ProcessHasPlayed, true))
        throw PlaytestError("a process can start only one game; ctest gives each test a process of its own");
    m_Machine = std::make_unique<Machine>(options.resources);
    // The services get plain pointers into the machine, which therefore has to outlive the game.
    // The same holds for `options.web`.
    GetServices().audio = &m_Machine->audio;
    GetServices().http = options.web ? options.web : &m_Machine->http;
    if (options.now)
        SetClock(*options.now);
}

Driver::Machine& Driver::Running() const
{
    if (!m_Machine)
        throw PlaytestError("the game has not been started");
    return *m_Machine;
}

bool Driver::Quit()
{
    // Only the first call after a start shuts the game down; further calls, or one without a game,
    // answer true.
    return !std::exchange(m_GameRuns, false) || ShutDownGame();
}

const std::string& Driver::DataDir()
{
    if (options.settings.dataDir.empty()) {
        std::string folder = std::filesystem::temp_directory_path() / "honeyguard-XXXXXX";
        // `mkdtemp` replaces the X's in place, so `folder` then holds the real name.
        if (!mkdtemp(folder.data()))
            throw PlaytestError("cannot make " + folder);
        options.settings.dataDir = m_TemporaryFolder = folder;
    }
    return options.settings.dataDir;
}

void Driver::Tick()
{
    Running().headless.Tick();
    if (m_GameRuns)
        EndGameFrame();
    if (afterTick)
        afterTick();
}

void Driver::Wait(double seconds)
{
    for (auto ticks = TicksIn(seconds); ticks > 0; --ticks)
        Tick();
}

bool Driver::WaitUntil(const std::function<bool()>& condition, double limit)
{
    // The condition is tested before each tick: one that already holds costs no tick, and a limit
    // of 0 still gets one test.
    for (auto ticks = TicksIn(limit); !condition(); --ticks) {
        if (ticks <= 0)
            return false;
        Tick();
    }
    return true;
}

void Driver::SetClock(std::int64_t epoch)
{
    Running().headless.clock.Set(double(epoch));
}

void Driver::HoldHttp(bool hold)
{
    Running().http.held = hold;
}

void Driver::Tap(std::string_view path)
{
    Tap(Screen::Get(path));
}

void Driver::Tap(const NodePtr& node)
{
    if (!node || !node->IsShown())
        throw PlaytestError(fmt::format("cannot tap '{}': it is not shown", node ? node->Name() : ""));
    const Vec2 center = Screen::CenterOf(*node);
    if (!Rect(Vec2{}, kScreenSize).Contains(center))
        throw PlaytestError(fmt::format("cannot tap '{}': it is off the screen", node->Name()));
    Tap(center);
}

void Driver::Tap(Vec2 point)
{
    GetInput().TouchDown(point);
    GetInput().TouchUp(point);
    Tick();
}

void Driver::Drag(Vec2 from, Vec2 to, double seconds)
{
    // At least one tick, so a drag of zero seconds still moves. With 3 ticks the moves go to 1/3,
    // 2/3 and the whole of the way, ending exactly on `to`.
    const auto ticks = std::max<std::int64_t>(TicksIn(seconds), 1);
    GetInput().TouchDown(from);
    for (std::int64_t tick = 1; tick <= ticks; ++tick) {
        // With equal ends no move is sent: the touch is simply held still for the given time.
        if (from != to)
            GetInput().TouchMove(Lerp(from, to, double(tick) / double(ticks)));
        Tick();
    }
    GetInput().TouchUp(to);
    Tick();
}

void Driver::Wheel(Vec2 point, double notches)
{
    GetInput().Wheel(point, notches);
    Tick();
}

void Driver::Press(Key key)
{
    GetInput().KeyReleased(key);
    Tick();
}

void Driver::Type(std::string_view text)
{
    GetInput().TypeText(text);
    Tick();
}

void Driver::Reveal(std::string_view path)
{
    constexpr int kMostNotches = 400;
    constexpr double kGlideSeconds = 0.5;
    const NodePtr node = Screen::Get(path);
    const Ptr<ScrollView> view = ScrollViewAround(node);
    // A node outside any scroll view is left as it is.
    for (int turn = 0; view && !IsInView(*view, *node); ++turn) {
        if (turn == kMostNotches)
            throw PlaytestError(fmt::format("cannot scroll '{}' into view", path));
        const Vec2 place = Screen::CenterOf(*node);
        const Rect box = view->ScreenBox();
        // A covered node goes on towards the middle.
        const Rect goal = view->Contains(place) ? Rect::Around(box.Center(), {}) : box;
        const bool vertical = view->Content()->GetSize().height > view->GetSize().height;
        // Say the box spans y 100 to 500. A centre at 650 is above the top and gets notch 1; one
        // at 40 gets -1. A covered centre at 450 is measured against the middle, 300, and gets 1.
        Wheel(box.Center(), (vertical ? place.y > goal.Top() : place.x < goal.x) ? 1 : -1);
        // Lets the scrolling settle before the place is looked at again.
        Wait(kGlideSeconds);
    }
}

const SoundLog& Driver::Sounds() const
{
    return Running().audio.heard;
}

Camera& Driver::GetCamera()
{
    Machine& machine = Running();
    const auto backend = options.softwareRenderer ? Camera::Backend::Software : Camera::Backend::OpenGl;
    // Made at the first use, which fixes the renderer and the scale; later changes to those
    // options have no effect.
    if (!machine.camera)
        machine.camera.emplace(machine.headless.font, backend, options.shotScale);
    return *machine.camera;
}

void Driver::Shot(const std::string& file)
{
    if (!SavePng(GetCamera().Shoot(), file))
        throw PlaytestError("cannot write " + file);
}

} // namespace hg
