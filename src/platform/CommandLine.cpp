/*
 * Turns a Usage into a CLI11 parser, runs it and gathers the results in one Arguments. Both forms
 * of Declare register callbacks that write each value as text into a shared map, which Text and
 * Integer read afterwards. The functions above them check HOST[:PORT] by hand. Help, version and
 * errors end up in exitStatus, so a caller must look at that first.
 */
#include "platform/CommandLine.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cctype>
#include <charconv>

namespace hg {
namespace {

constexpr int kBadUsage = 2;
constexpr int kLargestPort = 65535;

bool IsPort(std::string_view text)
{
    int port = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), port);
    // The number must reach the end of the text, so "80x" fails, as do an empty text and a number
    // too large for an int.
    return error == std::errc() && end == text.data() + text.size() && port >= 1 && port <= kLargestPort;
}

bool IsMadeOf(std::string_view text, std::string_view punctuation)
{
    return !text.empty() && std::ranges::all_of(text, [&](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || punctuation.find(c) != std::string_view::npos;
    });
}

// Labels of letters, digits, hyphens and underscores, joined by dots, with a dot at the end allowed; no label begins
// or ends with a hyphen. An IPv4 address is such a name too.
bool IsHostName(std::string_view text)
{
    if (text.ends_with('.'))
        text.remove_suffix(1);
    // The bound includes the text's size, so that an empty last label is still looked at: "a.."
    // loses one dot, and in "a." the second turn begins at 2, finds an empty label and refuses it.
    for (std::size_t begin = 0; begin <= text.size();) {
        const std::size_t end = std::min(text.find('.', begin), text.size());
        const std::string_view label = text.substr(begin, end - begin);
        if (!IsMadeOf(label, "-_") || label.starts_with('-') || label.ends_with('-'))
            return false;
        begin = end + 1;
    }
    return true;
}

bool IsAddress(std::string_view text)
{
    if (text.starts_with('[')) {
        const std::size_t end = text.find(']');
        // The test for a colon must come before IsPort: if the bracket ends the text, end + 2 lies
        // beyond it and substr would throw.
        return end != std::string_view::npos && IsMadeOf(text.substr(1, end - 1), ":.") &&
               text.substr(end + 1).starts_with(':') && IsPort(text.substr(end + 2));
    }
    // Only the first colon splits the text, so a second one lands in the port and is refused. That
    // is why an IPv6 address needs its brackets.
    const std::size_t colon = text.find(':');
    return IsHostName(text.substr(0, colon)) && (colon == std::string_view::npos || IsPort(text.substr(colon + 1)));
}

std::string CheckAddress(const std::string& text)
{
    return IsAddress(text) ? "" : "'" + text + "' is not HOST[:PORT], a host with an optional port of 1 to 65535";
}

void Declare(CLI::App& app, const Option& option, Arguments& arguments)
{
    std::map<std::string, std::string>& values = arguments.values;
    // The parser holds copies of this until it runs, so the name is copied; the map is only
    // referred to and must outlive the parser.
    const auto keep = [&values, name = option.name](const std::string& value) { values[name] = value; };
    if (option.kind == Option::Kind::Flag) {
        // A flag is stored with an empty text, which is enough for Has.
        app.add_flag_callback(
            option.name, [keep] { keep(""); }, option.help);
        return;
    }
    CLI::Option* declared =
        option.kind == Option::Kind::Integer
            ? app.add_option_function<std::int64_t>(option.name, [keep](std::int64_t n) { keep(std::to_string(n)); })
            : app.add_option_function<std::string>(option.name, keep);
    declared->description(option.help)->required(!option.name.starts_with('-'));
    if (option.kind == Option::Kind::File)
        declared->check(CLI::ExistingFile);
    if (option.kind == Option::Kind::Folder)
        declared->check(CLI::ExistingDirectory);
    if (option.kind == Option::Kind::Address)
        declared->check(CLI::Validator(CheckAddress, ""))->type_name("HOST[:PORT]");
    if (!option.choices.empty())
        declared->check(CLI::IsMember(option.choices));
}

void Declare(CLI::App& app, const Usage& usage, Arguments& arguments)
{
    for (const Option& option : usage.options)
        Declare(app, option, arguments);
    // Fallthrough lets the program's own options stand after the subcommand. All levels share one
    // map, so options of the same name share one entry.
    for (const Usage& subcommand : usage.subcommands)
        Declare(*app.add_subcommand(subcommand.name, subcommand.help)->fallthrough(), subcommand, arguments);
}

} // namespace

std::optional<std::string> Arguments::Text(const std::string& name) const
{
    return Has(name) ? std::optional(values.at(name)) : std::nullopt;
}

std::optional<std::int64_t> Arguments::Integer(const std::string& name) const
{
    // An Integer option's text came from std::to_string and reads back whole; stoll throws on a
    // text that does not begin with a number.
    return Has(name) ? std::optional<std::int64_t>(std::stoll(values.at(name))) : std::nullopt;
}

Arguments ParseCommandLine(const Usage& usage, int argc, const char* const* argv)
{
    Arguments arguments;
    CLI::App app(usage.help, usage.name);
    app.set_version_flag("--version", usage.name + " " HONEYGUARD_VERSION);
    app.require_subcommand(0, 1);
    app.failure_message(
        [&](const CLI::App*, const CLI::Error& error) { return usage.name + ": " + error.what() + " (see --help)\n"; });
    Declare(app, usage, arguments);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // CLI11 reports help and version as errors too, with exit code 0; every other code becomes
        // kBadUsage.
        arguments.exitStatus = app.exit(error) == 0 ? 0 : kBadUsage;
    }
    for (const CLI::App* subcommand : app.get_subcommands())
        arguments.subcommand = subcommand->get_name();
    return arguments;
}

} // namespace hg
