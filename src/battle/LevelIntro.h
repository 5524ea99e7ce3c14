// The opening of every level: path marks, story, introduction card, start signal and the start of play.
#pragma once

#include "engine/Node.h"

#include <functional>
#include <optional>
#include <string>

namespace hg {

class GameScene;

// The map tags of the two holders of the path marks, while they are shown.
struct StartAnimData {
    std::optional<int> m_StartAnimTag;
    std::optional<int> m_BgAnimTag;
};

inline StartAnimData g_StartAnimData;

// Called by the core every tick: the first pass leads to the intro, the second repeats the marks.
void GameScene_OnStartAnimUpdate(double dt);
void GameScene_ContinuteStartAnim(double dt);
void GameScene_RemoveStartAnim();

// The steps of the intro, in their order.
void GsMgr_OnSceneIntro(GameScene& scene);
void GsMgr_OnSceneStoryIntro(GameScene& scene);
void GsMgr_OnSceneStoryIntroEnd(GameScene& scene);
void GsMgr_OnSceneObjectIntro(GameScene& scene);
void GsMgr_OnIntroEnd(GameScene& scene);

// The card that introduces a tower or an obstacle, over a new mask. Null for a type that is neither.
NodePtr GsMgr_GetTowerIntrNode(const std::string& type, std::function<void()> onClose);

} // namespace hg
