// One piece of baking: the files it makes, everything they depend on, and how to make them.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace hg::baker {

using Bytes = std::string;

struct Job {
    std::string source;               // what to blame, as "file" or "file:line"
    std::vector<std::string> outputs; // relative to the baked folder
    std::string inputs;               // equal inputs give equal outputs
    std::function<std::vector<Bytes>()> make;
    bool worthCaching = true;
};

// A fault whose place is known better than by the source of the job that met it.
struct SourceError : std::runtime_error {
    SourceError(const std::string& place, const std::string& reason) : std::runtime_error(place + ": " + reason) {}
};

// The error as a line for the user, beginning with its place.
inline std::string Blame(const std::string& source, const std::exception& error)
{
    return dynamic_cast<const SourceError*>(&error) ? error.what() : source + ": " + error.what();
}

} // namespace hg::baker
