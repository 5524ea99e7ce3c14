// The commands that tell what is seen and heard.
#include "engine/Director.h"
#include "playtest/Command.h"
#include "playtest/Screen.h"

namespace hg {
namespace {

Json ListOf(const std::vector<std::string>& texts)
{
    return Json::Array({texts.begin(), texts.end()});
}

const ScriptCommand kTexts("texts", [](Driver&, Words&) { return Json::Object({{"texts", ListOf(Screen::Texts())}}); });

const ScriptCommand kTree("tree", [](Driver&, Words& words) {
    // Without a name the whole running scene is described. That can be null between scenes, hence
    // the check before it is dereferenced.
    const NodePtr root = words.IsEmpty() ? RunningScene() : Screen::Get(words.Word());
    if (!root)
        throw PlaytestError("no scene is running");
    return Screen::Describe(*root);
});

const ScriptCommand kShot("shot", [](Driver& game, Words& words) {
    // Takes the whole rest of the line, so a path with spaces stays in one piece.
    game.Shot(words.Rest());
    return Done();
});

const ScriptCommand kSounds("sounds", [](Driver& game, Words&) {
    const SoundLog& heard = game.Sounds();
    // Music is null when none is recorded, while the effects are always a list, perhaps an empty
    // one.
    return Json::Object({{"music", heard.music ? Json(*heard.music) : Json()}, {"effects", ListOf(heard.effects)}});
});

} // namespace
} // namespace hg
