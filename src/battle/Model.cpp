/*
 * Shows the focus marker and the level-up tips and keeps the marker over its target. A selection
 * stores its raise in g_MarkerRaise and starts a repeating action, which looks up the scene's
 * focus target anew at each run. The tips share one holder node, made on first need, where an
 * object's id serves as the tag of its tip.
 */
#include "battle/Model.h"

#include "GameSceneMgr.h"
#include "core/Core.h"

namespace hg {
namespace {

constexpr Vec2 kMarkerPlace{0, 60};
constexpr double kTallBuildingRaise = 20;
constexpr double kFollowInterval = 0.02;

// How much higher than usual the present focus marker stands.
double g_MarkerRaise = 0;

// A building with Height 2 and modeOffsetY 15 gives 35 with useOffset and 20 without. An object
// that is no building gives 0.
double RaiseOver(GameObject& object, bool useOffset)
{
    const auto* building = object.GetBuilding();
    if (!building)
        return 0;
    return (building->GetBuildingProperty("Height") > 1 ? kTallBuildingRaise : 0) +
           (useOffset ? building->GetBuildingProperty("modeOffsetY") : 0);
}

Vec2 MarkerPlace(const GameObject& object)
{
    return object.GetModel()->ToScreen(kMarkerPlace) + Vec2{0, g_MarkerRaise};
}

} // namespace

void Model_OnSelected(GameObject& object, bool useOffset)
{
    // Must come before MarkerPlace below, which would otherwise add the raise of the previous
    // selection.
    g_MarkerRaise = RaiseOver(object, useOffset);
    const auto marker = Effect::Create("select");
    SetSceneChild(ESceneTag::SelTip, marker);
    marker->SetPosition(MarkerPlace(object)).Run(Every(kFollowInterval, Model_UpdateSelTipPos));
}

void Model_UpdateSelTipPos()
{
    const auto* scene = GsMgr::GetGameScene();
    const auto* target = scene ? scene->FindObject(scene->GetSelectTargetId()) : nullptr;
    if (const auto marker = SceneChild(ESceneTag::SelTip); marker && target)
        marker->SetPosition(MarkerPlace(*target));
}

void Model_DisSelected()
{
    RemoveSceneChild(ESceneTag::SelTip);
}

void Model_OnLvUpTip(const GameObject& object, double offsetY)
{
    const auto* scene = GsMgr::GetGameScene();
    if (!scene || Model_HasLvUpTip(object))
        return;
    if (!SceneChild(ESceneTag::LvUpTip))
        SetSceneChild(ESceneTag::LvUpTip, Node::Create());
    // The tip hangs on the shared holder, not on the object, so its place is worked out once and
    // does not follow later movement.
    const Vec2 place = scene->GetTmxLayer()->ToScreen(object.GetPosition() + Vec2{0, offsetY});
    SceneChild(ESceneTag::LvUpTip)->AddAt(Effect::Create("lvupTip"), place, 0, object.GetObjectId());
}

void Model_ClearLvUpTip(const GameObject& object)
{
    if (const auto holder = SceneChild(ESceneTag::LvUpTip))
        holder->RemoveChild(object.GetObjectId());
}

bool Model_HasLvUpTip(const GameObject& object)
{
    const auto holder = SceneChild(ESceneTag::LvUpTip);
    return holder && holder->Child(object.GetObjectId());
}

void Model_FixHpBarPos(Node& bar, GameObject& object)
{
    const auto* building = object.GetBuilding();
    // An HPBarY of 0 counts as not set and leaves the bar where it is.
    if (const double height = building ? building->GetBuildingProperty("HPBarY") : 0; height != 0)
        bar.SetPosition({bar.Position().x, height});
}

} // namespace hg
