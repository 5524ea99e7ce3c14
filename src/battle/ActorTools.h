// Small steps that the rules of several actors share.
#pragma once

#include "core/Effect.h"
#include "core/GameScene.h"
#include "core/ObjMgr.h"

#include <span>
#include <utility>

namespace hg {

// Effects, badges and pop-ups lie above every object of the map.
inline constexpr int kOverMapZ = 10000;

// For rules that are only ever reached in a battle.
inline GameScene& Battle()
{
    return *GsMgr::GetGameScene();
}

inline bool HasResult(const GameScene& scene)
{
    return scene.GetResult() != EResult::None;
}

// Whether the home has all the life that the save gives it.
bool IsHomeUnhurt();

// Null once the object is gone.
template <class T>
T* Fetch(MaybeId id)
{
    return ObjMgr::GetInstance().Get<T>(id);
}

// An action that runs the step on the object if it still exists by then.
template <class T>
Action CallOn(const T& object, std::type_identity_t<std::function<void(T&)>> step)
{
    return Call([id = object.GetObjectId(), step = std::move(step)] {
        if (T* found = Fetch<T>(id))
            step(*found);
    });
}

// Replaces the model's child with that tag by an effect. On a hero, whose model is shrunk, it keeps its own size.
NodePtr SetModelEffect(GameObject& object, const std::string& name, int z, int tag, EffectOptions options = {});
// Hides the figure behind an effect until that ends, and then runs `then` if the object still exists.
NodePtr AppearFromEffect(GameObject& object, const std::string& name, std::function<void(GameObject&)> then = {});

// Neither the player's focus nor any tower aims at the object any more.
void DropAsTarget(const GameObject& object);

// The index at which the running sum of the weights reaches the draw.
std::optional<std::size_t> IndexAtDraw(std::span<const int> weights, int draw);
// The same for a fair draw; nothing when the weights add up to less than 1.
std::optional<std::size_t> DrawByWeight(std::span<const int> weights);

// The entries of a list such as "a,1#b,2" that have at least that many fields.
std::vector<std::vector<std::string>> SplitEntries(const std::string& list, std::size_t leastFields);
// 0 for a field that is no number.
double NumberIn(const std::string& field);

// Tables write "no sound" as nothing or as one blank.
void PlayConfiguredSound(const std::string& file, bool stoppable = false);

} // namespace hg
