/*
 * Takes a snapshot of the running battle as one JSON object: the totals of the scene and its wave
 * counter, then a row for each object. The rows come from the scene's object tables, visited in
 * the order of `kKinds`.
 */
#include "playtest/BattleReport.h"

#include "core/Core.h"
#include "playtest/Driver.h"

namespace hg {
namespace {

struct Kind {
    EGameObjectType type;
    const char* name;
};

// Only types listed here reach the report, and their order is the order of the rows. A new object
// type needs a line of its own to show up.
constexpr Kind kKinds[] = {
    {EGameObjectType::Home, "Home"},       {EGameObjectType::Born, "Born"},
    {EGameObjectType::Tower, "Tower"},     {EGameObjectType::Building, "Building"},
    {EGameObjectType::Monster, "Monster"}, {EGameObjectType::MonsterCreater, "MonsterCreater"},
    {EGameObjectType::Fruit, "Fruit"},     {EGameObjectType::Object, "Object"},
    {EGameObjectType::Bullet, "Bullet"},
};

Json Describe(const GameScene& scene, GameObject& object, const char* kind)
{
    // Rows give screen coordinates, not the map's own, so they can be compared with touch points.
    const Vec2 place = scene.GetTmxLayer()->ToScreen(object.GetPosition());
    // Null for whatever is not a tower; such an object reports level 0.
    const auto* tower = object.GetTower();
    return Json::Object({{"id", object.GetObjectId()},
                         {"kind", kind},
                         {"type", object.GetTypeName()},
                         {"level", tower ? tower->GetLevel() : 0},
                         {"hp", object.GetFruit() ? 0 : object.GetHP()}, // a fruit keeps a point there
                         {"x", place.x},
                         {"y", place.y}});
}

} // namespace

Json BattleReport()
{
    auto* scene = GsMgr::GetGameScene();
    if (!scene)
        throw PlaytestError("no battle is running");
    auto objects = Json::Array();
    // An object's `kind` is the name of the table it was found in, while its `type` comes from the
    // object itself.
    for (const auto& kind : kKinds)
        for (auto* object : scene->GetObjectTable(kind.type))
            objects.Push(Describe(*scene, *object, kind.name));
    const auto& waves = scene->GetMonsterCreater();
    return Json::Object({{"money", static_cast<std::int64_t>(scene->GetMoney())},
                         {"life", scene->GetLife()},
                         {"wave", waves.GetCurRound()},
                         {"waves", waves.GetTotalRoundCount()},
                         {"time", scene->GetRunningTime()},
                         {"paused", scene->IsPause()},
                         {"result", static_cast<int>(scene->GetResult())},
                         {"objects", std::move(objects)}});
}

} // namespace hg
