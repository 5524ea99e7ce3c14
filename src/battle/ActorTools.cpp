/*
 * Supplies the steps that several actor rules share: placing effects on a model, clearing an
 * object as a target, drawing by weight and reading table strings. AppearFromEffect builds on
 * SetModelEffect and finishes later from the effect's end callback, while DrawByWeight hands its
 * draw to IndexAtDraw. The targets it clears belong to the running battle's scene, so that scene
 * must exist.
 */
#include "battle/ActorTools.h"

#include "Record.h"
#include "battle/Model.h"
#include "core/Tower.h"
#include "engine/Random.h"
#include "util/Sound.h"
#include "util/Text.h"

#include <numeric>

namespace hg {
namespace {

constexpr int kAppearEffectTag = 112;

void ShowFigure(const GameObject& object, bool visible)
{
    if (const auto& figure = object.GetModel()->GetArmature())
        figure->SetVisible(visible);
}

} // namespace

bool IsHomeUnhurt()
{
    return Battle().GetLife() >= Record::GetInstance().getTree().life;
}

NodePtr SetModelEffect(GameObject& object, const std::string& name, int z, int tag, EffectOptions options)
{
    Model& model = *object.GetModel();
    model.RemoveChild(tag);
    auto effect = model.Add(Effect::Create(name, std::move(options)), z, tag);
    // Dividing by the model's scale cancels it: on a hero model shrunk to 0.5, an effect of scale
    // 1 is set to 2 and shows at 1.
    if (object.GetTower())
        effect->SetScale(effect->Scale() / model.Scale().y);
    return effect;
}

NodePtr AppearFromEffect(GameObject& object, const std::string& name, std::function<void(GameObject&)> then)
{
    ShowFigure(object, false);
    // The callback keeps the id, not a reference, because the object may be destroyed while the
    // effect plays.
    const auto reveal = [id = object.GetObjectId(), then = std::move(then)] {
        auto* found = Fetch<GameObject>(id);
        if (!found)
            return;
        ShowFigure(*found, true);
        if (then)
            then(*found);
    };
    return SetModelEffect(object, name, 0, kAppearEffectTag, {.onEnd = reveal});
}

void DropAsTarget(const GameObject& object)
{
    GameScene& scene = Battle();
    if (scene.GetSelectTargetId() == object.GetObjectId()) {
        Model_DisSelected();
        scene.SetSelectTargetId({});
    }
    for (Tower* tower : scene.GetTowers()) {
        if (tower->GetAttackTargetId() == object.GetObjectId())
            tower->SetAttackTargetId({});
    }
}

std::optional<std::size_t> IndexAtDraw(std::span<const int> weights, int draw)
{
    int sum = 0;
    for (std::size_t index = 0; index < weights.size(); ++index) {
        sum += weights[index];
        // Weights 2, 0, 3 sum to 2, 2, 5, so a draw of 2 gives index 0 and a draw of 3 gives index
        // 2. A draw above the total gives nothing.
        if (sum >= draw)
            return index;
    }
    return std::nullopt;
}

std::optional<std::size_t> DrawByWeight(std::span<const int> weights)
{
    const int total = std::accumulate(weights.begin(), weights.end(), 0);
    // The draw starts at 1, since a draw of 0 would pick a leading entry of weight 0.
    return total > 0 ? IndexAtDraw(weights, Random::Int(1, total)) : std::nullopt;
}

std::vector<std::vector<std::string>> SplitEntries(const std::string& list, std::size_t leastFields)
{
    std::vector<std::vector<std::string>> entries;
    for (const auto& entry : Util::SplitString(list, "#")) {
        // With leastFields 2, "a,1#b" keeps a,1 and drops b, so callers may index that many fields
        // unchecked.
        if (auto fields = Util::SplitString(entry, ","); fields.size() >= leastFields)
            entries.push_back(std::move(fields));
    }
    return entries;
}

double NumberIn(const std::string& field)
{
    return Util::ToNumber(field).value_or(0);
}

void PlayConfiguredSound(const std::string& file, bool stoppable)
{
    if (!file.empty() && file != " ")
        Util_PlaySoundEffect(file, stoppable);
}

} // namespace hg
