// The ways into a battle.
#pragma once

namespace hg::LoadingScene {

// Enters the battle of g_Progress, which becomes the running scene.
void Create();
// Builds the running level again, without its story and without spending level buffs.
void Restart();

} // namespace hg::LoadingScene
