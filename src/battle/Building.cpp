// An obstacle's arrival on the map: its footprint, bubble, portal and life.
#include "battle/Building.h"

#include "Campaign.h"
#include "battle/ActorTools.h"
#include "battle/Fort.h"
#include "battle/HitTests.h"
#include "battle/Tower.h"
#include "core/Building.h"
#include "core/Slots.h"
#include "engine/Sprite.h"

#include <algorithm>

namespace hg {
namespace {

// An existing child under kBubbleTag ends the call early, so writing the footprint again never
// adds a second bubble.
void AddBubble(const Building& building)
{
    Model& model = *building.GetModel();
    if (building.GetBuildingProperty("HasBubble") != 1 || model.Child(kBubbleTag))
        return;
    // These two types get their bubble at depth -1, behind what the model draws at 0.
    const bool isBehind = building.GetTypeName() == "Random_11" || building.GetTypeName() == "Random_22";
    const Vec2 offset{building.GetBuildingProperty("modeOffsetX"), building.GetBuildingProperty("modeOffsetY")};
    model.AddAt(Effect::Create("tx_bubble"), offset, isBehind ? -1 : 0, kBubbleTag)
        ->SetScale(building.GetConfig().GetFloat("Scale", 1));
}

void SetUpDen(Building& den)
{
    // A value on the map wins over the type's own. Zero counts as not given, so a map cannot set
    // either slot to 0 while the type has another value.
    for (const auto& [slot, key] : {std::pair{kDenMoneySlot, "MoneyGet"}, {kDenPeriodSlot, "MoneyCD"}}) {
        const double ofMap = den.GetExtraPropertyDouble(key);
        den.SetExtraArg(slot, ofMap != 0 ? ofMap : den.GetBuildingProperty(key));
    }
}

} // namespace

ConfigNode Building_GetConfigByType(const std::string& type)
{
    return Building::GetBuildingConfig().GetChildByName(type);
}

bool Building_IsNet(const Building& building)
{
    return building.GetTypeName() == "Net" || building.GetTypeName() == "Net2";
}

bool Building_IsObstacle(const Building& building)
{
    return building.GetTypeName() != kFortType && !Building_IsNet(building);
}

// An empty list of buildings also counts as clear.
bool Building_IsAllClear()
{
    return std::ranges::none_of(Battle().GetBuildings(), [](const Building* building) {
        return Building_IsObstacle(*building) && !building->HasBuff(EBuffType::CantBeAttack);
    });
}

// The footprint comes first because it also creates the bubble, which Building_MoreBuildEffect
// then shifts to the portal's height.
void Building_OnCreate(Building& building, std::optional<int> chainPosition)
{
    Building_SetPhyProp(building, EPhy::Block);
    if (building.GetBuildingType() == "XiongDong")
        SetUpDen(building);
    if (building.GetTypeName() == kFortType)
        Fort_OnCreateFort(building);
    Building_MoreBuildEffect(building, chainPosition);
    Building_SetAddHp(building);
}

void Building_SetPhyProp(Building& building, EPhy kind, bool check)
{
    AddBubble(building);
    for (const Vec2 tile : CoveredTileCentres(building))
        Battle().SetPhyProp(check ? Build_CheckPhy(tile, kind) : kind, tile);
}

EPhy Build_CheckPhy(Vec2 point, EPhy kind)
{
    return Battle().GetLevelGid(point) == EPhy::Empty ? kind : EPhy::Block;
}

// Strength 1 leaves the life as it is, and strength 3 turns 100 into 100 * 1.2 * 1.2 = 144. The
// result replaces the maximum that it is computed from, so a second call on the same obstacle
// would compound the factor.
void Building_SetAddHp(Building& building)
{
    building.SetMaxHP(building.GetMaxHP() * std::pow(g_BuildHpPer, RecommendedStrength(g_Progress.Level->Id) - 1));
    building.SetHP(building.GetMaxHP());
}

void Building_MoreBuildEffect(Building& building, std::optional<int> chainPosition)
{
    // Show "0" hides the portal only for an obstacle placed by the map. A link raised by a chain
    // passes its position and gets the portal regardless.
    const bool isSecret = !chainPosition && building.GetExtraPropertyString("Show") == "0";
    if (isSecret || building.GetExtraPropertyString("BuildCreate").empty())
        return;
    Model& model = *building.GetModel();
    // Width 2 gives scale 1 and a lift of 20. Width 1, or none, gives 0.5 and 10.
    const double scale = std::max(building.GetBuildingProperty("Width"), 1.0) / 2;
    const Vec2 lift{0, 20 * scale};
    model.AddAt(Sprite::Create("res/Building/Portal_1.png"), -lift, -1)->SetScale(scale);
    model.AddAt(Sprite::Create("res/Building/Portal_2.png"), -lift, 1)->SetScale(scale);
    model.GetSprite()->SetPosition(lift);
    // The bubble keeps its sideways offset, but its configured height gives way to the lift so
    // that it stays level with the raised sprite.
    if (const auto bubble = model.Child(kBubbleTag))
        bubble->SetPosition({bubble->Position().x, lift.y});
}

} // namespace hg
