/*
 * Draws the building hints on the map: tips and grid tiles on empty ground, marks on fed towers,
 * and the tiles around a hero that its buff reaches. The start hints and the grid are listed with
 * their tags in g_SpaceEffect and g_SpaceBgEffect, and removal finds the nodes through these
 * lists. Space tips and range tips need no list, as their tags are computed from the tile and the
 * hero.
 */
#include "battle/BuildHints.h"

#include "Ui/front/Progression.h"
#include "battle/GameInterface.h"
#include "battle/HitTests.h"
#include "battle/Tower.h"
#include "core/Core.h"
#include "engine/Sprite.h"

#include <algorithm>

namespace hg {
namespace {

constexpr std::size_t kMostStartHints = 5;
constexpr double kStartHintSeconds = 3;
constexpr int kStartHintZ = 10000;
constexpr int kGridZ = 101;
constexpr int kFedMarkTag = 110;
constexpr int kRangeTipZ = 30000;
constexpr const char* kSparkle = "tutorial_jqgj";

// Gives each tile of the map its own number: column 3 in row 2 is 3 + 2 * kMapColumns. Points
// within the same tile share a key, so a tip can be removed by a point other than the one it was
// added with.
int TileKey(Vec2 point)
{
    const TilePos tile = kMapGrid.TileAt(point);
    return tile.x + tile.y * kMapColumns;
}

// Every empty tile, numbered from a first tag.
std::vector<TileMark> EmptyTiles(const GameScene& scene, EGameLayerTag firstTag)
{
    std::vector<TileMark> marks;
    for (const TilePos tile : AllTiles())
        if (scene.GetPhyProp(tile) == EPhy::Empty)
            marks.push_back({kMapGrid.CenterOf(tile), static_cast<int>(firstTag) + static_cast<int>(marks.size())});
    return marks;
}

// Divides the levels between GameScene_ShowBg and GameScene_TouchShowBg: up to g_ShowTouchBg the
// first draws the grid, above it the second does, so one of the two does nothing.
bool AlwaysShowsGrid(const GameScene& scene)
{
    return scene.GetLevel() <= g_ShowTouchBg;
}

void MarkAsFed(const Tower& tower)
{
    const auto& model = tower.GetModel();
    model->AddAt(Effect::Create(kSparkle), {0, Tower_GetModelOffsetY(tower)}, kFedMarkTag, kFedMarkTag);
    if (const auto base = model->GetBg()) {
        // The marking can be repeated, so the former shadow is replaced and does not pile up.
        base->RemoveChild(EModelTag::Bg);
        base->AddAt(Sprite::Create("res/images/tower_shadow.png"), base->Center() + Vec2{0, -10}, -1, EModelTag::Bg);
    }
}

} // namespace

void GameScene_ShowSpaceTips(std::optional<Vec2> point)
{
    const auto* scene = GsMgr::GetGameScene();
    if (!scene)
        return;
    GameScene_RemoveSpaceTips();
    const auto layer =
        scene->GetTmxLayer()->Add(Node::Create(), EGameLayerTag::SpaceTipLayer, EGameLayerTag::SpaceTipLayer);
    for (const auto& mark : point ? std::vector<TileMark>{{*point}} : EmptyTiles(*scene, EGameLayerTag::spaceTip))
        layer->AddAt(Effect::Create("buildTip", {.loop = true}), mark.pos, 0, TileKey(mark.pos));
}

void GameScene_RemoveSpaceTips(std::optional<Vec2> point)
{
    const auto* scene = GsMgr::GetGameScene();
    const auto layer = scene ? scene->GetTmxLayer()->Child(EGameLayerTag::SpaceTipLayer) : nullptr;
    // With a point, only the tip of that tile goes and the layer stays for the others.
    if (layer && point)
        layer->RemoveChild(TileKey(*point));
    else if (layer)
        layer->Remove();
}

void GameScene_ShowTower()
{
    const auto& scene = *GsMgr::GetGameScene();
    g_SpaceEffect = EmptyTiles(scene, EGameLayerTag::spaceTip);
    for (auto* tower : scene.GetTowers()) {
        tower->GetModel()->SetVisible(true);
        Tower_ShowBuildEffect(*tower);
    }
    // With 5 empty tiles the hints are shown, with 6 there are none. The list is kept in both
    // cases.
    if (g_SpaceEffect.size() > kMostStartHints)
        return;
    for (const auto& mark : g_SpaceEffect)
        if (!GameScene_GetTowerByPos(mark.pos))
            GameScene_SpaceEffect(mark.pos, mark.index);
}

void GameScene_SpaceEffect(Vec2 point, int tag)
{
    const auto hint = Effect::Create("buildTip", {.life = kStartHintSeconds});
    GsMgr::GetGameScene()->GetTmxLayer()->AddAt(hint, point, kStartHintZ, tag);
}

void GameScene_RemoveSpaceTip(GameScene& scene, Vec2 point)
{
    // Compares with the stored tile centre exactly, so the point has to be a centre too; another
    // point of the tile removes nothing.
    if (const auto mark = std::ranges::find(g_SpaceEffect, point, &TileMark::pos); mark != g_SpaceEffect.end())
        scene.GetTmxLayer()->RemoveChild(mark->index);
}

void GameScene_ShowBg()
{
    if (const auto* scene = GsMgr::GetGameScene(); scene && AlwaysShowsGrid(*scene))
        GameScene_ShowBgData();
}

void GameScene_TouchShowBg()
{
    if (const auto* scene = GsMgr::GetGameScene(); scene && !AlwaysShowsGrid(*scene))
        GameScene_ShowBgData();
}

void GameScene_ShowBgData()
{
    const auto& scene = *GsMgr::GetGameScene();
    // The old grid has to go while g_SpaceBgEffect still lists its tags, since the next line
    // overwrites the list.
    GameScene_RemoveBgData();
    g_SpaceBgEffect = EmptyTiles(scene, EGameLayerTag::spaceBgTip);
    for (const auto& mark : g_SpaceBgEffect)
        scene.GetTmxLayer()->AddAt(Sprite::Create("res/Level/Level_map/Build_grid.png"), mark.pos, kGridZ, mark.index);
}

void GameScene_RemoveBgData()
{
    if (const auto* scene = GsMgr::GetGameScene())
        for (const auto& mark : g_SpaceBgEffect)
            scene->GetTmxLayer()->RemoveChild(mark.index);
    g_SpaceBgEffect.clear();
}

void GameScene_UpdateEffect()
{
    for (const auto* tower : GsMgr::GetGameScene()->GetTowers()) {
        // The mark is taken off first in each case, so a tower without fruit loses it and a fed
        // one does not get two.
        tower->GetModel()->RemoveChild(kFedMarkTag);
        if (tower->GetTotalFruitCount() > 0)
            MarkAsFed(*tower);
    }
}

HeroRange GameScene_GetAnimTowerRangPos(const Tower& hero)
{
    const auto& scene = *GsMgr::GetGameScene();
    HeroRange range{.heroTile = kMapGrid.TileAt(hero.GetPosition())};
    for (const auto& offset : hero.GetConfig().GetChildren("AnimalBuffRange")) {
        const TilePos tile = range.heroTile + TilePos{offset.GetInt("x"), offset.GetInt("y")};
        // Path tiles are left out, and so are the kinds from EPhy::Star upwards.
        if (const EPhy kind = scene.GetPhyProp(tile); kind != EPhy::Way && kind < EPhy::Star)
            range.tiles.push_back(tile);
    }
    return range;
}

void GameScene_ShowAnimTowerRangeTips(Tower& hero, bool highlight)
{
    GameScene_RemoveAnimTowerRangeTips(hero);
    const auto& map = GsMgr::GetGameScene()->GetTmxLayer();
    // The object id in the tag gives each hero a layer of its own, so the tips of two heroes can
    // be shown together and removed one by one.
    const auto tips = map->Add(Node::Create(), kRangeTipZ, hero.GetObjectId() + G_AnimTowerRangeTipTag);
    const auto effect = Tower_GetAnimBuffEftName();
    const auto range = GameScene_GetAnimTowerRangPos(hero);
    for (const TilePos tile : range.tiles) {
        const Vec2 centre = kMapGrid.CenterOf(tile);
        // The layer also serves as the record of what is drawn: an offset listed twice gives one
        // tip, and the hero's own tile gets none.
        if (tile == range.heroTile || tips->Child(TileKey(centre)))
            continue;
        const auto tip = tips->AddAt(Effect::Create(effect.empty() ? kSparkle : effect), centre, 1, TileKey(centre));
        if (highlight)
            tip->Add(Effect::Create(kSparkle));
    }
}

void GameScene_RemoveAnimTowerRangeTips(const Tower& hero)
{
    if (const auto* scene = GsMgr::GetGameScene())
        scene->GetTmxLayer()->RemoveChild(hero.GetObjectId() + G_AnimTowerRangeTipTag);
}

} // namespace hg
