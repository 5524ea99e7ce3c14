// Why the game cannot start on this machine, in one line for the player.
#pragma once

#include <stdexcept>

namespace hg {

class PlatformError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace hg
