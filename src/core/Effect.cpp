/*
 * Wraps a skeleton figure in a node whose own actions time the delay, the end and the removal.
 * Create builds both, Begin shows the figure and books the end, and Start picks the movement and
 * its length.
 */
#include "core/Effect.h"

#include "engine/Armature.h"
#include "engine/Resources.h"

namespace hg {
namespace {

std::string FileOf(const std::string& name)
{
    return "anim/Effect/" + name + '/' + name + ".anim.json";
}

// Starts the figure and answers the seconds until the effect ends, if it does.
std::optional<double> Start(Armature& figure, const EffectOptions& options)
{
    const auto movements = figure.MovementNames();
    // Without a movement the effect lasts 0 seconds, even if `life` is set.
    if (movements.empty())
        return 0;
    const std::string& movement = movements.front();
    figure.Play(movement, options.loop ? Playback::Repeat : Playback::AsAuthored);
    // A set life outranks the movement: life 2 cuts a 5-second movement short and ends a looping
    // one.
    if (options.life > 0)
        return options.life;
    if (figure.IsRepeating())
        return std::nullopt;
    return figure.MovementLength(movement);
}

void Begin(Node& effect, Armature& figure, const EffectOptions& options)
{
    figure.SetVisible(true);
    const auto length = Start(figure, options);
    // An endless effect books no end, so `onEnd` never runs and its owner must remove it.
    if (!length)
        return;
    effect.Run(Sequence(Delay(*length), Call([onEnd = options.onEnd](Node& ended) {
                            ended.Remove();
                            if (onEnd)
                                onEnd();
                        })));
}

} // namespace

NodePtr Effect::Create(const std::string& name, EffectOptions options)
{
    auto effect = Node::Create();
    effect->SetName(name).SetCascade(true);
    auto figure = effect->Add(Armature::Create(FileOf(name)));
    figure->SetCascade(true);
    if (options.delay <= 0) {
        Begin(*effect, *figure, options);
        return effect;
    }
    figure->SetVisible(false);
    // The life counts from here: delay 1 and life 2 end it after 3 seconds.
    effect->Run(Sequence(Delay(options.delay), Call([figure, options](Node& self) { Begin(self, *figure, options); })));
    return effect;
}

bool Effect::Exists(const std::string& name)
{
    return Resources::Exists(FileOf(name));
}

} // namespace hg
