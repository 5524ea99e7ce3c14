/*
 * Searches the scene's object tables by kind and hands back the first object that passes a test.
 * First does the walking and each lookup supplies its test: a distance to the point, the object's
 * own Contains, its type or the tiles it covers. With no battle scene, or no match, the answer is
 * null.
 */
#include "battle/HitTests.h"

#include "core/Core.h"

#include <algorithm>

namespace hg {
namespace {

constexpr double kMonsterRadius = 35;
constexpr double kTowerRadius = 2;
constexpr double kObjectRadius = 20;

template <class T = GameObject>
T* First(EGameObjectType kind, auto matches)
{
    // The casts are unchecked, so T has to be the class that the table of this kind holds.
    if (const auto* scene = GsMgr::GetGameScene())
        for (auto* object : scene->GetObjectTable(kind))
            if (matches(static_cast<T&>(*object)))
                return static_cast<T*>(object);
    return nullptr;
}

auto Near(Vec2 point, double radius)
{
    // The limit itself is outside: a monster exactly 35 away is missed.
    return [=](const GameObject& object) { return Distance(object.GetPosition(), point) < radius; };
}

} // namespace

Fruit* GameScene_GetFruitByPos(Vec2 point)
{
    return First<Fruit>(EGameObjectType::Fruit, [&](const Fruit& fruit) {
        const auto kind = fruit.GetFruitType();
        const bool special = kind == EFruitType::Festival || kind == EFruitType::Gift || kind == EFruitType::TryOut;
        return (special || fruit.IsFlyFruit()) && fruit.Contains(point);
    });
}

GameObject* GameScene_GetMonsterBron(Vec2 point)
{
    return First(EGameObjectType::Born, [&](const GameObject& gate) { return gate.Contains(point); });
}

Monster* GameScene_GetMonsterByPos(Vec2 point)
{
    return First<Monster>(EGameObjectType::Monster, Near(point, kMonsterRadius));
}

Tower* GameScene_GetTowerByPos(Vec2 point)
{
    return First<Tower>(EGameObjectType::Tower, Near(point, kTowerRadius));
}

Building* GameScene_GetBuildingByTilePos(TilePos tile)
{
    return First<Building>(EGameObjectType::Building, [&](const Building& building) {
        return std::ranges::any_of(CoveredTileCentres(building),
                                   [&](Vec2 centre) { return kMapGrid.TileAt(centre) == tile; });
    });
}

GameObject* GameScene_GetObjByPos(EGameObjectType kind, Vec2 point)
{
    return First(kind, Near(point, kObjectRadius));
}

Tower* GameScene_GetTowerByTowerType(const std::string& type)
{
    return First<Tower>(EGameObjectType::Tower, [&](const Tower& tower) { return tower.GetTowerType() == type; });
}

std::vector<Vec2> CoveredTileCentres(const Building& building)
{
    // A size of 0 counts as 1, so a building covers one tile at least.
    const int columns = std::max(1, building.GetConfig().GetInt("Width"));
    const int rows = std::max(1, building.GetConfig().GetInt("Height"));
    // The fix position is the middle of the footprint. Three columns put the first centre one tile
    // left of it, two columns half a tile.
    const Vec2 first = building.GetFixPosition() - Vec2{columns - 1, rows - 1} * (kTileSize / 2);
    std::vector<Vec2> centres;
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column)
            centres.push_back(first + Vec2{column, row} * kTileSize);
    return centres;
}

} // namespace hg
