// What dialogs, rewards and the skill cut-in do to the battle beneath them.
#include "Campaign.h"
#include "DialogBox.h"
#include "Globals.h"
#include "Ui/battle/LevelSceneUI.h"
#include "Ui/shop/ShopConfig.h"
#include "battle/FlowTest.h"
#include "battle/GiftDrops.h"
#include "battle/HudHints.h"
#include "battle/SkillCutIn.h"
#include "battle/menus/MapMenu.h"
#include "engine/Controls.h"
#include "engine/Director.h"
#include "guidance/Tutorial.h"
#include "guidance/TutorialLayer.h"
#include "util/HeroModel.h"
#include "util/RewardPopup.h"
#include "util/Widgets.h"

#include <algorithm>

namespace hg {
namespace {

// Tests tap this point to close a reward, which takes a touch away from any named button.
constexpr Vec2 kCentre{320, 480};

// The shown nodes at and below this one, in the order in which they are drawn.
void DrawnFrom(const NodePtr& node, std::vector<NodePtr>& order)
{
    // A hidden node drops its whole subtree, so a child that is visible in itself still counts as
    // not drawn when an ancestor is hidden.
    if (!node->IsVisible())
        return;
    const auto children = node->Children();
    auto child = children.begin();
    // Children with a negative Z order are drawn before their parent. The loop stops at the first
    // other child and so relies on Children() being sorted by Z order: orders -1, 0 and 2 give the
    // child at -1, the node itself, then 0 and 2.
    for (; child != children.end() && (*child)->ZOrder() < 0; ++child)
        DrawnFrom(*child, order);
    order.push_back(node);
    for (; child != children.end(); ++child)
        DrawnFrom(*child, order);
}

// The search for the upper node starts where the lower one was found, so the answer is true only
// if both are drawn and in that order. A null or hidden node is not in the list and gives false,
// which makes a failed lookup fail the check as well. A node counts as beneath itself.
bool DrawnBeneath(const NodePtr& lower, const NodePtr& upper)
{
    std::vector<NodePtr> order;
    DrawnFrom(RunningScene(), order);
    const auto lowerAt = std::ranges::find(order, lower);
    return lowerAt != order.end() && std::find(lowerAt, order.end(), upper) != order.end();
}

NodePtr ShownText(std::string_view text)
{
    std::vector<NodePtr> order;
    DrawnFrom(RunningScene(), order);
    // The whole text must match, not a part of it. Of several equal texts the one drawn first is
    // returned.
    const auto found =
        std::ranges::find(order, std::string(text), [](const NodePtr& node) { return node->Summary().text; });
    return found == order.end() ? nullptr : *found;
}

class BattleOverlays : public FlowTest {
    void SetUp() override
    {
        StartWithoutLessons();
        Play(kNormalLevel);
    }

protected:
    static bool Paused() { return Scene().IsPause(); }
};

// Both dialogs name their button alike, so each tap closes one of them. The pause has to survive
// the first tap because the other dialog still needs it.
TEST_F(BattleOverlays, TheBattleResumesOnlyWhenTheLastDialogCloses)
{
    DialogBox_Push({.centerCmd = DialogCmd{}});
    DialogBox_Push({.centerCmd = DialogCmd{}});
    Tap("Button_Center");
    EXPECT_TRUE(Paused());
    Tap("Button_Center");
    EXPECT_FALSE(Paused());
}

TEST_F(BattleOverlays, ALessonThatEndsOverADialogLeavesTheBattleToIt)
{
    DialogBox_Push({.centerCmd = DialogCmd{}});
    ASSERT_TRUE(Tutorial_Trigger("MaxTowerStrengthLevel"));
    Wait(0.1);
    // The lesson ends while the dialog is still open. If its end resumed the battle outright, the
    // battle would run beneath an unanswered dialog.
    Tutorial_Skip();
    EXPECT_TRUE(Paused());
    Tap("Button_Center");
    EXPECT_FALSE(Paused());
}

// A lesson's layer lies above dialogs and takes every touch, but a reward lies above the lesson and takes its tap.
TEST_F(BattleOverlays, ARewardThatClosesUnderALessonLeavesTheBattleToIt)
{
    ASSERT_TRUE(Tutorial_Trigger("MaxTowerStrengthLevel"));
    Wait(0.1);
    Util_AddItemAction({.icon = "icon_food.png"});
    Wait(1.1);
    // The clock is compared as well as the pause flag, since a flag that was dropped and set again
    // during the second of waiting would go unnoticed.
    const double time = Scene().GetRunningTime();
    Tap(kCentre);
    EXPECT_FALSE(SceneChild(ESceneTag::AddItem));
    Wait(1);
    EXPECT_TRUE(g_CurTutorial && Paused());
    EXPECT_EQ(Scene().GetRunningTime(), time);
    Tutorial_Skip();
    EXPECT_FALSE(Paused());
}

TEST_F(BattleOverlays, ARewardResumesOnlyABareBattle)
{
    // The first pass ends with a running battle, so the second starts from the same state with an
    // empty node as its popup. Closing the reward must then leave the pause in place, which is why
    // the expected value is overPopup itself.
    for (const bool overPopup : {false, true}) {
        if (overPopup)
            GsMgr_CreateTipUI(Node::Create());
        Util_AddItemAction({.icon = "icon_food.png"});
        Wait(1.1);
        EXPECT_TRUE(Paused());
        Tap(kCentre);
        EXPECT_EQ(Paused(), overPopup);
    }
}

TEST_F(BattleOverlays, TheCutInHoldsThePauseAgainstMenuAndBackKey)
{
    bool acted = false;
    PlaySkillCutIn("Bear2", [&] { acted = true; });
    // The waits add up to 2.5 seconds with the cut-in still playing, and the 0.2 after the loop
    // must see it end. Each round tries the menu button and the back key, neither of which may
    // open a popup, end the pause or bring the action forward.
    for (const double seconds : {0.1, 1.2, 1.2}) {
        Wait(seconds);
        Tap("Button_More");
        Press(Key::Back);
        EXPECT_TRUE(IsSkillCutInPlaying() && Paused());
        EXPECT_FALSE(acted || GsMgr_GetTipUI());
    }
    Wait(0.2);
    EXPECT_TRUE(acted && SceneChild(ESceneTag::SedMask));
    EXPECT_FALSE(IsSkillCutInPlaying() || Paused() || Find("SkillCutIn"));
    RemoveFun();
    EXPECT_FALSE(SceneChild(ESceneTag::SedMask));
}

// With no honey the player has to buy some, and the purchase starts the cut-in at once. Its honey
// is back at 0 three seconds later because the skill has spent it, while the reward for the
// purchase is still open and keeps the pause until it is tapped.
TEST_F(BattleOverlays, HoneyBoughtForTheSkillIsSpentWhileTheRewardKeepsThePause)
{
    Own(ESaveNumType::Honey, 0);
    Own(ESaveNumType::Diamond, 100);
    LevelSceneUI::SetHoney();
    Tap("Button_HoneyAdd");
    WaitForPopup();
    Tap("Button_2");
    EXPECT_TRUE(IsSkillCutInPlaying());
    Wait(3);
    EXPECT_EQ(Saved().GetData(ESaveNumType::Honey), 0);
    EXPECT_TRUE(g_isUsingSkill && Paused());
    Tap(kCentre);
    EXPECT_FALSE(Paused());
}

TEST_F(BattleOverlays, AHurtMonsterShowsABarThatTakesNoTouches)
{
    ASSERT_TRUE(WaitUntil([] { return !Scene().GetMonsters().empty(); }));
    Monster& monster = *Scene().GetMonsters().front();
    // Damage that leaves exactly half of the maximum, whatever the monster has lost before: at 80
    // of 100 it deals 30, and 50 remain.
    monster.Damage(monster.GetHP() - monster.GetMaxHP() / 2);
    const auto bar = monster.GetModel()->Child<ProgressBar>(EModelTag::hp);
    ASSERT_TRUE(bar);
    EXPECT_NEAR(bar->Percent(), 50, 1);
    EXPECT_FALSE(bar->TakesTouches());
}

TEST_F(BattleOverlays, TheReplayHintIsMadeOnceAndNeverOnABossLevel)
{
    const char* ring = "Button_Prewave/1031";
    Util_ReplayTips(true);
    EXPECT_TRUE(IsShown(ring));
    Util_ReplayTips(false);
    EXPECT_FALSE(IsShown(ring));
    // The hidden ring still counts here, so a single match shows that hiding keeps the node and
    // that no second one was made.
    EXPECT_EQ(FindAll(ring).size(), 1u);

    Play(kBossLevel);
    Util_ReplayTips(true);
    // Find also matches hidden nodes, so this demands that the ring was not made at all, which is
    // more than not being shown.
    EXPECT_FALSE(Find(ring));
}

TEST_F(BattleOverlays, AWaveBannerLiesBeneathPopupsAndLessons)
{
    // The banner is looked up anew for each check because it is there for a short time only. Once
    // it is gone the lookup gives null, and DrawnBeneath then fails.
    const auto banner = [] { return ShownText("第1波开始"); };
    const auto bannerShows = [&] { return banner() != nullptr; };
    ASSERT_TRUE(WaitUntil(bannerShows));
    Tap("Button_More");
    ASSERT_TRUE(GsMgr_GetTipUI());
    EXPECT_TRUE(DrawnBeneath(banner(), SceneChild(ESceneTag::Mask)));
    EXPECT_TRUE(DrawnBeneath(banner(), GsMgr_GetTipUI()));
    Tap("Button_Resume");

    // A fresh level brings the first wave's banner again, this time to be compared with a lesson.
    Play(kNormalLevel);
    ASSERT_TRUE(WaitUntil(bannerShows));
    ASSERT_TRUE(Tutorial_Trigger("MaxTowerStrengthLevel"));
    Wait(0.1);
    EXPECT_TRUE(DrawnBeneath(banner(), Tutorial_GetTutorialNode()));
}

// It would hide the prices of the build menu.
TEST_F(BattleOverlays, TheLastWavesWarningLiesBeneathTheMapsMenusAndPopups)
{
    Build(1, 3);
    ASSERT_TRUE(WaitUntil([] { return IsShown("LastWaveWarning"); }));
    const auto warning = Find("LastWaveWarning");
    Tap(At(1, 3));
    EXPECT_TRUE(DrawnBeneath(warning, MapMenu::Holder())) << "a tower's ring";
    // While a menu is open a tap only closes it, so a second tap on the same free tile is needed
    // to open the build menu.
    Tap(At(1, 2)); // closes the ring
    Tap(At(1, 2));
    EXPECT_TRUE(DrawnBeneath(warning, Find("MapMenu/HuoChai"))) << "the build menu";
    Tap("Button_More");
    EXPECT_TRUE(DrawnBeneath(warning, SceneChild(ESceneTag::Mask)));
    EXPECT_TRUE(IsShown("LastWaveWarning"));
}

TEST_F(BattleOverlays, ACountDownKeepsPaceWithDoubleSpeed)
{
    Tap("Button_Up");
    const auto countDown = Scene().Add(Util_CreateCountDownNode(5, 1));
    // At double speed 2.4 seconds use up 4.8 of the 5, and the 0.2 left are rounded up to "1".
    // After 2.6 seconds 5.2 have passed and the node must have removed itself.
    Wait(2.4);
    EXPECT_EQ(countDown->Child(1)->Summary().text, "1");
    Wait(0.2);
    EXPECT_TRUE(countDown->IsRemoved());
}

TEST_F(BattleOverlays, AGiftDropPaysItsCakesAndThenOffersThePackOfItsKind)
{
    // The pack depends on the type of the drop and, for "Gift", on the level too: levels 7 and 8
    // lead to different packs.
    const struct {
        const char* type;
        int level;
        const GiftPack& pack;
    } drops[] = {{"Gift", 7, ShopGiftConfig(4)},
                 {"Gift", 8, ShopGiftConfig(5)},
                 {"Gift2", 8, DropConfig(1)},
                 {"Gift3", 8, ShopGiftConfig(6)},
                 {"Gift4", 8, DropConfig(2)}};
    for (const auto& [type, level, pack] : drops) {
        g_Progress.SelectLevel(level);
        const auto cakes = Saved().GetData(ESaveNumType::Food);
        DialogBox_Gift(Fruit::Create(type).get());
        WaitForPopup();
        Tap("Button_LingQu");
        EXPECT_EQ(Saved().GetData(ESaveNumType::Food), cakes + 150) << type;
        // The reward for the cakes comes first, and the pack is offered once it has been tapped
        // away. Closing the pack must end the pause, so that the next row starts from a running
        // battle.
        Wait(1.1);
        Tap(kCentre);
        EXPECT_NE(Do("tree GiftUI").Dump().find(pack.nameIcon), std::string::npos) << type << level;
        Tap("Button_Close");
        EXPECT_FALSE(Paused());
    }
    // A fruit that is no gift, and no fruit at all, open nothing.
    DialogBox_Gift(Fruit::Create("Meat").get());
    DialogBox_Gift(nullptr);
    EXPECT_FALSE(GsMgr_GetTipUI());
}

TEST(GiftSwitches, TheFirstTwoLevelsHaveTheirOwn)
{
    for (const bool early : {false, true}) {
        // The two switches are set to opposite values, so a level that reads the wrong one gives
        // the wrong answer. With early true, levels 1 and 2 show the gift and levels 3 and 7 do
        // not.
        g_ShowAGift = early;
        g_ShowBGift = !early;
        for (const int level : {1, 2, 3, 7}) {
            g_Progress.SelectLevel(level);
            EXPECT_EQ(Util_IsShowGift(), level <= 2 ? early : !early) << level;
        }
    }
}

using HeroModel = GameTest;

TEST_F(HeroModel, WearsOnlyTheListedOrnamentsAndMovesWithItsWeapon)
{
    Start();
    const auto hero = Uitl_GetHeroModel("win")->GetArmature();
    EXPECT_EQ(hero->Mounted("feidie")->CurrentMovement(), "win");
    // The empty entry in the list must do no harm. "hz1" is hidden because the list does not name
    // it.
    Util_SetHeroFushi(hero, {"hz2", ""});
    EXPECT_TRUE(hero->IsBoneVisible("hz2"));
    EXPECT_FALSE(hero->IsBoneVisible("hz1"));
}

} // namespace
} // namespace hg
