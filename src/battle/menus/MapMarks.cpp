// What is put on the map itself: effects in their slots, the blocked tip, the focus marker and the home's life.
#include "battle/GameInterface.h"

#include "battle/ActorTools.h"
#include "battle/HitTests.h"
#include "battle/Model.h"
#include "battle/menus/MapMenu.h"
#include "core/Building.h"
#include "util/DebugLog.h"
#include "util/Sound.h"
#include "util/Widgets.h"

#include <bitset>

namespace hg {
namespace {

// An effect's slot is its child tag on the map layer. The children themselves show which slots are
// in use, so there is no separate list to keep in step.
constexpr int kFirstSlot = static_cast<int>(EGameLayerTag::EftStart);
constexpr int kLastSlot = static_cast<int>(EGameLayerTag::EftEnd);
constexpr int kBossPlaneTag = static_cast<int>(EPhy::Boss);
constexpr int kLifeNumberTag = 1;
constexpr Vec2 kBadgeOnCloud{-39, -60};
constexpr Vec2 kBadgeOnCrown{-25, 45};

// A level may place the badge. Otherwise it lies on the home's cloud, or on its crown where the HUD would hide that.
Vec2 LifeBadgeOffset(const GameScene& scene)
{
    if (const ConfigNode home = scene.GetLevelData().GetChildByName("Home"); home.Has("HPBarX") || home.Has("HPBarY"))
        return {home.GetInt("HPBarX"), home.GetInt("HPBarY")};
    // The place on the cloud lies 60 below the home's position, the one on the crown 45 above it,
    // so a home at the bottom of the map gets its badge higher up.
    return scene.GetHome()->GetPosition().y > kTileSize ? kBadgeOnCloud : kBadgeOnCrown;
}

NodePtr AddLifeBadge(const GameScene& scene)
{
    const Vec2 point = scene.GetHome()->GetPosition() + LifeBadgeOffset(scene);
    auto badge = scene.GetTmxLayer()->AddAt(KitSprite("hpt_bg.png"), point, kOverMapZ, EGameLayerTag::HomeLife);
    badge->SetAnchor({0, 0}).SetName("HomeLife");
    badge->AddAt(BitmapLabel::Create(kNumberFont), {55, 18}, 0, kLifeNumberTag)->SetScale(0.6);
    return badge;
}

} // namespace

std::optional<int> GameInterface::GetEffectId(const GameScene& scene)
{
    // One bit per tag up to the last slot, so a tag is its own index.
    std::bitset<kLastSlot + 1> taken;
    // Counted as taken whether or not a child carries it, so an effect is never given this tag.
    taken.set(kBossPlaneTag);
    for (const auto& child : scene.GetTmxLayer()->Children()) {
        // Other tags are passed over: they are no slots, and a tag beyond the last one would make
        // the bitset throw.
        if (child->Tag() >= kFirstSlot && child->Tag() <= kLastSlot)
            taken.set(child->Tag());
    }
    for (int slot = kFirstSlot; slot <= kLastSlot; ++slot) {
        if (!taken[slot])
            return slot;
    }
    return std::nullopt;
}

std::optional<int> GameInterface::AddSceneEffect(const std::string& name, Vec2 point, double scale)
{
    if (!Effect::Exists(name)) {
        Log::Error("AddSceneEffect error : {}", name);
        return std::nullopt;
    }
    const auto slot = GetEffectId(Battle());
    // With all slots taken, the effect is still shown, but under no tag. The empty answer then
    // tells the caller that RemoveSceneEffect cannot reach it.
    const auto effect = Battle().GetTmxLayer()->AddAt(Effect::Create(name), point, kOverMapZ, slot.value_or(kNoTag));
    // The factor multiplies the scale the effect came with: 0.5 with a factor of 2 gives 1.
    effect->SetScale(effect->Scale() * scale);
    return slot;
}

void GameInterface::RemoveSceneEffect(std::optional<int> slot)
{
    if (slot)
        Battle().GetTmxLayer()->RemoveChild(*slot);
}

void GameInterface::BlockedTips(GameScene& scene, Vec2 point)
{
    // Taking the old tip away first keeps repeated taps from piling up tips under one tag.
    scene.GetTmxLayer()->RemoveChild(EGameLayerTag::forbidTip);
    scene.GetTmxLayer()->AddAt(Effect::Create("forbidTip"), point, kOverMapZ, EGameLayerTag::forbidTip);
    Util_PlaySoundEffect("jinzhi.wav");
}

void GameInterface::SelectBuilding(GameScene& scene, Vec2 point, TilePos tile)
{
    MapMenu::Discard();
    Building* building = GameScene_GetBuildingByTilePos(tile);
    if (!building) {
        dbglog("EEEE Has No building {} {}", point.x, point.y);
        BlockedTips(scene, point);
    } else if (scene.GetSelectTargetId() == building->GetObjectId()) {
        // A second tap on the target gives it up, leaving nothing selected.
        scene.SetSelectTargetId({});
    } else {
        scene.SetSelectTargetId(building->GetObjectId());
        Model_OnSelected(*building, true);
    }
}

void GameInterface::UpdateHomeLife()
{
    const GameScene& scene = Battle();
    // A boss level hides its home.
    if (scene.GetLife() < 0 || scene.GetLevelType() == ELevelType::Boss)
        return scene.GetTmxLayer()->RemoveChild(EGameLayerTag::HomeLife);
    auto badge = scene.GetTmxLayer()->Child(EGameLayerTag::HomeLife);
    if (!badge)
        badge = AddLifeBadge(scene);
    badge->Child<BitmapLabel>(kLifeNumberTag)->SetText(std::to_string(scene.GetLife()));
}

} // namespace hg
