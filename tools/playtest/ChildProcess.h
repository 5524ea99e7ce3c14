// A process holds one game, so a second game is played in a child process.
#pragma once

#include <functional>

namespace hg {

class ChildProcess {
public:
    // Forks. Start it before this process starts a game of its own. The child ends with `work`, with no clean-up.
    explicit ChildProcess(const std::function<bool()>& work);
    // Waits for the child: true when its work answered true, without throwing or crashing.
    [[nodiscard]] bool Succeeds() const;
    // Ends the child at once, as a power cut would. False when it had already ended by itself.
    [[nodiscard]] bool Kill() const;

private:
    int m_Id;
};

} // namespace hg
