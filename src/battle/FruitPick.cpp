// What each kind of pick-up does when it is picked.
#include "battle/Fruit.h"

#include "Record.h"
#include "Ui/battle/LevelSceneUI.h"
#include "battle/ActorTools.h"
#include "battle/BattleUpdate.h"
#include "battle/BossLevel.h"
#include "battle/GiftDrops.h"
#include "battle/Monster.h"
#include "battle/Pause.h"
#include "battle/TimeBack.h"
#include "battle/TryOut.h"
#include "core/Fruit.h"
#include "guidance/Achievement.h"
#include "util/Numbers.h"
#include "util/Sound.h"
#include "util/Toasts.h"
#include "util/Widgets.h"

namespace hg {
namespace {

constexpr char kPickSound[] = "dianjiwupin.wav";

// The centre of a widget of the HUD, on the map.
std::optional<Vec2> HudPoint(std::string_view path)
{
    // A missing HUD or widget gives no point, and FlyOff then sends the pick-up straight up
    // instead.
    const auto hud = LevelSceneUI::Get();
    const auto widget = hud ? hud->Find(path) : nullptr;
    return widget ? std::optional(Battle().GetTmxLayer()->FromScreen(widget->ScreenBox().Center())) : std::nullopt;
}

// Swings back and to the side first, and then curves into the target.
Action SwingTo(Vec2 way)
{
    // A zero is replaced by 2, since the side vector divides by the height. For a way of 300, 400
    // the back step is -60, -80 and the side step 80, -60, so the curve is steered by 20, -140 and
    // 100, -200 before it ends at 300, 400.
    way = {way.x != 0 ? way.x : 2, way.y != 0 ? way.y : 2};
    const Vec2 back = way.Normalized() * -100;
    const Vec2 side = Vec2{1, -way.x / way.y}.Normalized() * 100;
    return BezierBy(1.2, back + side, back + side * 2, way);
}

// The reward is given here, at the end of the flight, and not at the tap. Types other than honey
// and the clocks are just removed.
void Arrive(Fruit& fruit)
{
    const auto& type = fruit.GetTypeName();
    if (type == kHoneyType) {
        Record::GetInstance().AddData(ESaveNumType::Honey, 1, EDataGetType::Free);
        TimeBack::GetInstance().RemoveGift(fruit.GetObjectId());
        LevelSceneUI::SetHoney(true);
    } else if (type == "AddTime") {
        Boss_AddTime(fruit.GetExtraArg(kFruitAmountSlot));
    } else if (type == "SubTime") {
        SubGameTime(fruit.GetExtraArg(kFruitAmountSlot));
    }
    Battle().RemoveObject(fruit);
}

// The picked slot makes Fruit_OnSelected ignore more taps while the pick-up is still in the
// battle. The pop is stopped because it would scale the same sprite. Shrinking lasts 1.3 seconds
// and the curve 1.2, so the target is reached just before Arrive runs.
void FlyOff(Fruit& fruit, std::optional<Vec2> target)
{
    fruit.SetExtraArg(kFruitPickedSlot, 1);
    Node& sprite = *fruit.GetModel()->GetSprite();
    sprite.StopAction(kFruitShrinkAction);
    sprite.Run(Sequence(ScaleBy(0.3, 2), ScaleTo(1, 0.0), CallOn(fruit, Arrive)), kFruitShrinkAction);
    sprite.Run(target ? SwingTo(*target - fruit.GetPosition()) : MoveBy(0.5, {0, 800}), kFruitFlightAction);
    Util_PlaySoundEffect(kPickSound);
}

// Shows the amount at once, but the time itself changes only in Arrive, which reads the same slot.
// Added time flies to the life bar, and the other kind to the clock.
void PickClock(Fruit& clock)
{
    const bool addsTime = clock.GetTypeName() == "AddTime";
    const auto label = Util::GetMoneyNode(ESaveNumType::AddTime, Util::ToInt(clock.GetExtraArg(kFruitAmountSlot)));
    Battle().GetTmxLayer()->AddAt(label, clock.GetFixPosition() + Vec2{-35, addsTime ? 35 : 55}, kOverMapZ);
    Util_RunMoneyAction(label);
    FlyOff(clock, HudPoint(addsTime ? "Image_Up/Hp" : "Image_Down/starTime"));
}

// The dialog is given the gift before the gift is removed from the battle, and the scene is paused
// before the dialog opens.
void OpenGift(Fruit& gift)
{
    g_GiftOpenScheduler.Cancel();
    GameScene_SetPause(true);
    DialogBox_Gift(&gift);
    Battle().RemoveObject(gift);
    Util_PlaySoundEffect(kPickSound);
}

void OpenChest(Fruit& chest)
{
    g_GiftOpenScheduler.Cancel();
    CreateTryOutUI(chest);
    Battle().RemoveObject(chest);
}

// The tap collects nothing: the fruit loses its wings, moves by 60 in 0.2 seconds and is then
// down. Its picked slot keeps a later tap from clipping it again.
void ClipWings(Fruit& fruit)
{
    SetModelEffect(fruit, "tx_Wing_disappear", -1, kFruitWingsTag);
    Util_PlaySoundEffect("lingjiang.wav");
    fruit.GetModel()->Run(
        Sequence(MoveBy(0.2, {0, 60}), CallOn(fruit, [](Fruit& risen) { risen.SetDownFlag(EDownFlag::Down); })));
    Achievement_UpdateFood_fly(1, true);
    fruit.SetExtraArg(kFruitPickedSlot, 1);
}

// The config's RecordID chooses the saved counter that grows by one.
void CollectFestivalItem(Fruit& item)
{
    const CompLabelRun toast{.Txt = item.GetConfig().GetString("ShowText") + "+1",
                             .fontSize = 30,
                             .fontColor = Color{195, 0, 100},
                             .strokeEnabled = true,
                             .strokeSize = 3,
                             .strokeColor = kWhite};
    Battle().RemoveObject(item);
    GsMgr_ShowTip({.Context = {toast}}, Battle().GetTmxLayer()->ToScreen(item.GetPosition()));
    Util_PlaySoundEffect(kPickSound);
    const auto counted = static_cast<ESaveNumType>(item.GetConfig().GetInt("RecordID"));
    Record::GetInstance().AddData(counted, 1, EDataGetType::Free);
}

} // namespace

// The order of the tests matters. Clocks are matched by name before the Gift test, which would
// otherwise open a dialog for a clock of that kind. What matches no test flies up and is removed
// without a reward.
void Fruit_OnSelected(Fruit& fruit)
{
    fruit.SetExtraArg(kFruitPendingSlot, 0);
    if (fruit.GetExtraArg(kFruitPickedSlot) == 1)
        return;
    const EFruitType kind = fruit.GetFruitType();
    if (fruit.GetTypeName() == kHoneyType)
        FlyOff(fruit, HudPoint("Image_Down/Panel_Skill"));
    else if (Fruit_IsClockItem(fruit.GetTypeName()))
        PickClock(fruit);
    else if (kind == EFruitType::Gift)
        OpenGift(fruit);
    else if (fruit.IsFlyFruit())
        ClipWings(fruit);
    else if (kind == EFruitType::TryOut)
        OpenChest(fruit);
    else if (kind == EFruitType::Festival)
        CollectFestivalItem(fruit);
    else
        FlyOff(fruit, std::nullopt);
}

} // namespace hg
