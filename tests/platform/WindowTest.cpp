// The real window under a virtual X server, worked by xdotool.
#include "platform/Window.h"
#include "Record.h"
#include "engine/Engine.h"
#include "platform/Headless.h"
#include "playtest/ChildProcess.h"
#include "support/GameTest.h"
#include "support/Shell.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <csignal>
#include <regex>
#include <set>
#include <sstream>
#include <thread>

namespace hg {
namespace {

using testing::HasSubstr;
using testing::Not;

// Bounds each wait for the game or its window. The background processes get four times as long, so
// that several waits fit into one run.
constexpr int kPatienceSeconds = 30;
// The installed desktop entry, icons and metainfo all carry this as their file name.
constexpr const char* kDesktopId = "example.honeyguard.Honeyguard";

// Runs xdotool's commands on the window, once there is one.
std::string OnWindow(const std::string& commands)
{
    // With --sync the search waits until a window shows, so timeout has to end it when none comes,
    // and the output is then empty. The class pattern fits any window, which works because each
    // test has a display of its own. Commands after the search act on the window found, also
    // written %1.
    return Shell(fmt::format("timeout {} xdotool search --sync --onlyvisible --class . {}", kPatienceSeconds, commands))
        .output;
}

// The game in the background, ready once its window shows. Only from then on does it take SIGTERM as a request to end
// in order, and only then has its shell made the files that the command names.
class Game : public Background {
public:
    // The base class is initialised first, so the process is already running when the title's
    // initialiser waits for its window.
    explicit Game(const std::string& command)
        : Background(command, 4 * kPatienceSeconds), m_Title(OnWindow("getwindowname"))
    {
    }

