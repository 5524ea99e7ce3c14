/*
 * Holds the lessons as data and finds them by name. Three builders make the rows for the map, for
 * the battle's widgets and for the menus, and they are joined once into a table that then stays
 * unchanged. The engine looks up a row, asks its condition and calls its run function on later
 * ticks. Rows on widgets list their steps, each with a target and the action of its touch, while
 * rows on the map keep a single tip and position in the row itself.
 */
#include "guidance/TutorialConfig.h"

#include "Ui/battle/LevelSceneUI.h"
#include "Ui/front/ChooseLevelUI.h"
#include "Ui/upgrade/HeroUI.h"
#include "guidance/TutorialFun.h"
#include "guidance/lessons/InSight.h"

namespace hg {
namespace {

// Designated initializers must follow the order in which TutorialEntry declares its fields, so a
// new row has to put tip before HeroPos and InSight after both. A row that leaves out HeroPos gets
// {100, 100}, as Build does, and one that leaves out m_HeroType lets the hero in use speak.
std::vector<TutorialEntry> MapLessons()
{
    return {
        {.name = "Build",
         .ConditionFun = TutorialBuild_Condition,
         .RunFun = TutorialBuild_Run,
         .NoSkipFlag = true,
         .m_HeroType = "Bear1",
         .m_TowerType = "HuoChai",
         .m_PosInMap = {315, 315},
         .tip = {"点击空地，建造[火柴炮]！"}},
        {.name = "LvUp",
         .ConditionFun = TutorialLvUp_Condition,
         .RunFun = TutorialLvUp_Run,
         .NoSkipFlag = true,
         .m_PosInMap = {315, 315},
         .tip = {"向上一滑，给炮塔[升级]！"},
         .HeroPos = {150, 120},
         .InSight = InSight_OtherTowers},
        {.name = "AtkObj",
         .ConditionFun = TutorialAtkObj_Condition,
         .RunFun = TutorialAtkObj_Run,
         .NoSkipFlag = true,
         .m_PosInMap = {315, 455},
         .tip = {"里面的食物能拖给炮塔吃。|点一下，打破这个[泡泡]！"}},
        {.name = "AtkFort",
         .ConditionFun = TutorialAtkFort_Condition,
         .RunFun = TutorialAtkFort_Run,
         .m_PosInMap = {245, 245},
         .tip = {"[点击]刺博士的堡垒，|让所有炮塔火力全开！"},
         .HeroPos = {130, 100},
         .InSight = InSight_HeroAndHome},
        {.name = "PickUpHoney",
         .ConditionFun = TutorialPickUpHoney_Condition,
         .RunFun = TutorialPickUp_Run,
         .m_ItemType = "Honey",
         .tip = {"快点一下，捡起[蜂蜜]！"}},
        {.name = "PickUpGift",
         .ConditionFun = TutorialPickUpGift_Condition,
         .RunFun = TutorialPickUpGift_Run,
         .NoSkipFlag = true,
         .m_ItemType = "Gift",
         .tip = {"是浣熊货郎Gorbek丢的！|点一下，捡起那个[礼盒]！"}},
        {.name = "PickUpFlyFruit",
         .ConditionFun = TutorialPickUpFlyFruit_Condition,
         .RunFun = TutorialPickUpFlyFruit_Run,
         .tip = {"点一下，让[飞行水果]掉落！"},
         .HeroPos = {100, -145},
         .InSight = InSight_HeroAndHome},
        {.name = "TryOut",
         .ConditionFun = TutorialPickUpTryOut_Condition,
         .RunFun = TutorialPickUpTryOut_Run,
         .NoSkipFlag = true,
         .m_ItemType = "Bear3TryOut",
         .tip = {"点一下，打开[试用宝箱]！"}},
    };
}

// The one step of both skill lessons, which differ in their tip, condition and recording. The step
// keeps only a view of the tip, so the characters must live as long as the table; string literals
// do.
TutorialStep UseSkillStep(std::string_view tip)
{
    return {.Finger = kSideFinger,
            .Tip = {tip},
            .HeroPos = {-50, 100},
            .InSight = InSight_Home,
            .PosUi = WidgetPath{ESceneTag::UI, {"Image_Down", "Panel_Skill"}},
            .PosFun = TutorialAnimSkill_UseSkill};
}

// PosFun is a plain function pointer, so a lambda given there must capture nothing. TooMuchMoney
// has neither a RunFun nor Steps: it uses the banner fields instead, and the engine ends it on the
// tick after its start.
std::vector<TutorialEntry> HudLessons()
{
    return {
        {.name = "AnimSkill",
         .ConditionFun = TutorialAnimSkill_Condition,
         .RunFun = TutorialInUi_Run,
         .Steps = {UseSkillStep("点这里，用蜂蜜放[绝技]！")}},
        {.name = "TryOutUseSkill",
         .ConditionFun = TutorialTryOutAnimSkill_Condition,
         .RunFun = TutorialInUi_Run,
         .NoSkipFlag = true,
         .m_CanRepeat = true,
         .Steps = {UseSkillStep("点这里，免费释放[绝技]！")}},
        {.name = "PlayPreRound",
         .ConditionFun = TutorialPlayPreRound_Condition,
         .RunFun = TutorialInUi_Run,
         .Steps = {{.Tip = {"[点击]这里，重玩这一波，|别再让大树挨咬啦！"},
                    .HeroPos = {-70, -100},
                    .PosUi = WidgetPath{ESceneTag::UI, {"Image_Up", "Button_Prewave"}},
                    .PosFun = [] { LevelSceneUI_Prewave(); }}}},
        {.name = "SpeedUp",
         .ConditionFun = TutorialSpeedUp_Condition,
         .RunFun = TutorialInUi_Run,
         .Steps = {{.Tip = {"点这里，让战斗[加速]！"},
                    .HeroPos = {100, -100},
                    .PosUi = WidgetPath{ESceneTag::UI, {"Image_Up", "Button_Up"}},
                    .PosFun = TutorialSpeedUp_WorkOn}}},
        {.name = "TooMuchMoney",
         .ConditionFun = TutorialTooMuchMoney_Condition,
         .Money = 1000,
         .Wrap = 300,
         .TxtBuild = "熊币太多，请[建造更多炮塔！]",
         .TxtUpgrade = "熊币太多，请为[炮塔升级！]"},
    };
}

// The closing step of WelCome and UseLevelBuff. It has no tip, just the finger on the button. Its
// path begins at TipUI, while WelCome's first step points into UI, so the preview must be on the
// screen by the time this step is performed.
TutorialStep StartGameStep()
{
    return {.PosUi = WidgetPath{ESceneTag::TipUI, {"Center", "Preview", "Button_Start"}},
            .PosFun = TuTo_ChooseLevelUI_StartGame};
}

// In a path, strings are names and integers are tags: WelCome's first target goes from UI to
// Center, then to PageView, then down four levels through a child tagged 1 at each. Renaming or
// regrouping those widgets breaks the path without a compile error. A target can also be a fixed
// point, as in UseLevelBuff, or be left out, as in MaxTowerStrengthLevel. The two
// TowerStrengthLevelUp rows share a condition but are recorded under separate names, so finishing
// one does not mark the other.
std::vector<TutorialEntry> MenuLessons()
{
    return {
        {.name = "WelCome",
         .ConditionFun = TutorialWelcome_Condition,
         .RunFun = TutorialInUi_Run,
         .NoSkipFlag = true,
         .Steps = {{.Tip = {"刺博士Quillard来捣乱啦！|点这里，[进入游戏]！"},
                    .HeroPos = {-170, 10},
                    .PosUi = WidgetPath{ESceneTag::UI, {"Center", "PageView", 1, 1, 1, 1}},
                    .PosFun = TuTo_ChooseLevelUI_OpenPreView},
                   StartGameStep()}},
        {.name = "HeroLvlUp",
         .ConditionFun = TutorialHeroLvlUp_Condition,
         .RunFun = TutorialInUi_Run,
         .NoSkipFlag = true,
         .Steps = {{.Tip = {"点这里，给熊英雄[升级]！"},
                    .HeroPos = {-70, 100},
                    .PosUi = WidgetPath{ESceneTag::UI, {"Center", "Button_HeroLvUp"}},
                    .PosFun = [] { OpenInfoUI(); }},
                   {.PosUi = WidgetPath{ESceneTag::TipUI, {"Center", "bg2", "btn_lvupone"}},
                    .PosFun = [] { OnClickLvlUp(); }}}},
        {.name = "UseLevelBuff",
         .ConditionFun = TutorialUseLevelBuff_Condition,
         .RunFun = TutorialInUi_Run,
         .NoSkipFlag = true,
         .Steps = {{.Tip = {"点一下，带上[魔法道具]！"},
                    .HeroPos = {100, 100},
                    .InSight = InSight_Preview,
                    .PosUi = Vec2{120, 730},
                    .PosFun = ChooseLevelUI_UseBuffLevel},
                   StartGameStep()}},
        {.name = "TowerStrengthLevelUp",
         .ConditionFun = TutorialTowerStrengthLevelUp_Condition,
         .RunFun = TutorialInUi_Run,
         .NoSkipFlag = true,
         .Steps = {{.Tip = {"怪物变强了，快[强化炮塔]！"},
                    .HeroPos = {-300, 177}, // over the best time and the share of players beaten, both wholly
                    .InSight = InSight_Preview,
                    .PosUi = WidgetPath{ESceneTag::TipUI, {"Center", "Preview", "towerLvlUpTag"}},
                    .PosFun = TutorialTowerStrengthLevelUp2}}},
        {.name = "TowerStrengthLevelUp2",
         .ConditionFun = TutorialTowerStrengthLevelUp_Condition,
         .RunFun = TutorialInUi_Run,
         .NoSkipFlag = true,
         .Steps = {{.PosUi = WidgetPath{ESceneTag::TipUI, {"Center", "TowerLvUp", "TutorialTag"}},
                    .PosFun = TutorialUplevel}}},
        {.name = "MaxTowerStrengthLevel",
         .ConditionFun = TutorialMaxTowerStrengthLevel_Condition,
         .RunFun = TutorialInUi_Run,
         // Over the right-hand buffs, clear of the stars' times below and the first buff's button.
         .Steps = {{.Tip = {"该关卡需求等级太低，炮塔强化等级降为[推荐等级+2]", 22, 24}, .SpeechShift = {46, 59}}}},
    };
}

std::vector<TutorialEntry> AllLessons()
{
    std::vector<TutorialEntry> all;
    // The braced list holds its elements as const, so the rows are copied rather than moved; this
    // happens once, on the first use of the table.
    for (const auto& group : {MapLessons(), HudLessons(), MenuLessons()})
        all.insert(all.end(), group.begin(), group.end());
    return all;
}

} // namespace

// Built on the first call, so it does not depend on the order in which static objects of different
// files are set up. FindTutorial hands out pointers into this vector and g_CurTutorial keeps one
// across ticks, so the vector must not grow or be rebuilt afterwards.
const std::vector<TutorialEntry>& Tutorials()
{
    static const std::vector<TutorialEntry> lessons = AllLessons();
    return lessons;
}

// Compares exactly, including case, so a level's list must write "WelCome" just as the row does.
// If two rows had the same name, the earlier one would win and the later one could not be reached.
const TutorialEntry* FindTutorial(std::string_view name)
{
    for (const TutorialEntry& lesson : Tutorials())
        if (lesson.name == name)
            return &lesson;
    return nullptr;
}

} // namespace hg
