// How a pick-up appears and expires, and how food reaches a tower.
#include "battle/Fruit.h"

#include "Campaign.h"
#include "Record.h"
#include "battle/ActorTools.h"
#include "battle/BattleSetup.h"
#include "battle/GameInterface.h"
#include "battle/Stat.h"
#include "battle/Tower.h"
#include "core/Fruit.h"
#include "core/Tower.h"
#include "guidance/Achievement.h"
#include "util/Toasts.h"
#include "util/Widgets.h"

namespace hg {
namespace {

// Used as the mark's child tag, by which MarkAsFed sees that a tower already has one.
constexpr int kFedMarkTag = 110;

// Widens first, and then grows as tall.
Action Swell(Vec2 scale, double factor)
{
    return Sequence(ScaleTo(0.2, {scale.x * factor, scale.y}), ScaleTo(0.1, scale * factor));
}

// Swelling takes 0.3 seconds and shrinking back another 0.3, so the pick-up counts as down after
// 0.6 seconds plus g_DelayTime. A flag that is no longer InAir by then is left alone. The sprite's
// action has a tag so that FlyOff can stop it.
void PopIn(const Fruit& fruit)
{
    Node& sprite = *fruit.GetModel()->GetSprite();
    const Vec2 scale = sprite.Scale();
    sprite.Run(Sequence(Swell(scale, fruit.GetFruitType() == EFruitType::Gift ? 1.5 : 1.4), ScaleTo(0.3, scale)),
               kFruitShrinkAction);
    fruit.GetModel()->Run(Sequence(Delay(0.6 + g_DelayTime), CallOn<Fruit>(fruit, [](Fruit& landed) {
                                       if (landed.GetDownFlag() == EDownFlag::InAir)
                                           landed.SetDownFlag(EDownFlag::Down);
                                   })));
}

void AddHalo(const Fruit& gift)
{
    const auto halo = gift.GetModel()->GetSprite()->Add(KitSprite("tx_jl1.png"), -1);
    halo->SetScale(0.7).Run(Spinning(90));
}

void MarkAsFed(Tower& tower)
{
    if (!tower.GetModel()->Child(kFedMarkTag))
        SetModelEffect(tower, "tutorial_jqgj", kFedMarkTag, kFedMarkTag)
            ->SetPosition({0, Tower_GetModelOffsetY(tower)});
}

void Vanish(Fruit& food)
{
    Battle().RemoveObject(food);
    Record::GetInstance().ChangeDayAchievement("day_3", 1, false);
    Record::GetInstance().ChangeDayAchievement("day_4", 1);
}

// The flag and the spent slot are set at once, while the food stays visible until it has swollen.
// Vanish comes last because it removes the food whose sprite runs this sequence.
void Swallow(Tower& tower, Fruit& food)
{
    food.SetDownFlag(EDownFlag::Eaten);
    tower.AddFruit(food);
    food.SetExtraArg(kFruitSpentSlot, kFruitSpent);
    Node& sprite = *food.GetModel()->GetSprite();
    sprite.Run(Sequence(Swell(sprite.Scale(), 1.5), CallOn(tower, MarkAsFed), CallOn(food, Vanish)));
}

void ShowWhatItDoes(const Tower& tower, const Fruit& food)
{
    const char* key = tower.GetTowerType() == kMoneyBoxType ? "ShowText_MoneyBox" : "ShowText";
    if (const auto picture = food.GetConfig().GetString(key); !picture.empty())
        GsMgr_ShowTip_Sprite(KitSprite(picture), Battle().GetTmxLayer()->ToScreen(tower.GetPosition()),
                             ToastLife::Short);
}

// Runs after Swallow has handed the food to the tower, whose total is read here. Only food with
// its pending slot at 1 adds to the level's count of eaten food.
void CountMeal(const Tower& tower, const Fruit& food)
{
    Achievement_UpdateGourmet(tower.GetTowerType(), 1, true);
    Achievement_UpdateFood_6(tower.GetTotalFruitCount(), true);
    Achievement_UpdateFood("food_01", 1, false);
    Achievement_UpdateFood("food_02", 1, false);
    Achievement_UpdateFood("food_03", 1, true);
    if (food.GetExtraArg(kFruitPendingSlot) == 1)
        ++g_OneLevelList.GetAllfood;
}

void AllClearOrPick_AwardText(const NodePtr& banner, const std::string& text)
{
    banner->AddAt(Sprite::CreateSliced(KitPath("bar_bg.png"), {21, 0, 1, 43}, {140, 43}), {0, -45})->SetScale(0.8);
    banner->AddAt(KitSprite("icon_food.png"), {-50, -45})->SetScale(0.7);
    banner->AddAt(BitmapLabel::Create(kNumberFont, text), {10, -45})->SetScale(0.7);
}

void ShowAllFoodBanner()
{
    const int chapter = g_Progress.Chapter->Id;
    ShowFeatBanner("Food_Allpick.png", FindChapterInfo(chapter)->AllFruit[g_Progress.Hard],
                   Record::GetInstance().IsEatAllFruit(g_Progress.Hard, chapter, g_Progress.Level->Id));
}

} // namespace

int GetMaxHoney()
{
    return g_MaxHoney + (Record::GetInstance().IsMoreHoney() ? 1 : 0);
}

bool Fruit_IsClockItem(const std::string& type)
{
    return type == "AddTime" || type == "SubTime";
}

// A point of 320, 160 is kept as life 320 and maximum life 160, so neither figure tells how
// healthy a pick-up is.
Fruit& Fruit_Place(Ptr<Fruit> fruit, Vec2 point)
{
    fruit->SetPosition(point);
    fruit->SetHP(point.x);
    fruit->SetMaxHP(point.y);
    Battle().AddObject(fruit);
    return *fruit;
}

void Fruit_AddWings(Fruit& fruit)
{
    SetModelEffect(fruit, "tx_Wing", -1, kFruitWingsTag);
}

// A flying fruit skips the pop, and with it the change to Down; ClipWings makes that change once
// it is picked. Clock items can be of the Gift kind but get no halo.
void Fruit_OnCreate(Fruit& fruit)
{
    if (!fruit.IsFlyFruit())
        PopIn(fruit);
    if (fruit.GetFruitType() == EFruitType::Gift && !Fruit_IsClockItem(fruit.GetTypeName()))
        AddHalo(fruit);
    Stat::GetInstance().OnGetFruit(fruit.GetTypeName());
}

// The pick-up leaves the battle at once, and what blinks for two seconds is a bare copy of its
// model that nobody can pick. The copy is made before the removal because it reads the model's
// file, animation and scale. It occupies a free effect slot, or has no tag when all are taken.
void Fruit_OnTime(Fruit& fruit)
{
    fruit.SetDownFlag(EDownFlag::InAir);
    fruit.SetExtraArg(kFruitSpentSlot, kFruitSpent);
    GameScene& scene = Battle();
    const Model& model = *fruit.GetModel();
    const auto ghost = Model::Create(model.GetFileName(), model.GetAnimName());
    ghost->SetScale(model.Scale()).Run(Sequence(Blink(2, 3), RemoveSelf()));
    scene.GetTmxLayer()->AddAt(ghost, fruit.GetFixPosition(), kOverMapZ,
                               GameInterface::GetEffectId(scene).value_or(kNoTag));
    scene.RemoveObject(fruit);
}

// Food that is let go beside every tower costs nothing: the core sends it back.
void Fruit_OnDrop(Fruit&) {}

// A tower that holds 99 already refuses before anything changes, so the food is neither spent nor
// counted. The test for all food comes after CountMeal, which may just have counted the last
// piece.
void Fruit_OnDropEnd(Tower& tower, Fruit& food)
{
    if (tower.GetTotalFruitCount() >= g_FruitMaxCount)
        return GsMgr_ShowTipWithText("该炮塔的食物数量已达上限");
    Swallow(tower, food);
    ShowWhatItDoes(tower, food);
    GameInterface::UpdateFruitCount(tower);
    CountMeal(tower, food);
    PlayConfiguredSound(food.GetConfig().GetString("Sound"));
    if (Fruit_IsEatAllFruit())
        ShowAllFoodBanner();
}

// The first test matters in a level without food, where 0 eaten of 0 would otherwise pass as a
// feat.
bool Fruit_IsEatAllFruit()
{
    return g_OneLevelList.GetAllfood > 0 && g_OneLevelList.GetAllfood >= GameScene_GetFruitCount();
}

void ShowFeatBanner(const std::string& picture, int cakes, bool wasPaid)
{
    const auto banner = Node::Create();
    banner->Add(KitSprite(picture));
    if (!wasPaid)
        AllClearOrPick_AwardText(banner, "+" + std::to_string(cakes));
    GsMgr_AddTipNodePos(banner);
}

} // namespace hg
