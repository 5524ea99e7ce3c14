#include "core/Effect.h"

#include "core/Tables.h"
#include "engine/Armature.h"
#include "engine/Resources.h"

#include <map>

namespace hg {
namespace {

struct Recipe {
    std::string file;
    std::string movement;
};

const Recipe& RecipeOf(const std::string& name)
{
    static std::map<std::string, Recipe> recipes;
    const auto [known, isNew] = recipes.try_emplace(name);
    if (isNew) {
        const ConfigNode row = Tables::Effects().GetChildByName(name);
        const std::string skeleton = row.Has("Skeleton") ? row.GetString("Skeleton") : name;
        known->second = {"anim/Effect/" + skeleton + '/' + skeleton + ".anim.json", row.GetString("Movement")};
    }
    return known->second;
}

// Starts the figure and answers the seconds until the effect ends, if it does.
std::optional<double> Start(Armature& figure, const Recipe& recipe, const EffectOptions& options)
{
    const auto movements = figure.MovementNames();
    if (movements.empty())
        return 0;
    const std::string& movement = recipe.movement.empty() ? movements.front() : recipe.movement;
    figure.Play(movement, options.loop ? Playback::Repeat : Playback::AsAuthored);
    if (options.life > 0)
        return options.life;
    if (figure.IsRepeating())
        return std::nullopt;
    return figure.MovementLength(movement);
}

void Begin(Node& effect, Armature& figure, const Recipe& recipe, const EffectOptions& options)
{
    figure.SetVisible(true);
    const auto length = Start(figure, recipe, options);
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
    const Recipe& recipe = RecipeOf(name);
    auto effect = Node::Create();
    effect->SetName(name).SetCascade(true);
    auto figure = effect->Add(Armature::Create(recipe.file));
    figure->SetCascade(true);
    if (options.delay <= 0) {
        Begin(*effect, *figure, recipe, options);
        return effect;
    }
    figure->SetVisible(false);
    effect->Run(Sequence(Delay(options.delay),
                         Call([figure, &recipe, options](Node& self) { Begin(self, *figure, recipe, options); })));
    return effect;
}

bool Effect::Exists(const std::string& name)
{
    return Resources::Exists(RecipeOf(name).file);
}

} // namespace hg
