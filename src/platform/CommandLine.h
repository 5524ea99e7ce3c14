// Reads a program's options. The parsing library is slow to compile, so it stays behind this header.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace hg {

struct Option {
    // An address is HOST[:PORT]: a host's name with a port of 1 to 65535 or none, or an IPv6 address in brackets with
    // a port.
    enum class Kind { Flag, Text, Integer, File, Folder, Address };

    // Without leading dashes it is a positional argument, which must be given.
    std::string name;
    Kind kind = Kind::Flag;
    std::string help;
    // The only values allowed, if there are any.
    std::vector<std::string> choices;
};

struct Usage {
    std::string name;
    std::string help;
    std::vector<Option> options;
    // Each also takes the program's own options.
    std::vector<Usage> subcommands;
};

struct Arguments {
    // Set when the program should end at once: its help or version was printed, or one line on a bad option.
    std::optional<int> exitStatus;
    std::string subcommand;
    std::map<std::string, std::string> values;

    bool Has(const std::string& name) const { return values.contains(name); }
    std::optional<std::string> Text(const std::string& name) const;
    std::optional<std::int64_t> Integer(const std::string& name) const;
};

Arguments ParseCommandLine(const Usage& usage, int argc, const char* const* argv);

} // namespace hg