    // Empty when no window came.
    const std::string& Title() const { return m_Title; }

private:
    std::string m_Title;
};

struct Installation {
    // Stays false on each early return, where the log alone tells the reason.
    bool succeeded = false;
    // Of building and installing.
    std::string log;
    // What installing added to the build folder, changed or removed there, but for CMake's list of what it installed.
    std::string changedInBuild;
};

// From a build folder that holds only what ./play builds, the targets of the `play` build preset. The folder is made
// afresh beside this one, and is gone again once the game is installed.
Installation InstallAfterPlay(const std::string& prefix)
{
    // A file that cannot be read or parsed becomes an empty Json, which ends in the message about
    // the missing preset.
    const Json presets =
        Json::Parse(DiskFiles().Read(HONEYGUARD_SOURCE_DIR "/CMakePresets.json").bytes).value_or(Json());
    const auto play = std::ranges::find(presets["buildPresets"].Items(), Json("play"),
                                        [](const Json& preset) { return preset["name"]; });
    if (play == presets["buildPresets"].Items().end())
        return {.log = "./play's build preset is missing"};
    std::string targets;
    // Each target brings its own leading space and quotes, so the list can follow --target
    // directly.
    for (const Json& target : (*play)["targets"].Items())
        targets += " '" + target.AsString() + "'";

    // Its path, at the same depth as this folder's, lets the compiler's cache serve it.
    const std::string folder = Shell("printf %s \"$PWD-play\"").output;
    // One line for each file, its checksum and its path, so that both a new file and a changed one
    // alter the listing.
    const std::string contents =
        fmt::format("cd '{}' && find . -type f ! -name install_manifest.txt -exec md5sum {{}} + | sort", folder);
    // One test at a time builds there.
    const std::string lockFile = ResourceFolder() + "/../install-after-play.lock";
    // Two tests build in the same folder and may run as separate processes, so the later one
    // blocks in flock until the first closes its file. O_CLOEXEC keeps the shells started below
    // from inheriting the descriptor, which would hold the lock beyond that close.
    const int lock = open(lockFile.c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0644);
    if (lock < 0 || flock(lock, LOCK_EX) != 0)
        return {.log = "cannot lock " + lockFile};
    Installation installation;
    // The folder is removed first, as a run that was broken off may have left one behind.
    const ShellResult build = Shell(fmt::format(
        "rm -rf '{0}' && cmake -S '{1}' -B '{0}' --preset '{2}' --log-level=WARNING 2>&1 && cmake --build '{0}' "
        "--target{3} 2>&1",
        folder, HONEYGUARD_SOURCE_DIR, (*play)["configurePreset"].AsString(), targets));
    installation.log = build.output;
    if (build.status == 0) {
        // Taken after the build and before the install, so that only the install can make the two
        // listings differ.
        const std::string before = Shell(contents).output;
        const ShellResult install = Shell(fmt::format("cmake --install '{}' --prefix '{}' 2>&1", folder, prefix));
        installation.succeeded = install.status == 0;
        installation.log += install.output;
        // A std::set brings its lines in the order that the set difference below requires,
        // whatever order the locale gave to sort.
        const auto lines = [](const std::string& text) {
            std::set<std::string> found;
            std::istringstream stream(text);
            for (std::string line; std::getline(stream, line);)
                found.insert(line);
            return found;
        };
        std::vector<std::string> changed;
        // Keeps the lines found in just one listing: an added or removed file shows once, a
        // changed one twice, with its old and its new checksum.
        std::ranges::set_symmetric_difference(lines(before), lines(Shell(contents).output),
                                              std::back_inserter(changed));
        installation.changedInBuild = fmt::format("{}", fmt::join(changed, "\n"));
    }
    // Also done after a failed build, and while the lock is still held; after the close it could
    // delete the folder that the next test is building in.
    Shell(fmt::format("rm -rf '{}'", folder));
    close(lock);
    return installation;
}

// Gives each test an X server of its own. The server member is started before the constructor's
// body runs, and the body then points SDL and the shell's tools at it through the environment,
// which later child processes inherit.
class Desktop : public GameTest {
protected:
    Desktop()
    {
        // Xvfb picks a free display itself and prints its number, so 99 becomes ":99" and tests
        // side by side do not clash.
        setenv("DISPLAY", (":" + m_Server.Line()).c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }

    // At a point of the design screen, in a window of its first size; then lets a pop-up come to rest.
    static void Click(Vec2 point)
    {
        constexpr double kWindowScale = 0.75;
        // The design screen counts y from the bottom, the window from the top. The point {320,
        // 404} becomes x = 320 * 0.75 = 240 and y = (960 - 404) * 0.75 = 417.
        OnWindow(fmt::format("mousemove --window %1 {:.0f} {:.0f}", point.x * kWindowScale,
                             (kScreenSize.height - point.y) * kWindowScale));
        Shell("xdotool click 1 sleep 0.7");
    }

    // No window manager runs on this server to hand out the keyboard focus, so the window is given
    // it first; the key goes to whichever window has it.
    static void PressEscape()
    {
        OnWindow("windowfocus");
        Shell("xdotool key Escape sleep 0.7");
    }

    static bool Eventually(const std::function<bool()>& condition)
    {
        // The qualifier is needed: the bare name would find this member, not the function it
        // calls.
        return hg::Eventually(condition, kPatienceSeconds);
    }

private:
    // The option -noreset keeps the server from resetting whenever its last client leaves, as
    // xdotool's brief calls come and go.
    Background m_Server{"Xvfb -displayfd 1 -screen 0 1280x800x24 -nolisten tcp -noreset", 4 * kPatienceSeconds};
};

// Shows a text field at the lower left, tells of each tick through a file, and ends when Enter is pressed in the field.
std::string RunForm(const std::string& heartbeat)
{
    Headless headless;
    Window window("form", headless.font);
    GetServices().keyboard = &window;
    Director::Get().RunScene(Node::Create());
    const auto field = RunningScene()->AddAt(TextField::Create({40, 40}), {100, 200});
    field->OnEdit([](TextField::Event event) {
        if (event == TextField::Event::Returned)
            Director::Get().Quit();
    });
    // Should Enter never arrive, this ends the loop all the same, so the child process does not
    // outlive the test's patience.
    g_Scheduler.After(kPatienceSeconds, Pausable::No, [] { Director::Get().Quit(); });
    window.Run([&] {
        headless.Tick();
        // The form runs in a child process, so its state can reach the test only through something
        // outside memory, here a file written on each tick.
        headless.files.Write(heartbeat, field->HasFocus() ? "focused" : "running");
    });
    return field->Text();
}

TEST_F(Desktop, TheMouseAndKeysReachAFieldInAWindowThatWasResized)
{
    const std::string heartbeat = DataDir() + "/heartbeat";
    const auto formIs = [&](std::string_view state) { return DiskFiles().Read(heartbeat).bytes == state; };
    // The child succeeds only if the field's final text is exactly "honey".
    const ChildProcess form([&] { return RunForm(heartbeat) == "honey"; });
    ASSERT_TRUE(Eventually([&] { return formIs("running"); }));
    EXPECT_THAT(OnWindow("getwindowgeometry"), HasSubstr("480x720"));
    EXPECT_THAT(Shell("xprop -id \"$(xdotool search --onlyvisible --class . | head -1)\" WM_NORMAL_HINTS").output,
                HasSubstr("minimum size: 160 by 240"));

    // At 800 x 480 the screen is at half size, between margins of 240.
    OnWindow("windowmove 0 0 windowsize --sync %1 800 480 windowfocus");
    EXPECT_TRUE(Eventually([&] {
        // Minus the margin and doubled, x is (290 - 240) / 0.5 = 100, and y from the bottom is
        // (480 - 380) / 0.5 = 200, the place where the form put its field. The click is repeated,
        // as the form may not have taken in its new size yet.
        OnWindow("mousemove --window %1 290 380");
        Shell("xdotool click 1");
        return formIs("focused");
    }));
    // Types "honeyy" and takes one letter back, which tests BackSpace too; Return then ends the
    // form.
    Shell("xdotool key h o n e y y BackSpace Return");
    EXPECT_TRUE(form.Succeeds());
}

TEST_F(Desktop, TheGameTakesAClickOnItsTitleAndSavesWhenAskedToEnd)
{
    Game game(fmt::format("'{}/../honeyguard' --data-dir '{}'", ResourceFolder(), DataDir()));
    const auto save = [&] { return Shell(fmt::format("cat '{}'/*/record.dat 2>/dev/null", DataDir())).output; };
    // A save that is absent or cannot be parsed counts as not entered.
    const auto hasEntered = [&] { return Json::Parse(save()).value_or(Json())["m_IsClickOutPass"] == 1; };
    ASSERT_THAT(game.Title(), HasSubstr("Honeyguard"));
    // Waits for the first save, so that the next check reads a real record and not a missing one.
    ASSERT_TRUE(Eventually([&] { return !save().empty(); }));
    ASSERT_FALSE(hasEntered());

    EXPECT_TRUE(Eventually([&] {
        OnWindow("mousemove --window %1 240 400");
        Shell("xdotool click 1");
        return hasEntered();
    }));
    EXPECT_TRUE(game.Stop());
}

TEST_F(Desktop, TheTerminalGetsOnlyWarningsAndTheLogBesideTheSaveGetsEveryLine)
{
    const std::string output = DataDir() + "/output";
    // Asked to end as soon as its window shows, the game still starts in full, and opens its log, before it ends.
    const auto run = [&](std::string_view options) {
        // The shell's > empties the file at each start, so the text returned belongs to this run
        // alone.
        Game game(fmt::format("'{}/../honeyguard' --data-dir '{}' {} >'{}' 2>&1", ResourceFolder(), DataDir(), options,
                              output));
        EXPECT_THAT(game.Title(), HasSubstr("Honeyguard"));
        EXPECT_TRUE(game.Stop());
        return DiskFiles().Read(output).bytes;
    };
    const auto logFile = [&](std::string_view ending = "") {
        return Shell(fmt::format("cat '{}'/*/honeyguard.log{}", DataDir(), ending)).output;
    };

    EXPECT_EQ(run(""), "");
    EXPECT_THAT(logFile(), HasSubstr("visible size 640 x 960"));
    EXPECT_THAT(logFile(), HasSubstr("device info: ***^"));

    // Damages the save between two runs, so that the second has something to warn of.
    Shell(fmt::format("for save in '{}'/*/record.dat; do echo damaged >\"$save\"; done", DataDir()));
    const std::string warned = run("");
    EXPECT_THAT(warned, testing::StartsWith("warning: "));
    EXPECT_THAT(warned, HasSubstr("record.dat is damaged and was set aside"));
    EXPECT_THAT(warned, Not(HasSubstr("visible size")));
    EXPECT_THAT(logFile(), HasSubstr("visible size"));
    // By now the first run's log has become ".1", and that run met no damage.
    EXPECT_THAT(logFile(".1"), Not(HasSubstr("damaged")));

    EXPECT_THAT(run("--debug"), HasSubstr("visible size 640 x 960"));
    // The third run has moved the second's log to ".1", so the warning must stand there as well as
    // on the terminal.
    EXPECT_THAT(logFile(".1"), HasSubstr("damaged"));
}

// Each stage repeats steps that do no harm when they come too early or too late, until the game shows that it is
// through.
TEST_F(Desktop, AMouseLeadsFromTheTitleIntoABattleAndEscapeOutOfTheGame)
{
    // Points on the design screen, with y counted from the bottom, as Click takes them.
    constexpr Vec2 kEnterGame{320, 166}, kFirstLevel{510, 246}, kStart{320, 62}, kLeaveBattle{320, 404};
    constexpr Vec2 kCloseGift{590, 835}, kQuit{208, 304};
    // The earlier run gets the real time, as the game started below is a separate process that
    // does not see the test's options.
    options.now = std::time(nullptr);
    EarlierRun([&] {
        Start();
        for (const char* lesson : {"WelCome", "HeroLvlUp", "Build", "LvUp"})
            Record::GetInstance().TutorialOnFinish(lesson, true);
        Record::GetInstance().setRegister(1, {}, 1);
        Quit();
    });
    const std::string output = DataDir() + "/output";
    // The inner shell adds the game's exit status to the same output file, so the last stage can
    // see that the game ended by itself and without an error.
    const Game game(fmt::format(R"(sh -c '"{}/../honeyguard" --data-dir "{}"; echo "exit status $?"' >'{}' 2>&1)",
                                ResourceFolder(), DataDir(), output));
    const auto logged = [&](std::string_view first, std::string_view then = "") {
        const std::string text =
            Shell(fmt::format("cat '{}'/*/honeyguard.log '{}' 2>/dev/null", DataDir(), output)).output;
        // Looks for `then` only from where `first` stands. If `first` is missing, the search
        // starts at npos and finds nothing, even for an empty `then`.
        return text.find(then, text.find(first)) != std::string::npos;
    };

    ASSERT_TRUE(Eventually([&] {
        Click(kEnterGame);
        return logged("showing ui/HeroChoose.json", "showing ui/ChooseLevel.json");
    }));
    ASSERT_TRUE(Eventually([&] {
        Click(kFirstLevel);
        Click(kStart);
        return logged("LevelInfo");
    }));
    ASSERT_TRUE(Eventually([&] {
        PressEscape();
        Click(kLeaveBattle);
        // The hero screen was already shown before the battle, so only a showing that comes after
        // "LevelInfo" counts.
        return logged("LevelInfo", "showing ui/HeroChoose.json");
    }));
    EXPECT_TRUE(Eventually([&] {
        PressEscape();
        Click(kCloseGift);
        Click(kQuit);
        // Once the game is gone, PressEscape would search for a window in vain until the timeout,
        // so it is skipped then.
        if (!logged("exit status"))
            PressEscape();
        return logged("exit status 0");
    }));
}

TEST_F(Desktop, TheInstalledGameStartsByItsDesktopEntryFromAnyFolder)
{
    // The space in the path makes sure that the entry's command is quoted well enough to start the
    // game.
    const std::string prefix = DataDir() + "/my games";
    // An entry under another file name than kDesktopId; installing has to remove it.
    const std::string earlierEntry = prefix + "/share/applications/honeyguard.desktop";
    ASSERT_EQ(Shell(fmt::format("mkdir -p \"$(dirname '{0}')\" && touch '{0}'", earlierEntry)).status, 0);
    const Installation installation = InstallAfterPlay(prefix);
    ASSERT_TRUE(installation.succeeded) << installation.log;
    EXPECT_FALSE(DiskFiles().Exists(earlierEntry)) << "the menu would show the game twice";
    const auto entry = [&](std::string_view key) {
        // Prints what follows the key's equals sign, without the newline, so that it can be put
        // into a path or a command.
        return Shell(fmt::format("sed -n 's/^{}=//p' '{}/share/applications/{}.desktop' | tr -d '\\n'", key, prefix,
                                 kDesktopId))
            .output;
    };
    EXPECT_TRUE(DiskFiles().Exists(fmt::format("{}/share/icons/hicolor/128x128/apps/{}.png", prefix, entry("Icon"))));
    EXPECT_EQ(Shell(fmt::format("diff -r -x .ledger res '{}/share/honeyguard/res'", prefix)).status, 0);

    // Starts from the root folder without --data-dir, so the game must find its resources by
    // itself and put its save below XDG_DATA_HOME. The Exec value goes to the shell as it stands,
    // with its own quotes.
    Game game(fmt::format("env -C / XDG_DATA_HOME='{}' {}", DataDir(), entry("Exec")));
    EXPECT_THAT(game.Title(), HasSubstr("Honeyguard"));
    EXPECT_TRUE(
        Eventually([&] { return Shell(fmt::format("test -s '{}'/honeyguard/*/record.dat", DataDir())).status == 0; }));
    EXPECT_TRUE(game.Stop());
}

using Installed = GameTest;

TEST_F(Installed, HasAValidEntryAndMetainfoIconsOfEachSizeAndAManualAndLeavesTheBuildAlone)
{
    const std::string prefix = DataDir() + "/a prefix";
    const std::string share = prefix + "/share/";
    const Installation installation = InstallAfterPlay(prefix);
    ASSERT_TRUE(installation.succeeded) << installation.log;
    EXPECT_EQ(installation.changedInBuild, "");

    // The validator prints its complaints, so an entry without faults leaves the output empty.
    EXPECT_EQ(Shell(fmt::format("desktop-file-validate '{}applications/{}.desktop' 2>&1", share, kDesktopId)).output,
              "");
    const ShellResult metainfo = Shell(fmt::format("appstreamcli validate-tree --no-net '{}' 2>&1", prefix));
    EXPECT_EQ(metainfo.status, 0) << metainfo.output;

    const auto sizeOf = [](const std::string& png) {
        // A PNG starts with an 8-byte signature, then the IHDR chunk's length and name, 4 bytes
        // each. Width and height follow at 16 and 20, so 24 bytes are enough.
        const std::string bytes = DiskFiles().Read(png, 24).bytes;
        const auto number = [&](std::size_t at) {
            // The numbers are big-endian, and their low two bytes suffice here: 512 is 2 << 8 | 0.
            // Without the unsigned casts, the byte 0x80 of 128 could turn negative. A missing or
            // short file gives 0, which matches no size.
            return bytes.size() < at + 4 ? 0 : int(std::uint8_t(bytes[at + 2])) << 8 | std::uint8_t(bytes[at + 3]);
        };
        return std::pair{number(16), number(20)};
    };
    for (const int side : {16, 32, 48, 64, 128, 256, 512})
        EXPECT_EQ(sizeOf(fmt::format("{0}icons/hicolor/{1}x{1}/apps/{2}.png", share, side, kDesktopId)),
                  std::pair(side, side));
    EXPECT_THAT(DiskFiles().Read(fmt::format("{}icons/hicolor/scalable/apps/{}.svg", share, kDesktopId)).bytes,
                testing::StartsWith("<svg "));

    const std::string page = share + "man/man6/honeyguard.6";
    // The order of the redirections matters: stderr goes to the captured output first, then the
    // page itself to /dev/null, so only warnings remain.
    EXPECT_EQ(Shell(fmt::format("man --warnings -l '{}' 2>&1 >/dev/null", page)).output, "");
    // The wide page keeps phrases from being broken across lines, where the searches below would
    // miss them.
    const std::string manual = Shell(fmt::format("MANWIDTH=200 man -l '{}'", page)).output;
    const std::string help = Shell("./honeyguard --help").output;
    for (const std::string& page : {manual, help})
        EXPECT_THAT(page, HasSubstr("--activity-host HOST[:PORT]"));
    const std::regex longOption("--[a-z-]+");
    // Each long option that the help names must also stand in the manual, so one added to the help
    // alone fails here.
    for (std::sregex_iterator option(help.begin(), help.end(), longOption), end; option != end; ++option)
        EXPECT_THAT(manual, HasSubstr(option->str()));
    const std::string version = Shell("./honeyguard --version | cut -d' ' -f2 | tr -d '\\n'").output;
    EXPECT_THAT(manual, HasSubstr("Honeyguard " + version));
    EXPECT_THAT(DiskFiles().Read(fmt::format("{}metainfo/{}.metainfo.xml", share, kDesktopId)).bytes,
                HasSubstr(fmt::format(R"(<release version="{}")", version)));
}

TEST(Program, ExplainsItselfWithoutADisplayAndFailsInOneLine)
{
    const auto run = [](const std::string& command) {
        // Without these variables no display can be found, even when the tests run on a desktop.
        // The redirection binds to the last command of a chain, which is the game.
        return Shell("unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER XDG_RUNTIME_DIR; " + command + " 2>&1");
    };
    EXPECT_THAT(run("./honeyguard --help").output, HasSubstr("--data-dir"));
    EXPECT_THAT(run("./honeyguard --version").output, HasSubstr("honeyguard 1."));

    // A bad option is told of before the game looks for a display.
    constexpr int kBadOption = 2, kCannotStart = 1;
    // 99999 lies above 65535, the highest port. The "-5" must be taken as the host option's value,
    // not as an option. The timeout would return 124 if the game kept running, which differs from
    // kCannotStart. The copy in tests/alone has no resources beside it, and it must say so rather
    // than complain of the display, which is missing too.
    const std::tuple<const char*, const char*, int> failures[] = {
        {"./honeyguard --fly", "--fly", kBadOption},
        {"./honeyguard --activity-host :::::", "--activity-host", kBadOption},
        {"./honeyguard --activity-host 127.0.0.1:99999", "127.0.0.1:99999", kBadOption},
        {"./honeyguard --activity-host -5", "'-5' is not HOST[:PORT]", kBadOption},
        {"timeout 20 ./honeyguard", "no display", kCannotStart},
        {"mkdir -p tests/alone && cp honeyguard tests/alone && tests/alone/honeyguard", "resources are missing",
         kCannotStart}};
    for (const auto& [command, reason, status] : failures) {
        const ShellResult result = run(command);
        EXPECT_EQ(result.status, status) << command;
        EXPECT_THAT(result.output, HasSubstr(reason));
        // Exactly one newline: the reason fills one line, with no usage text or second message
        // after it.
        EXPECT_EQ(std::ranges::count(result.output, '\n'), 1) << result.output;
    }
}

} // namespace
} // namespace hg
