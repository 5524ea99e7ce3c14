// The commands that pass time and work the finger and the keys.
#include "engine/Director.h"
#include "playtest/Command.h"

namespace hg {
namespace {

// The names F1 to F12 are known to the script, and F13 is refused as an unknown key.
constexpr int kFunctionKeys = 12;

Vec2 TakePoint(Words& words)
{
    // Each Number() takes the next word, so x is read before y.
    const double x = words.Number();
    return {x, words.Number()};
}

Key KeyNamed(const std::string& name)
{
    if (name == "back")
        return Key::Back;
    if (name == "enter")
        return Key::Enter;
    if (name == "backspace")
        return Key::Backspace;
    // Counting on from F1 relies on the function keys having consecutive values: "F3" matches at i
    // = 2 and gives F1 + 2.
    for (int i = 0; i < kFunctionKeys; ++i)
        if (name == "F" + std::to_string(i + 1))
            return Key(int(Key::F1) + i);
    throw PlaytestError("unknown key '" + name + "'");
}

const ScriptCommand kWait("wait", [](Driver& game, Words& words) {
    game.Wait(words.Number());
    return Done();
});

const ScriptCommand kClock("clock", [](Driver& game, Words& words) {
    game.SetClock(words.Integer());
    return Done();
});

const ScriptCommand kTap("tap", [](Driver& game, Words& words) {
    // Two words are read as a point and any other count as a name, so a target's name can't be
    // written as two words.
    if (words.Count() == 2)
        game.Tap(TakePoint(words));
    else
        game.Tap(words.Word());
    return Done();
});

const ScriptCommand kDown("down", [](Driver&, Words& words) {
    Director::Get().GetInput().TouchDown(TakePoint(words));
    return Done();
});

const ScriptCommand kUp("up", [](Driver&, Words& words) {
    Director::Get().GetInput().TouchUp(TakePoint(words));
    return Done();
});

const ScriptCommand kDrag("drag", [](Driver& game, Words& words) {
    // Each point is read in a statement of its own because C++ leaves the order of evaluating
    // arguments open. Inside the call, the two ends and the number could swap words.
    const Vec2 from = TakePoint(words);
    const Vec2 to = TakePoint(words);
    game.Drag(from, to, words.Number());
    return Done();
});

const ScriptCommand kWheel("wheel", [](Driver& game, Words& words) {
    const Vec2 point = TakePoint(words);
    game.Wheel(point, words.Number());
    return Done();
});

const ScriptCommand kReveal("reveal", [](Driver& game, Words& words) {
    game.Reveal(words.Word());
    return Done();
});

const ScriptCommand kKey("key", [](Driver& game, Words& words) {
    game.Press(KeyNamed(words.Word()));
    return Done();
});

// Rest() lets the text hold spaces, but a gallery step is split at ';' before it gets here, so
// text typed there can't contain one.
const ScriptCommand kType("type", [](Driver& game, Words& words) {
    game.Type(words.Rest());
    return Done();
});

} // namespace
} // namespace hg
