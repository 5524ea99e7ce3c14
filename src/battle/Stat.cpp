/*
 * Collects the events of a battle into counts and passes the news on to Quest. Where a handler
 * both changes a count and reports it, the count comes first, so that a quest which reads it finds
 * the new number. Totals are summed when asked for. Numbers of standing towers can fall, so they
 * are counted on the map each time, and only their peaks are stored.
 */
#include "battle/Stat.h"

#include "Campaign.h"
#include "Record.h"
#include "battle/ActorTools.h"
#include "battle/Building.h"
#include "battle/Fruit.h"
#include "battle/Quest.h"
#include "battle/Tower.h"
#include "core/Building.h"
#include "core/Tower.h"

#include <algorithm>

namespace hg {
namespace {

int SumOf(const Tally& tally)
{
    int sum = 0;
    for (const auto& [type, count] : tally)
        sum += count;
    return sum;
}

int CountTowers(const auto& matches)
{
    return static_cast<int>(std::ranges::count_if(Battle().GetTowers(), matches));
}

void ShowAllClearBanner()
{
    const int chapter = g_Progress.Chapter->Id;
    ShowFeatBanner("Object_Allclear.png", FindChapterInfo(chapter)->ClearBuild[g_Progress.Hard],
                   Record::GetInstance().IsClearBuild(g_Progress.Hard, chapter, g_Progress.Level->Id));
}

} // namespace

// A type that was never counted gives 0. The lookup adds no entry, which would otherwise make two
// equal Stats differ.
int CountOf(const Tally& tally, const std::string& type)
{
    const auto found = tally.find(type);
    return found != tally.end() ? found->second : 0;
}

Stat& Stat::GetInstance()
{
    static Stat g_Stat;
    return g_Stat;
}

void Stat::OnCreateTower(const Tower& tower)
{
    ++m_BuildTowers[tower.GetTowerType()].booked;
    Quest::GetInstance().OnCreateTower(tower.GetTowerType());
    // Counts what stands on the map, so the new tower raises the peak only if it has already been
    // put there.
    UpdateMaxTowerCount();
    Quest::GetInstance().UpdateNode();
}

void Stat::OnTowerLevelup(const Tower& tower)
{
    if (tower.GetLevel() != kTowerTopLevel)
        return;
    int& most = m_BuildTowers[tower.GetTowerType()].mostTopLevel;
    // Holds a peak, not a sum: with three at the top, one sold and another raised, the count is
    // three again and the peak stays at three.
    most = std::max(most, GetTowerCount(tower.GetTowerType(), kTowerTopLevel));
    Quest::GetInstance().OnTowerLevelup();
    Quest::GetInstance().UpdateNode();
}

void Stat::OnDeleteTower()
{
    // No stored number goes down with a tower; the display is refreshed for what depends on the
    // towers still standing.
    Quest::GetInstance().UpdateNode();
}

void Stat::OnGetTowerFromBuilding(const Tower& tower)
{
    ++m_TowerFromBuilding[tower.GetTowerType()];
    Quest::GetInstance().OnGetTowerFromBuilding();
    UpdateMaxTowerCount();
    Quest::GetInstance().UpdateNode();
}

void Stat::OnTowerAttack(const Tower& tower)
{
    ++DamageThisWave(tower.GetTowerType()).AttackCount;
}

void Stat::OnTowerDamage(const std::string& towerType, double damage)
{
    DamageThisWave(towerType).TotalDamage += damage;
}

void Stat::OnKillMonster(const std::string& towerType)
{
    ++m_KillMonsters[towerType];
    Quest::GetInstance().OnKillMonster();
}

void Stat::OnDestroyBuilding(const Building& building)
{
    ++m_DestroyBuildings[building.GetBuildingType()];
    Quest::GetInstance().OnDestroyBuilding(building.GetBuildingType());
    Quest::GetInstance().UpdateNode();
    // The banner needs an obstacle as the last thing destroyed; another building does not bring it
    // up even if all is clear.
    if (Building_IsObstacle(building) && Building_IsAllClear())
        ShowAllClearBanner();
}

void Stat::OnGetMoney(double amount)
{
    m_GetMoney += amount;
    Quest::GetInstance().OnGetMoney();
    Quest::GetInstance().UpdateNode();
}

void Stat::OnGetFruit(const std::string& type)
{
    if (type == kHoneyType)
        return;
    ++m_GetFruits[type];
    Quest::GetInstance().OnGetFruit();
    Quest::GetInstance().UpdateNode();
}

int Stat::GetBuildTowerCount(const std::string& type) const
{
    const auto found = m_BuildTowers.find(type);
    return found != m_BuildTowers.end() ? found->second.booked : 0;
}

int Stat::GetTowerCount(const std::string& type, std::optional<int> level) const
{
    // Without a level, towers of the type count whatever their level.
    return CountTowers(
        [&](const Tower* tower) { return tower->GetTowerType() == type && (!level || tower->GetLevel() == level); });
}

int Stat::GetCurrentTowerCount() const
{
    return CountTowers([](const Tower* tower) { return !tower->IsAnimal(); });
}

int Stat::GetTotalKillMonsterCount() const
{
    return SumOf(m_KillMonsters);
}

int Stat::GetTowerCountFromBuilding() const
{
    return SumOf(m_TowerFromBuilding);
}

int Stat::GetTotalGetFruitCount() const
{
    return SumOf(m_GetFruits);
}

void Stat::UpdateMaxTowerCount()
{
    const int standing = GetCurrentTowerCount();
    // Only a new peak is reported: with a peak of five, selling one tower and building another
    // gives five again and no news.
    if (standing <= m_MaxTowerCount)
        return;
    m_MaxTowerCount = standing;
    Quest::GetInstance().OnUpdateMaxTowerCount();
}

Stat::Damage& Stat::DamageThisWave(const std::string& towerType)
{
    // Both lookups create missing entries at zero, so the first hit of a wave needs no set-up. The
    // wave is the one running at the time of the call: a shot booked in wave 3 whose damage is
    // booked in wave 4 is split between the two.
    return m_TowerDamages[Battle().GetMonsterCreater().GetCurRound()][towerType];
}

} // namespace hg
