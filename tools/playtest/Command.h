// The tool's script commands and whole runs. Defining one as a constant in any file of this folder adds it:
//
//     const ScriptCommand kWait("wait", [](Driver& game, Words& words) { game.Wait(words.Number()); return Done(); });
#pragma once

#include "engine/Json.h"
#include "platform/CommandLine.h"
#include "playtest/Driver.h"

namespace hg {

// A command's arguments, taken from the left. Taking what is missing or malformed throws `PlaytestError`.
class Words {
public:
    explicit Words(std::string_view line);

    bool IsEmpty() const { return m_Rest.empty(); }
    std::size_t Count() const;
    std::string Word();
    double Number();
    std::int64_t Integer();
    // All that is left, spaces included; it may be empty.
    std::string Rest();

private:
    std::string_view m_Rest;
};

struct ScriptCommand {
    using Handler = Json (*)(Driver& game, Words& words);
    ScriptCommand(std::string name, Handler handler);
};

// The answer of a command that has nothing to say.
inline Json Done()
{
    return Json::Object();
}

// Runs one line of a script. What cannot be done answers {"error": "..."}.
Json Execute(Driver& game, std::string_view line);

// `playtest NAME ...`. The handler starts its own game, or one in each child process, and tells whether all went well.
struct WholeRun {
    using Handler = bool (*)(const PlaytestOptions& options, const Arguments& arguments);
    WholeRun(Usage usage, Handler handler);

    static const std::vector<const WholeRun*>& All();

    Usage usage;
    Handler handler;
};

// One line on standard output, at once.
void PrintLine(const Json& row);

} // namespace hg
