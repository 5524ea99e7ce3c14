// Questions that the host asks about the player's progress. Each is answered by a call to the host.
#pragma once

#include <string>

namespace hg {

// 0 for what the player does not own.
void GameScene_GetHeroLvl(const std::string& heroType);
void GameScene_GetEquipLvl(const std::string& equipType);
// The stars that the campaign holds.
void GameScene_GetTotalStar();
// In the current mode: the levels with a star, and whether all of a chapter's levels have one.
void GameScene_GetPassCount();
void GameScene_GetChapterType(const std::string& chapterId);

} // namespace hg
