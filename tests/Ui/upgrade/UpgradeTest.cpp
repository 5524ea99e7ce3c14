/*
 * Buys and raises heroes, the tree and the towers of the book, from the menu and from within a
 * battle. Tests set the balance with Own, open a screen, tap its buttons and then compare the save
 * with what is shown. PayExactly does most of the price checks by trying each purchase first one
 * short and then with the exact sum. Labels are read as joined text, so two figures side by side
 * appear as one string.
 */
#include "Globals.h"
#include "HeroConfig.h"
#include "Ui/front/ChooseLevelUI.h"
#include "Ui/front/Progression.h"
#include "Ui/upgrade/HeroUI.h"
#include "Ui/upgrade/ShowTower.h"
#include "Ui/upgrade/Strength.h"
#include "Ui/upgrade/TreeUI.h"
#include "battle/FlowTest.h"
#include "battle/TimeBack.h"
#include "battle/Tower.h"
#include "battle/TowerStrength.h"

namespace hg {
namespace {

using enum ESaveNumType;

class Upgrade : public FlowTest {
protected:
    void SetUp() override
    {
        FlowTest::SetUp();
        Saved().GetUseTower();
    }

    // The screen takes its hero from the global index, which therefore has to be set before it
    // opens.
    void OpenHero(int index)
    {
        g_HeroIndex = index;
        OpenInfoUI();
        Wait(0.6);
    }

    // With one too few the top-up opens and gives the screen back; with just enough, all of it is taken.
    void PayExactly(std::string_view button, ESaveNumType currency, int price)
    {
        // Own sets the balance rather than adding to it, so both attempts start from a known sum.
        // The purchase must end in a reward pop-up, since DismissReward insists on one.
        Own(currency, price - 1);
        Tap(button);
        Wait(0.6);
        ASSERT_TRUE(IsShown("btn_buynow")) << button << ' ' << price;
        Tap("btn_close");
        Wait(0.6);
        ASSERT_EQ(Saved().GetData(currency), price - 1);

        Own(currency, price);
        Tap(button);
        ASSERT_EQ(Saved().GetData(currency), 0) << button << ' ' << price;
        DismissReward();
    }

    void DismissReward()
    {
        ASSERT_TRUE(IsShown("Reward"));
        Wait(1.1);
        Tap(Vec2{320, 20});
    }

    void OpenBook()
    {
        OpenShowTowerUI();
        Wait(0.6);
    }

