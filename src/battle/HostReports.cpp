/*
 * Looks up the player's record and sends each answer through LangBridge_Report under a fixed name,
 * so nothing is returned to the caller.
 */
#include "battle/HostReports.h"

#include "Campaign.h"
#include "LangBridge.h"
#include "Record.h"
#include "util/Numbers.h"
#include "util/Text.h"

namespace hg {

void GameScene_GetHeroLvl(const std::string& heroType)
{
    const auto& record = Record::GetInstance();
    LangBridge_Report("SetHeroLvl", record.IsBuyHero(heroType) ? record.GetSkillLvl(heroType) : 0);
}

void GameScene_GetEquipLvl(const std::string& equipType)
{
    const auto& record = Record::GetInstance();
    LangBridge_Report("SetEquipLvl", record.IsBuyEquip(equipType) ? record.GetEquipLvl(equipType) : 0);
}

void GameScene_GetTotalStar()
{
    LangBridge_Report("SetTotalStar", Record::GetInstance().GetTotalStars());
}

void GameScene_GetPassCount()
{
    int passed = 0;
    // A level counts once however many stars it has: levels with 3, 0 and 1 stars give 2 passed.
    for (const auto& chapter : g_Chapters)
        for (const auto& level : chapter.Levels)
            if (Record::GetInstance().GetLevelStar(g_Progress.Hard, chapter.Id, level.Id) > 0)
                ++passed;
    LangBridge_Report("SetPassCount", passed);
}

void GameScene_GetChapterType(const std::string& chapterId)
{
    const auto id = Util::ToNumber(chapterId);
    // Text that is no number still gets an answer, 0, and the record is not asked.
    const bool passed = id && Record::GetInstance().IsChapterPass(g_Progress.Hard, Util::ToInt(*id));
    LangBridge_Report("SetChapterType", passed ? 1 : 0);
}

} // namespace hg
