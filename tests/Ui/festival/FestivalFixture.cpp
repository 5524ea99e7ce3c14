/*
 * Runs an HTTP server on a thread of its own, notes each POST and answers with the Reply that was
 * set last. The test thread and the request handlers share State, whose mutex guards the reply,
 * the request list and the stopping flag. Stop wakes handlers that are stalling before it ends the
 * server and joins its thread. The fixture's helpers use Answer to prepare what the game will be
 * told next.
 */
#include "Ui/festival/FestivalFixture.h"

#include <httplib.h>

#include <condition_variable>
#include <thread>

namespace hg {

struct ActivityServer::State {
    void Serve(const httplib::Request& request, httplib::Response& response)
    {
        std::unique_lock lock(mutex);
        requests.push_back(request.target + " " + request.body);
        // Copied under the lock, because the slow wait gives the mutex up and Answer may put
        // another reply in place meanwhile.
        const Reply given = reply;
        // Well past the game's patience, unless the test ends first.
        if (given.manner == Manner::Slow)
            wake.wait_for(lock, std::chrono::seconds(30), [this] { return stopping; });
        response.status = given.status;
        if (given.manner != Manner::CutShort) {
            response.body = given.body;
            return;
        }
        // Announces one byte more than it sends, then aborts, so the client sees the connection
        // end before the promised length.
        response.set_content_provider(given.body.size() + 1, "text/plain", [given](size_t, size_t, auto& sink) {
            sink.write(given.body.data(), given.body.size());
            return false;
        });
    }

    std::mutex mutex;
    std::condition_variable wake;
    Reply reply{R"({"ActivityEnabled": 1})"};
    std::vector<std::string> requests;
    bool stopping = false;
    httplib::Server server;
    int port = 0;
    // Declared last and so destroyed first: the thread is joined while the server and the mutex
    // still exist.
    std::jthread listener;
};

ActivityServer::ActivityServer() : m_State(std::make_unique<State>())
{
    State& state = *m_State;
    state.server.Post(".*", [&state](const auto& request, auto& response) { state.Serve(request, response); });
    state.port = state.server.bind_to_any_port("127.0.0.1");
    state.listener = std::jthread([&state] { state.server.listen_after_bind(); });
    // Returns only once the server is running, so the address from Host() is already being served.
    while (!state.server.is_running())
        std::this_thread::yield();
}

ActivityServer::~ActivityServer()
{
    Stop();
}

std::string ActivityServer::Host() const
{
    return "127.0.0.1:" + std::to_string(m_State->port);
}

void ActivityServer::Answer(Reply reply)
{
    const std::lock_guard lock(m_State->mutex);
    m_State->reply = std::move(reply);
}

std::vector<std::string> ActivityServer::TakeRequests()
{
    const std::lock_guard lock(m_State->mutex);
    return std::exchange(m_State->requests, {});
}

void ActivityServer::Stop()
{
    {
        // Set under the lock so that a handler about to sleep cannot miss it, and released before
        // the wake-up, since the handler needs the mutex to go on.
        const std::lock_guard lock(m_State->mutex);
        m_State->stopping = true;
    }
    m_State->wake.notify_all();
    m_State->server.stop();
    // Assigning an empty thread joins the old one. A later Stop from the destructor finds nothing
    // left to join.
    m_State->listener = {};
}

void FestivalFixture::Visit(std::string_view entry)
{
    // Replaces any answer set earlier, so a test has to set its own after calling Visit.
    server.Answer({kEnabled});
    if (GsMgr_GetTipUI())
        Press(Key::Back);
    Open("Button_Festival");
    Open(entry);
}

void FestivalFixture::RigWheel(int level)
{
    // Levels run from 1 to 8 and at() throws for others. Level 3 gives 0, 0, 1 and five more
    // zeros.
    std::vector<Json> odds(8, 0);
    odds.at(level - 1) = 1;
    server.Answer({Json::Object({{"UserEnabled", -1}, {"Probability", Json::Array(odds)}}).Dump()});
}

} // namespace hg
