// `show FILE [MOVEMENT]` replaces the running scene with one resource.
#include "engine/Director.h"
#include "engine/Log.h"
#include "playtest/Command.h"
#include "playtest/Exhibit.h"

namespace hg {
namespace {

const ScriptCommand kShow("show", [](Driver& game, Words& words) {
    const std::string file = words.Word();
    const int errorsBefore = Log::ErrorCount();
    Director::Get().RunScene(Exhibit(file, words.Rest()));
    game.Tick();
    if (Log::ErrorCount() > errorsBefore)
        throw PlaytestError(file + " is shown, but the log has errors");
    return Done();
});

} // namespace
} // namespace hg
