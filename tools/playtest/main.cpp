// The playtest tool: a script on standard input, or one of the whole runs. docs/playtest.md describes both.
#include "platform/DiskFiles.h"
#include "playtest/Command.h"

#include <iostream>

namespace hg {
namespace {

// Declares what the command line accepts. OptionsFrom and PlayScript look the options up by these
// same names, so a name has to change in both places.
Usage ToolUsage()
{
    using enum Option::Kind;
    Usage usage{"playtest",
                "Honeyguard with no window. Each line of standard input is a command and gets a line of JSON.",
                {{"--data-dir", Text, "Where saves live (default: a temporary folder)"},
                 {"--record", File, "This text becomes the save before start-up"},
                 {"--now", Integer, "The wall clock at the start, in seconds since the epoch"},
                 {"--seed", Integer, "The seed that overrides every other"},
                 {"--res", Folder, "Searched before the game's own resources"},
                 {"--activity-host", Address, "HOST:PORT of the festival's web service"},
                 {"--phone", Flag, "Run as on a phone, with a stand-in host"},
                 {"--device-info", Text, "The stand-in host's device text"},
                 {"--control", Text, "The stand-in host's control text"},
                 {"--debug", Flag, "Turn the cheats on"},
                 {"--blank", Flag, "Start only the engine, for the show command"},
                 {"--software", Flag, "Draw shots with the software renderer"},
                 {"--scale", Integer, "Pixels a point in shots", {"1", "2", "3"}}}};
    // Each whole run brings its own usage, and HandlerFor later finds the run by the name in it.
    for (const WholeRun* run : WholeRun::All())
        usage.subcommands.push_back(run->usage);
    return usage;
}

PlaytestOptions OptionsFrom(const Arguments& arguments)
{
    PlaytestOptions options{.settings = {.dataDir = arguments.Text("--data-dir").value_or(""),
                                         .seed = arguments.Integer("--seed"),
                                         .activityHost = arguments.Text("--activity-host").value_or(""),
                                         .debug = arguments.Has("--debug")},
                            .now = arguments.Integer("--now"),
                            .resources = arguments.Text("--res").value_or(""),
                            .phone = arguments.Has("--phone"),
                            .deviceInfo = arguments.Text("--device-info"),
                            .control = arguments.Text("--control"),
                            .softwareRenderer = arguments.Has("--software"),
                            .shotScale = double(arguments.Integer("--scale").value_or(1))};
    // The option names a file, but the settings take its contents, so it is read here, before the
    // game starts.
    if (const auto file = arguments.Text("--record"))
        options.settings.initialRecord = DiskFiles().Read(*file).bytes;
    return options;
}

// A command that fails does not stop the script. Its answer is printed like the others, and the
// whole result turns false.
bool PlayScript(const PlaytestOptions& options, const Arguments& arguments)
{
    Driver game(options);
    if (arguments.Has("--blank"))
        game.StartBlank();
    else
        game.Start();

    bool allDone = true;
    for (std::string line; std::getline(std::cin, line);) {
        // Blank lines and comments get no answer, so output lines pair up with commands and not
        // with input lines.
        if (Words(line).IsEmpty() || line.starts_with('#'))
            continue;
        const Json answer = Execute(game, line);
        allDone &= !answer.Has("error");
        PrintLine(answer);
    }
    // Quit stands first so that it runs even after a failed command; the other way round, && would
    // skip it.
    return game.Quit() && allDone;
}

// Falls back to the script player when no run has that name, as when no subcommand is given.
WholeRun::Handler HandlerFor(const std::string& subcommand)
{
    for (const WholeRun* run : WholeRun::All())
        if (run->usage.name == subcommand)
            return run->handler;
    return PlayScript;
}

} // namespace
} // namespace hg

int main(int argc, char** argv)
{
    const hg::Arguments arguments = hg::ParseCommandLine(hg::ToolUsage(), argc, argv);
    // The status is optional, and a status of 0 also ends the program here.
    if (arguments.exitStatus)
        return *arguments.exitStatus;
    try {
        // Options are read inside the try, so a runtime error there is reported as a line of JSON
        // too, with exit status 1.
        return hg::HandlerFor(arguments.subcommand)(hg::OptionsFrom(arguments), arguments) ? 0 : 1;
    } catch (const std::runtime_error& error) {
        hg::PrintLine(hg::Json::Object({{"error", error.what()}}));
        return 1;
    }
}
