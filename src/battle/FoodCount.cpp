// How much food a level holds: in its obstacles, in what they turn into and release, and in its waves.
#include "battle/BattleSetup.h"
#include "battle/BattleState.h"
#include "battle/Building.h"
#include "core/Core.h"
#include "util/Text.h"

#include <algorithm>

namespace hg {
namespace {

bool IsFoodValue(const std::string& fruit)
{
    return !fruit.empty() && fruit != "FruitBomb";
}

bool HoldsFood(const std::string& buildingType)
{
    return IsFoodValue(Building_GetConfigByType(buildingType).GetString("Fruit"));
}

bool IsOrHoldsFood(const std::string& type)
{
    const auto fruit = Fruit::GetFruitConfig().GetChildByName(type);
    return (fruit && fruit.GetInt("FruitType") == 0 && IsFoodValue(type)) || HoldsFood(type);
}

// The first field of each entry of a map property.
std::vector<std::string> ListedTypes(const Building& building, const char* property)
{
    std::vector<std::string> types;
    for (const auto& entry : Util::SplitString(building.GetExtraPropertyString(property), "#"))
        if (const auto fields = Util::SplitString(entry, ","); !fields.empty())
            types.push_back(fields.front());
    return types;
}

int FoodIn(const Building& building)
{
    const auto fruit = building.GetConfig().GetString("Fruit");
    int count = IsFoodValue(fruit) ? 1 : 0;
    count += static_cast<int>(std::ranges::count_if(ListedTypes(building, "BuildCreate"), HoldsFood));
    if (fruit == "Random")
        return count;
    // Each release list gives one of its entries.
    for (const char* list : {"Tower", "Tower1", "Tower2", "Tower3", "Tower4"})
        if (std::ranges::any_of(ListedTypes(building, list), IsOrHoldsFood))
            ++count;
    return count;
}

} // namespace

int GameScene_GetAllFoodCount()
{
    const auto* scene = GsMgr::GetGameScene();
    if (!scene)
        return 0;
    int count = 0;
    for (const auto* building : scene->GetBuildings())
        count += FoodIn(*building);
    for (const auto& wave : scene->GetLevelData().GetChildren("Monsters"))
        count += static_cast<int>(Util::SplitString(wave.GetChildByIndex(0).GetString("FlyFruit"), "#").size());
    return count;
}

int GameScene_GetFruitCount()
{
    return g_AllFoodNum;
}

} // namespace hg
