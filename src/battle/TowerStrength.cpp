/*
 * Builds the battle's strength table in one pass over the level's open and hidden towers, seeding
 * the saved strength in Record where it is still zero.
 */
#include "battle/TowerStrength.h"

#include "Record.h"
#include "battle/Tower.h"
#include "core/Config.h"

#include <algorithm>

namespace hg {

bool FillTowerStrengthList(const ConfigNode& levelData, int levelId)
{
    auto& record = Record::GetInstance();
    auto& strengths = g_TowerStrengLvlList.emplace();
    bool capped = false;
    for (const char* list : {"Towers", "HideTowers"}) {
        for (const auto& type : levelData.GetStrings(list)) {
            if (type == kRandomType || type == kMoneyBoxType)
                continue;
            if (record.GetTowerStrengLvl(type) == 0)
                record.SetTowerStrengLvl(type, RecommendedStrength(levelId));
            const int saved = record.GetTowerStrengLvl(type);
            // Only the battle's copy is capped, and the record keeps its value. A saved 7 under a
            // cap of 5 is entered as 5 and makes the result true.
            strengths[type] = std::min(saved, StrengthCap(levelId));
            capped = capped || saved > StrengthCap(levelId);
        }
    }
    return capped;
}

} // namespace hg
