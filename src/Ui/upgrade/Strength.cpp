/*
 * Works out the price and the displayed attack of a strength level, and saves and announces a
 * rise. The price grows by a fixed amount per level, the attack by a fixed factor, both taken from
 * the tower's configuration.
 */
#include "Ui/upgrade/Strength.h"

#include "Record.h"
#include "core/Tower.h"
#include "util/Numbers.h"
#include "util/RewardPopup.h"

#include <cmath>

namespace hg {
namespace {

// The flame sprayer hits many times a second, so that one hit's figure would make it look feeble.
int Special_TowerShow(const std::string& towerType, int attack)
{
    constexpr double kSprayerFactor = 20;
    return towerType == "PenSheQi" ? Util::ToInt(attack * kSprayerFactor) : attack;
}

void ShowGain(const std::string& towerType, int before)
{
    const ConfigNode look = ShownLook(towerType);
    const auto attackAt = [&](int level) { return std::to_string(ShownAttack(towerType, level)); };
    Util_AddItemAction({.scale = 1.5,
                        .animFile = look.GetString("Anim"),
                        .animName = look.GetString("AnimName"),
                        .rows = {{"text_level.png", std::to_string(before), std::to_string(before + 1)},
                                 {"text_atk2.png", attackAt(before), attackAt(before + 1)}}});
}

} // namespace

int StrengthPrice(const std::string& towerType, int level)
{
    const ConfigNode config = Tower::ConfigOf(towerType);
    // With a base cost of 100 and an addition of 50, the step from level 3 costs 100 + 2 * 50 =
    // 200.
    return Util::ToInt(config.GetInt("StrengthLvlUPCost") + (level - 1.0) * config.GetInt("LvlUPCostAdd"));
}

int ShownAttack(const std::string& towerType, int level)
{
    const ConfigNode config = Tower::ConfigOf(towerType);
    const double power = config.GetChildByName("Levels").GetChildByIndex(0).GetFloat("Power");
    // Level 1 shows the plain power, as the exponent is 0. ToInt comes before the sprayer's
    // factor, so 12 becomes 240.
    return Special_TowerShow(towerType, Util::ToInt(power * std::pow(1 + config.GetFloat("StrengthValue"), level - 1)));
}

ConfigNode ShownLook(const std::string& towerType)
{
    const ConfigNode config = Tower::ConfigOf(towerType);
    return config.Has("Anim") ? config : config.GetChildren("Levels").back();
}

void RaiseStrength(const std::string& towerType)
{
    Record& record = Record::GetInstance();
    // Read before the raise, because ShowGain counts up from the old level.
    const int before = record.GetTowerStrengLvl(towerType);
    record.AddTowerStrengLvl(towerType);
    ShowGain(towerType, before);
}

} // namespace hg
