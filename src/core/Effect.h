// Named visual effects, in and outside a battle.
#pragma once

#include "engine/Node.h"

#include <functional>
#include <string>

namespace hg {

struct EffectOptions {
    double life = 0;               // seconds until it ends; 0 ends it with its movement, if that ends
    double delay = 0;              // seconds before it shows
    std::function<void()> onEnd{}; // runs once when it ends, not when it is removed
    bool loop = false;             // repeats a movement that would play once
};

// Effect N is the skeleton anim/Effect/N/N.anim.json playing its first movement.
// It runs in real time and removes itself when it ends.
namespace Effect {

// Never null: an effect that does not exist is logged, shows nothing and ends at once.
NodePtr Create(const std::string& name, EffectOptions options = {});
bool Exists(const std::string& name);

} // namespace Effect

} // namespace hg
