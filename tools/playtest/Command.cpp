/*
 * Keeps the registries of script commands and whole runs, and carries out script lines. A line is
 * cut into words from the left, its first word picks the handler, and the handler takes its
 * arguments from the same `Words`.
 */
#include "playtest/Command.h"

#include <charconv>
#include <cstdio>
#include <utility>

namespace hg {
namespace {

constexpr std::string_view kBlanks = " \t\r";

// Commands register themselves while constants in other files are being initialised, in no fixed
// order between files. A static inside a function is made at its first use, so it is ready for
// whoever comes first.
std::map<std::string, ScriptCommand::Handler>& Commands()
{
    static std::map<std::string, ScriptCommand::Handler> commands;
    return commands;
}

std::vector<const WholeRun*>& Runs()
{
    static std::vector<const WholeRun*> runs;
    return runs;
}

// Text of blanks alone gives an empty view: the first cut removes everything, and `npos + 1` wraps
// to 0 in the second.
std::string_view Trimmed(std::string_view text)
{
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

template <class T>
T NumberIn(const std::string& word)
{
    T value{};
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The whole word must be the number, so "12x" fails. "inf" and "nan" do parse as doubles,
    // hence the check for finite values.
    if (error != std::errc{} || end != word.data() + word.size() || !std::isfinite(value))
        throw PlaytestError("'" + word + "' is not a number");
    return value;
}

Json Dispatch(Driver& game, Words words)
{
    const std::string name = words.Word();
    const auto command = Commands().find(name);
    if (command == Commands().end())
        throw PlaytestError("unknown command '" + name + "'");
    Json answer = command->second(game, words);
    // Only the handler knows how many words it takes, so leftovers show once the command has
    // already run.
    if (!words.IsEmpty())
        throw PlaytestError("'" + words.Rest() + "' was not expected");
    return answer;
}

} // namespace

// Only a view is kept: the line must outlive this object.
Words::Words(std::string_view line) : m_Rest(Trimmed(line)) {}

std::size_t Words::Count() const
{
    std::size_t count = 0;
    // Counts on a copy, so nothing is taken from this one.
    for (Words rest = *this; !rest.IsEmpty(); rest.Word())
        ++count;
    return count;
}

std::string Words::Word()
{
    if (IsEmpty())
        throw PlaytestError("an argument is missing");
    const std::string_view word = m_Rest.substr(0, m_Rest.find_first_of(kBlanks));
    m_Rest = Trimmed(m_Rest.substr(word.size()));
    return std::string(word);
}

double Words::Number()
{
    return NumberIn<double>(Word());
}

std::int64_t Words::Integer()
{
    return NumberIn<std::int64_t>(Word());
}

std::string Words::Rest()
{
    return std::string(std::exchange(m_Rest, {}));
}

ScriptCommand::ScriptCommand(std::string name, Handler handler)
{
    // `emplace` keeps the first handler when a name comes twice.
    Commands().emplace(std::move(name), handler);
}

Json Execute(Driver& game, std::string_view line)
{
    try {
        // Other exceptions pass through to the caller.
        return Dispatch(game, Words(line));
    } catch (const PlaytestError& error) {
        return Json::Object({{"error", error.what()}});
    }
}

WholeRun::WholeRun(Usage usage, Handler handler) : usage(std::move(usage)), handler(handler)
{
    // The address is kept, so a run must stay where it was made, as a constant does.
    Runs().push_back(this);
}

const std::vector<const WholeRun*>& WholeRun::All()
{
    return Runs();
}

void PrintLine(const Json& row)
{
    std::puts(row.Dump().c_str());
    std::fflush(stdout);
}

} // namespace hg
