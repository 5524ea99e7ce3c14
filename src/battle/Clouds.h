// The clouds that decorate a battle map.
#pragma once

namespace hg {

class GameScene;

void AddHomeCloud(GameScene& scene);

} // namespace hg
