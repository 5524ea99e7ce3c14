// A hero with weapon and ornaments, as every screen shows one.
#pragma once

#include "core/Model.h"
#include "engine/Armature.h"

namespace hg {

// An empty type means the hero in use.
Ptr<Model> Uitl_GetHeroModel(std::string_view movement, std::string heroType = {}, std::optional<double> scale = {},
                             Playback playback = Playback::AsAuthored);

// Shows exactly the ornaments that the type's configuration lists.
void Util_SetHeroFuShiWithType(const Ptr<Model>& model, std::string_view heroType);
void Util_SetHeroFushi(const Ptr<Armature>& hero, const std::vector<std::string>& bones);
// The hero's hovering weapon plays the movement too.
void Util_SetHeroAnim(const Ptr<Armature>& hero, std::string_view movement, Playback playback = Playback::AsAuthored);

} // namespace hg
