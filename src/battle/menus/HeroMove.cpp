// Moving the hero to another tile, and the arrow that follows the dragging finger.
#include "battle/GameInterface.h"

#include "battle/ActorTools.h"
#include "battle/BuildHints.h"
#include "battle/Model.h"
#include "battle/Tower.h"
#include "battle/menus/MapMenu.h"
#include "core/Tower.h"
#include "util/Geometry.h"
#include "util/Sound.h"
#include "util/Widgets.h"

namespace hg {
namespace {

// Tags by which GameInterface_UpdateMoveArrow finds the parts of an arrow that CreateArrow has
// built.
enum class EArrowTag { Bar = 1, Handle = 2, Marker = 3 };

constexpr double kGlideSeconds = 0.25;
constexpr double kShortestBar = 80;
constexpr double kBarHeight = 54;
constexpr Color kValidColor{0, 255, 0};
constexpr Color kInvalidColor{255, 0, 0};

// Has to run while the hero still holds his old position, because the tile to free and the place
// of the effect are both read from it.
void LeaveTile(GameScene& scene, const Tower& hero)
{
    scene.SetPhyProp(EPhy::Empty, hero.GetPosition());
    GameScene_RemoveAnimTowerRangeTips(hero);
    GameInterface::AddSceneEffect("Demolition", hero.GetPosition());
    Tower_WithdrawAOEBuff(hero);
}

// The counterpart of LeaveTile, run at the end of the glide, so the area buff and the range tip
// return only when the model has reached the new tile.
void Arrive(Tower& hero, bool hadHint)
{
    Tower_RefreshAOEBuff(hero);
    GameScene_ShowAnimTowerRangeTips(hero);
    Util_PlaySoundEffect("Move.wav");
    GameScene_ShowBg();
    if (hadHint)
        Model_OnLvUpTip(hero, kHeroHintHeight);
}

// The glide heads for wherever the hero is, so a rewind on the way cannot leave the model astray.
void Glide(Tower& hero, Vec2 from, bool hadHint)
{
    // The id is kept and looked up on each step, since the hero may be gone before the tween ends.
    // At a share of 0.5, a glide from x 100 to x 300 puts the model at 200.
    const auto follow = [from, id = hero.GetObjectId()](Node& model, double share) {
        if (const Tower* found = Fetch<Tower>(id))
            model.SetPosition(Lerp(from, found->GetPosition(), share));
    };
    hero.GetModel()->SetPosition(from).Run(
        Sequence(Tween(kGlideSeconds, follow), CallOn(hero, [hadHint](Tower& moved) { Arrive(moved, hadHint); })));
}

NodePtr CreateArrow(const Tower& hero)
{
    auto arrow = Node::Create();
    const auto bar = Sprite::CreateSliced(KitPath("ic_moneybig.png"), {50, 2, 60, 50}, {kShortestBar, kBarHeight});
    // Anchored at the middle of its left end, the bar grows out of the hero and turns about him.
    arrow->AddAt(bar, hero.GetPosition(), 1, EArrowTag::Bar)->SetAnchor({0, 0.5});
    const auto handle = arrow->AddAt(KitSprite("btn_move.png"), hero.GetPosition(), 2, EArrowTag::Handle);
    MapMenu::ShowPrice(*handle, Tower_GetMoveCost(hero));
    arrow->Add(Effect::Create("buildTip", {.loop = true}), 0, EArrowTag::Marker);
    return arrow;
}

} // namespace

// The caller must pass a free tile: the money is checked here, the target is not.
void GameInterface::MoveTower(GameScene& scene, Vec2 point)
{
    // The pending move is used up whatever follows, so a refused move has to be started again from
    // the hero's ring.
    Tower* hero = Fetch<Tower>(std::exchange(g_MovingTower, std::nullopt));
    if (!hero || HasResult(scene))
        return;
    const int price = Tower_GetMoveCost(*hero);
    if (scene.GetMoney() < price)
        return;
    scene.DecMoney(price);
    LeaveTile(scene, *hero);

    const Vec2 from = hero->GetPosition();
    hero->SetPosition(point);
    // The hero's position has changed already and only the model lags behind, for 0.25 seconds.
    // The hint must be asked for here, before the next line clears it, so that Arrive knows
    // whether to restore it.
    Glide(*hero, from, Model_HasLvUpTip(*hero));
    Model_ClearLvUpTip(*hero);
    // Marked at once and not on arrival, so CreateTower refuses this tile during the glide.
    scene.SetPhyProp(EPhy::Tower, point);
    scene.SetSelectTowerId({});
    MarkStaminaDue(scene);
}

void GameInterface_UpdateMoveArrow(const Tower& hero, Vec2 finger, double distance)
{
    const GameScene& scene = Battle();
    const TilePos tile = scene.GetTilePosByPoint(finger);
    const bool valid = scene.GetPhyProp(tile) == EPhy::Empty && scene.GetMoney() >= Tower_GetMoveCost(hero);

    // The arrow is created on the first update of a drag and reused by later ones, until
    // GameInterface_RemoveMoveArrow takes it away.
    auto arrow = scene.GetTmxLayer()->Child(EGameLayerTag::MoveArrow);
    if (!arrow)
        arrow = scene.GetTmxLayer()->Add(CreateArrow(hero), kOverMapZ, EGameLayerTag::MoveArrow);
    Util_GraySprite(arrow->Child(EArrowTag::Handle), !valid);
    arrow->Child(EArrowTag::Marker)->SetVisible(valid).SetPosition(scene.GetPointByTilePos(tile));
    // Below a distance of 80 the bar is hidden rather than squeezed. An angle of 30 degrees is
    // passed as a rotation of 330, the same turn counted in the opposite sense.
    arrow->Child(EArrowTag::Bar)
        ->SetVisible(distance >= kShortestBar)
        .SetSize({distance, kBarHeight})
        .SetColor(valid ? kValidColor : kInvalidColor)
        .SetRotation(360 - Degrees(Util::GetAngle(hero.GetPosition(), finger)));
}

void GameInterface_RemoveMoveArrow()
{
    if (const GameScene* scene = GsMgr::GetGameScene())
        scene->GetTmxLayer()->RemoveChild(EGameLayerTag::MoveArrow);
}

} // namespace hg
