// What towers cost and how strong they are.
#include "battle/Tower.h"

#include "Record.h"
#include "SoundConfig.h"
#include "Ui/front/Progression.h"
#include "battle/ActorTools.h"
#include "battle/BattleState.h"
#include "battle/BuildHints.h"
#include "battle/MoneyBox.h"
#include "battle/Stat.h"
#include "core/Bullet.h"
#include "core/Tower.h"
#include "util/DebugLog.h"
#include "util/Numbers.h"

namespace hg {
namespace {

constexpr double kSaleRatio = 0.8;

std::optional<std::string> DrawFromTilePool(const RandomTowerRates& pool)
{
    // Built in the order of the pool's entries, so that the drawn index fits both lists.
    std::vector<int> weights;
    for (const auto& entry : pool.Towers)
        weights.push_back(entry.Rate);
    if (const auto index = DrawByWeight(weights))
        return pool.Towers[*index].TowerType;
    dbglog("GetRandomTower not find, total={}", pool.Total);
    return std::nullopt;
}

std::optional<std::string> DrawFromLevelPool(const GameScene& scene)
{
    const auto types = scene.GetRandomTowerTypes();
    const auto index = DrawByWeight(scene.GetRandomTowerRates());
    // Types and rates are separate lists. An index beyond the types, from a longer list of rates,
    // gives no tower, as does a draw without result.
    return index && *index < types.size() ? std::optional(types[*index]) : std::nullopt;
}

} // namespace

double Tower_getEquipPower()
{
    // Levels 1 to 3 have strength 1, so the exponent is 0 and the factor 1. Level 4 gives (4 + 2)
    // / 3 = 2 and a factor of 1.2; level 7 gives 3 and 1.44.
    return std::pow(g_TowerPer, RecommendedStrength(g_Progress.Level->Id) - 1);
}

void Tower_getPower(double base)
{
    Battle().SetAnimalPower(base * Tower_getEquipPower());
}

bool Tower_IsAnimal(const std::string& type)
{
    return Tower::ConfigOf(type).GetInt("IsAnimal") == 1;
}

std::string Tower_GetIcon(const std::string& type)
{
    return Tower::ConfigOf(type).GetString("Icon");
}

std::string Tower_GetSkillIcon(const std::string& type)
{
    return Tower::ConfigOf(type).GetString("SkillIcon");
}

int Tower_GetMoney(const std::string& type, int level)
{
    // Levels count from 1 and the children from 0, so level 2 reads index 1.
    return Tower::ConfigOf(type).GetChildByName("Levels").GetChildByIndex(level - 1).GetInt("Money");
}

int Tower_GetLvUpMoney(const Tower& tower)
{
    return tower.GetLevel() < kTowerTopLevel ? Tower_GetMoney(tower.GetTowerType(), tower.GetLevel() + 1) : 0;
}

int Tower_GetBackMoney(const Tower& tower)
{
    // The refund is based on the price of building plus each upgrade. With prices of 100 and 180,
    // a tower at level 2 has cost 280 and returns 224. A money box has its refund adjusted before
    // the rounding.
    int paid = 0;
    for (int level = 1; level <= tower.GetLevel(); ++level)
        paid += Tower_GetMoney(tower.GetTowerType(), level);
    const double refund = paid * kSaleRatio;
    return Util::ToInt(tower.GetTowerType() == kMoneyBoxType ? Tower_GetDellAddMoney(tower, refund) : refund);
}

int Tower_GetMoveCost(const Tower& tower)
{
    if (IsLevelBuffPicked(ELevelBuff::FreeMoves))
        return 0;
    const ConfigNode& config = tower.GetConfig();
    // Each fruit eaten makes the move dearer: a MoveCost of 50 and a FruitCost of 10 come to 80
    // after three fruits.
    return config.GetInt("MoveCost") + tower.GetTotalFruitCount() * config.GetInt("FruitCost");
}

std::optional<std::string> Tower_GetRandomTower(Vec2 point)
{
    // A tile with a pool of its own uses that pool alone: if the draw there fails, the level's
    // pool is not tried.
    const auto pool = g_RandomTowerRates.find(RandomTowerKey(point));
    return pool != g_RandomTowerRates.end() ? DrawFromTilePool(pool->second) : DrawFromLevelPool(Battle());
}

void MarkStaminaDue(GameScene& scene)
{
    // Noted in the scene and in the save, whose flag does not depend on the scene living on.
    scene.SetDelTili(true);
    Record::GetInstance().SetRecordDelTiliFlag(true);
}

void Tower_OnAttack(Tower& tower)
{
    Stat::GetInstance().OnTowerAttack(tower);
    PlayConfiguredSound(tower.GetBulletConfig().GetString("Sound"));
}

void Tower_BombSound()
{
    PlayBearSound(std::string(kBombType));
    // The bomb has just left its tile.
    Stat::GetInstance().OnDeleteTower();
    GameScene_ShowBg();
}

} // namespace hg
