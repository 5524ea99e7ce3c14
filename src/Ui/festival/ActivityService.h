// The wire to the activity web service: one JSON object is posted, and a text comes back.
#pragma once

#include "engine/Json.h"

#include <functional>

namespace hg {

struct ActivityAnswer {
    // Whether the service replied with a status of 2xx and any text at all.
    bool arrived = false;
    // Null unless that text is a JSON object.
    Json members;
};

enum class EActivityLog {
    Debug,
    Host,
    DebugWithoutBody,
};

struct ActivityRequest {
    std::string path;
    Json body;
    EActivityLog log = EActivityLog::Debug;
    const char* answerPrefix = "response:";
};

// `done` runs once, on the game's thread: in a later frame, or at once when the service has no host. The log gets
// neither the device's ids nor what the player typed.
void PostActivity(const ActivityRequest& request, std::function<void(const ActivityAnswer&)> done);

} // namespace hg
