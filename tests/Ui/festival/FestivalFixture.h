// A game with a real activity web service beside it, on a free port of the loopback interface.
#pragma once

#include "Ui/rewards/RewardsFixture.h"

#include <memory>

namespace hg {

class ActivityServer {
public:
    enum class Manner { Proper, Slow, CutShort };
    struct Reply {
        std::string body;
        int status = 200;
        Manner manner = Manner::Proper;
    };

    ActivityServer();
    ~ActivityServer();

    std::string Host() const;
    // For every request from now on. At first it says that the festival runs.
    void Answer(Reply reply);
    // The requests since the last call, each as its path, a blank and its body.
    std::vector<std::string> TakeRequests();
    // Connections are refused from now on.
    void Stop();

private:
    struct State;
    std::unique_ptr<State> m_State;
};

class FestivalFixture : public RewardsFixture {
protected:
    static constexpr char kEnabled[] = R"({"ActivityEnabled": 1})";

    FestivalFixture() { options.settings.activityHost = server.Host(); }

    // From the main menu, through the hub.
    void Visit(std::string_view entry);
    // The service allows the spin, and gives every chance to the prize of that level.
    void RigWheel(int level);

    ActivityServer server;
};

} // namespace hg