    // Writes to chapter 1 only, so it fits levels up to 6. Earlier levels are simply won again on
    // a repeated call.
    static void PassLevels(int last)
    {
        for (int level = 1; level <= last; ++level)
            Saved().OnLevelWin(EDupType::Normal, 1, level, 1, 100);
    }
};

TEST_F(Upgrade, EveryHeroIsBoughtAndRaisedAtItsPrices)
{
    struct Hero {
        int index, diamonds, second, lastCakeLevel, nextInDiamonds, toTop;
    };
    // A zero in diamonds means that the hero is not sold for them: the first is owned from the
    // start and the fourth costs money. A zero in lastCakeLevel skips the check of the change from
    // cakes to diamonds.
    for (const Hero& hero : {Hero{1, 0, 2000, 0, 0, 3000},
                             {2, 800, 3000, 5, 600, 4000},
                             {3, 1500, 3000, 5, 600, 4000},
                             {4, 0, 4000, 3, 600, 5000}}) {
        const std::string type = HeroAt(hero.index)->towerType;
        SCOPED_TRACE(type);
        OpenHero(hero.index);
        if (hero.diamonds) {
            EXPECT_TRUE(Shows("最高 +100%"));
            PayExactly("btn_buy", Diamond, hero.diamonds);
        } else if (hero.index == 4) {
            EXPECT_EQ(TextOf("btn_buy"), "20元");
            Tap("btn_buy");
            DismissReward();
        }
        ASSERT_TRUE(Saved().IsUseHero(type));

        OpenHero(hero.index);
        PayExactly("btn_lvupone", Food, hero.second);
        EXPECT_EQ(TextOf("Image_40"), "+20%+30%");
        if (hero.lastCakeLevel) {
            // The hero stands at level 2 after the purchase above, so 5 - 2 = 3 more levels bring
            // it to 5, the last one whose next step is not yet sold for diamonds.
            Saved().AddSkillLvl(type, hero.lastCakeLevel - 2);
            // The level was changed behind the screen's back, so the screen is opened anew to show
            // the new price.
            OpenHero(hero.index);
            EXPECT_TRUE(IsShown("Image_18") && !IsShown("Image_17"));
            PayExactly("btn_lvupone", Diamond, hero.nextInDiamonds);
        }
        PayExactly("btn_onebtntomax", Diamond, hero.toTop);
        EXPECT_EQ(Saved().GetSkillLvl(type), 10);
        EXPECT_TRUE(Shows("LV.10") && IsShown("btn_levelmax") && !IsShown("btn_buy"));
    }
}

// The screen's own figures lie where the reward's rows stand, and would show through the mask.
TEST_F(Upgrade, ARaisedHerosNewFiguresStandOnAPlateThatHidesTheScreensOwn)
{
    OpenHero(1);
    Own(Food, 2000);
    Tap("btn_lvupone");
    Wait(0.6);
    const NodePtr plate = Find("Reward/Plate");
    ASSERT_TRUE(plate);
    const Rect hidden = plate->ScreenBox();
    for (const NodePtr& row : plate->Parent()->Children())
        for (const NodePtr& piece : row == plate ? std::vector<NodePtr>{} : row->Children()) {
            const Rect box = piece->ScreenBox();
            // Two opposite corners are enough, as the boxes stand upright.
            EXPECT_TRUE(hidden.Contains({box.x, box.y}) && hidden.Contains({box.Right(), box.Top()}));
        }
    // Without this overlap there would be nothing to hide, and the checks above would prove
    // little.
    EXPECT_TRUE(Find("bg2/text_atk2/Image_38")->ScreenBox().Overlaps(hidden));
}

TEST_F(Upgrade, AHeroWhoIsOwnedIsNotSoldAgain)
{
    Own(Diamond, 5000);
    Saved().AddHero("Bear2");
    Saved().AddHero("Bear3");
    // Index and type name do not run in step: index 3 is Bear4 and index 4 is Bear3. The diamonds
    // would cover index 2, and index 4 would show its offer, were they not owned already.
    HeroUI::BuyHero(2);
    HeroUI::BuyHero(4);
    EXPECT_EQ(Saved().GetData(Diamond), 5000);
    EXPECT_FALSE(IsShown("Button_LingQu"));
}

TEST_F(Upgrade, TheLastHerosOfferWordsItsFeeAsTheHostWants)
{
    g_OperatorsType = 1;
    g_IsShowInfo = false;
    HeroUI::BuyHero(4);
    EXPECT_FALSE(Shows("资费"));
    // The same call again, with no flag touched in between: the first offer leaves the fee out and
    // the second one words it.
    HeroUI::BuyHero(4);
    EXPECT_TRUE(Shows("青岚,资费20元!"));
    Tap("Button_LingQu");
    EXPECT_TRUE(Saved().IsBuyHero("Bear3"));
}

TEST_F(Upgrade, TheArrowsWrapAndPickOnlyOwnedHeroes)
{
    Saved().AddHero("Bear4");
    Saved().SetUseHero("Bear1");
    int closed = 0;
    OpenInfoUI({.callBack = [&] { ++closed; }});
    Wait(0.6);
    // Starts from hero 1. Index 4 is not owned, so passing over it keeps the hero in use; index 3
    // is owned and is taken as soon as it is shown.
    for (auto [arrow, index, inUse] : {std::tuple{"btn_left", 4, "Bear1"},
                                       {"btn_left", 3, "Bear4"},
                                       {"btn_right", 4, "Bear4"},
                                       {"btn_right", 1, "Bear1"}}) {
        Tap(arrow);
        EXPECT_EQ(g_HeroIndex, index);
        EXPECT_EQ(Saved().GetUseTower(), inUse);
    }
    Tap("btn_confirm");
    EXPECT_EQ(closed, 1);
}

TEST_F(Upgrade, TheLessonsStepRaisesTheFirstHeroOnceAndTheMenuShowsIt)
{
    // The menu has to exist first, as its own labels are checked after the upgrade.
    GsMgr_RunScene(ChooseLevelUI::Create());
    Tick();
    Own(Food, 9000);
    OpenHero(1);
    EXPECT_FALSE(IsShown("btn_confirm"));
    // Called twice on purpose: the second call must neither raise the hero nor take another 2000
    // cakes.
    OnClickLvlUp();
    OnClickLvlUp();
    EXPECT_EQ(Saved().GetData(Food), 7000);
    EXPECT_EQ(TextOf("Node_bear"), "LV.2");
    EXPECT_NE(TextOf("HeroDesp").find("LV.2"), std::string::npos);
}

TEST_F(Upgrade, WhatIsBoughtInABattleSurvivesARewindAndReachesOnlyItsHero)
{
    Saved().AddHero("Bear2");
    Saved().SetUseHero("Bear1");
    Play(kNormalLevel);
    WaitForWave(1);
    // Below the maximum, so that the extra life from the tree has room to show.
    Scene().SetLife(3, 5);
    WaitForWave(2);
    const int life = Scene().GetLife();

    Choose(7, 4, "Button_Upgrade");
    Wait(0.6);
    PayExactly("buy_first", Food, 500);
    EXPECT_TRUE(Scene().IsPause());
    Tap("treeUI/Button_Close");
    EXPECT_FALSE(Scene().IsPause());
    EXPECT_EQ(Scene().GetLife(), life + 1);

    Choose(2, 3, "Button_Upgrade");
    Wait(0.6);
    EXPECT_FALSE(IsShown("btn_right"));
    // Takes Bear1, the hero of this battle, to level 10. The level bought for Bear2 afterwards
    // must not reach the tower on the map.
    PayExactly("btn_onebtntomax", Diamond, 3000);
    Tap("btn_right");
    PayExactly("btn_lvupone", Food, 3000);
    Tap("btn_right");
    // PayExactly left no diamonds, so this tap opens the top-up, and closing it has to return to a
    // battle that is still paused.
    Tap("btn_buy");
    Wait(0.6);
    Tap("btn_close");
    Wait(0.6);
    EXPECT_TRUE(Scene().IsPause()) << "the purchase screen is back after the top-up";
    Tap("btn_left");
    Tap("btn_confirm");
    EXPECT_FALSE(Scene().IsPause());
    EXPECT_EQ(Saved().GetSkillLvl("Bear2"), 2);
    EXPECT_EQ(Tower_GetAnimalTower()->GetLevel(), 10);

    // Rewinding puts the battle back but not the purchases: the hero keeps level 10 and the extra
    // life stays, and Bear1 stands there although Bear2 was picked last.
    ASSERT_TRUE(TimeBack::GetInstance().Restart());
    EXPECT_EQ(Tower_GetAnimalTower()->GetTowerType(), "Bear1");
    EXPECT_EQ(Tower_GetAnimalTower()->GetLevel(), 10);
    EXPECT_EQ(Scene().GetLife(), life + 1);
}

TEST_F(Upgrade, TheTreeStopsAtItsTopLevel)
{
    Saved().AddTreeLvl(10, 18);
    OpenTreeUI();
    Wait(0.6);
    // Two labels read as one: 18 now and 20 after the upgrade.
    EXPECT_EQ(TextOf("life"), "1820");
    PayExactly("buy_first", Food, 25000);
    EXPECT_EQ(Saved().getTree().life, 20);
    EXPECT_EQ(TextOf("level"), "11");
    EXPECT_TRUE(IsShown("buy_maxlv") && !IsShown("buy_first") && !IsShown("Cost"));
}

TEST_F(Upgrade, TheBookStrengthensUpToTheCapOfTheCampaign)
{
    PassLevels(3);
    Saved().SetTowerIntr("LengDong");
    OpenBook();
    Tap("ScrollView/HuoChai");
    // Its level was never stored, and the top-up must give the book back on this page.
    PayExactly("Button_lvlUp", Food, std::stoi(TextOf("lvlUp")));
    EXPECT_EQ(Saved().GetTowerStrengLvl("HuoChai"), 2);

    // Enough for the next step, so a refusal below comes from the cap and not from the price.
    Own(Food, 1000);
    // Both cases point to level 6: 3 passed and 3 to go, or 5 passed and 1 to go. The upgrade then
    // succeeds once 6 is passed.
    for (auto [passed, remaining] : {std::pair{3, "3"}, {5, "1"}}) {
        PassLevels(passed);
        Tap("Button_lvlUp");
        EXPECT_EQ(TextOf("TowerLvUp/Label_Levels"), remaining);
        Tap("Button_Know");
    }
    EXPECT_EQ(Saved().GetData(Food), 1000);
    PassLevels(6);
    Tap("Button_lvlUp");
    EXPECT_EQ(Saved().GetTowerStrengLvl("HuoChai"), 3);
}

TEST_F(Upgrade, AfterTheLastNormalLevelTheBookCountsNoMoreLevels)
{
    for (int level = 1; level <= kLevelCount; ++level)
        Saved().OnLevelWin(EDupType::Normal, ChapterOfLevel(level), level, 1, 100);
    // The strength recommended for one level past the end is the highest that the campaign allows,
    // so no further win could lift the cap.
    Saved().SetTowerStrengLvl("HuoChai", RecommendedStrength(kLevelCount + 1));
    OpenBook();
    Tap("ScrollView/HuoChai");
    Tap("Button_lvlUp");
    EXPECT_TRUE(IsShown("TowerLvUp") && IsShown("Wording_Top"));
    EXPECT_FALSE(Shows("再通过"));
}

TEST_F(Upgrade, TheBookOpensOnItsLastOpenPageAndKeepsLockedOnesShut)
{
    Saved().SetTowerIntr("MoneyBox");
    OpenBook();
    // A locked page keeps its button, but the tap does nothing; the open page afterwards shows
    // that this was not a lasting block.
    Tap("ScrollView/YanHua");
    EXPECT_EQ(TextOf("lvlUp"), "不可强化");
    Tap("Button_lvlUp");
    EXPECT_FALSE(IsShown("TowerLvUp"));
    Tap("ScrollView/HuoChai");
    Tap("Button_lvlUp");
    EXPECT_TRUE(IsShown("TowerLvUp")) << "the button works again";
}

TEST_F(Upgrade, TheBattleUsesTheAttackThatTheBookShows)
{
    Saved().SetTowerStrengLvl("HuoChai", 3);
    OpenBook();
    const std::string shown = TextOf("AttackAbiliy");
    // Filled before the battle starts, so that the tower built in it gets its stored strength.
    FillTowerStrengthList(ConfigNode::Load("Level/Level911.json"), 7);
    Play(kNormalLevel);
    Build(6, 9);
    const int power = static_cast<int>(TowerAt(6, 9)->GetWeapon().power);
    // The book shows the attack now and at the next level side by side, so 35 and 40 would read
    // "3540". The weapon's power is cut to a whole number to match the label.
    EXPECT_EQ(shown, std::to_string(power) + std::to_string(ShownAttack("HuoChai", 4)));
}

} // namespace
} // namespace hg
