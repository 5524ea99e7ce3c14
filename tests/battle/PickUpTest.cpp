/*
 * Plays short battles in which things are dropped, tapped, dragged or left lying, and checks what
 * the battle, the towers and the save hold afterwards. Tests start battles with Enter, make fruits
 * by destroying objects, killing monsters or dropping them directly, and then let simulated time
 * pass before looking. Picking is often delayed, so the waits are part of the checks. Save data
 * and a few globals such as g_ShowAGift and g_isDoSkill are shared with the code under test, which
 * is why some tests enter a second battle.
 */
#include "battle/Arena.h"

#include "GameSceneMgr.h"
#include "Globals.h"
#include "battle/Pause.h"

#include <algorithm>

namespace hg {
namespace {

using PickUps = Arena;
using Types = std::vector<std::string>;

constexpr Vec2 kSomewhere{105, 175};

TEST(DropList, PicksByRunningSum)
{
    // The sums are 0.25 after Orange and 0.5 after Pear, with Bare adding nothing as it has no
    // number. So 0.25 still belongs to Orange, 0.4 passes over Bare to Pear, and 0.7 lies beyond
    // the last sum and drops nothing.
    const std::string list = "Orange,0.25#Bare#Pear,0.25";
    EXPECT_EQ(PickDrop(list, 0.1), "Orange");
    EXPECT_EQ(PickDrop(list, 0.25), "Orange");
    EXPECT_EQ(PickDrop(list, 0.4), "Pear");
    EXPECT_EQ(PickDrop(list, 0.7), std::nullopt);
}

TEST_F(PickUps, FoodIsDraggedOntoATowerUpToTheCap)
{
    Enter(R"("Put": [[1, 6, "Bubble_Meat"], [3, 6, "Bubble_Pear"]])");
    Tower& hero = *TowerAt(kHero);
    Destroy({1, 6});
    Feed(*Battle().GetFruits()[0], kHero);
    EXPECT_FALSE(Fruit_IsEatAllFruit());
    Destroy({3, 6});
    Wait(2.5);
    Feed(*Battle().GetFruits()[0], kHero);
    Wait(0.5);
    EXPECT_TRUE(Fruit_IsEatAllFruit());
    EXPECT_TRUE(Shows("+100"));
    EXPECT_EQ(FruitTypes(), Types{});
    // Two foods were fed, so the move costs its base price plus two times FruitCost.
    EXPECT_EQ(Tower_GetMoveCost(hero), hero.GetConfig().GetInt("MoveCost") + 2 * hero.GetConfig().GetInt("FruitCost"));
    TapTile(kHero);
    EXPECT_TRUE(Shows("×2"));
    GameInterface::RemoveMenuTips();

    // The tower is filled to 99 directly, so that the Orange is the one food too many. It must be
    // refused and stay on the ground.
    while (hero.GetTotalFruitCount() < 99)
        hero.AddFruitByName("Meat");
    Feed(Drop("Orange", {1, 8}), kHero);
    Wait(0.5);
    EXPECT_TRUE(Shows("该炮塔的食物数量已达上限"));
    EXPECT_EQ(FruitTypes(), Types{"Orange"});
}

TEST_F(PickUps, HoneyAndClocksCountOnceHoweverOftenTheyArePicked)
{
    Enter(R"("Put": [[1, 6, {"Type": "Stone", "Tower": "SubTime,10,1"}]])");
    const auto honey = Save().GetData(ESaveNumType::Honey);
    Fruit& pot = Drop("Honey", {3, 8});
    TapTile({3, 8});
    // A second selection of a pot that is already on its way must add nothing, so the total rises
    // by one and not by two.
    Fruit_OnSelected(pot);
    Wait(2);
    EXPECT_EQ(Save().GetData(ESaveNumType::Honey), honey + 1);
    EXPECT_EQ(Battle().GetHoney(), honey + 1);

    for (const bool byHand : {false, true}) {
        Enter(R"("Put": [[1, 6, {"Type": "Stone", "Tower": "SubTime,10,1"}]])");
        Battle().SetRunningTime(30);
        Destroy({1, 6});
        if (byHand)
            Tap(OnScreen({1, 6}));
        Wait(4);
        // The clock starts at 30, runs for 4 seconds and loses 10, which gives 24. The result must
        // be the same whether the clock was tapped or left to itself.
        EXPECT_NEAR(Battle().GetRunningTime(), 24, 0.1) << byHand;
    }
}

TEST_F(PickUps, AWaveReleasesItsFlyingFruitOnceAndATapMakesItFood)
{
    // Both monsters carry the same FlyFruit entry, yet a single Pear may appear.
    Enter(
        R"("FirstWave": 1, "Monsters": [[{"Type": "Grub", "Count": 2, "HP": 1e7, "Speed": 5, "FlyFruit": "Pear,0,200"}]])");
    Wait(5);
    ASSERT_EQ(FruitTypes(), Types{"Pear"});
    const Fruit& pear = *Battle().GetFruits()[0];
    Tap(Battle().GetTmxLayer()->ToScreen(pear.GetPosition()));
    Feed(pear, kHero);
    EXPECT_EQ(TowerAt(kHero)->GetTotalFruitCount(), 1);
}

TEST_F(PickUps, AUsedOnceKeySkipsTheDropButNotTheKill)
{
    Enter(R"("FirstWave": 1, "Monsters": [[{"Type": "Grub", "Count": 3, "Drop": "Meat,1", "DropOnceKey": "once"},
                                           {"Type": "M_Honey", "Drop": "Pear,1"}, {"Type": "Grub"}]])");
    Save().SetDayAchievementKey("day_1");
    // All three have a sure drop with the same once key. One Meat is left, while the day's
    // achievement still counts 3 kills.
    for (int monster = 0; monster < 3; ++monster)
        KillNextMonster();
    EXPECT_EQ(FruitTypes(), Types{"Meat"});
    Save().Save();
    Tick();
    EXPECT_EQ(Do("record")["record"]["m_AchievementData"]["daySelect"]["day_1"]["num"].AsInt(), 3);

    KillNextMonster();
    const auto honey = std::ranges::count(FruitTypes(), "Honey");
    EXPECT_TRUE(honey >= 3 && honey <= 5) << honey;
    EXPECT_EQ(std::ranges::count(FruitTypes(), "Pear"), 0);
}

TEST_F(PickUps, AFestivalItemIsCountedAtOnceAndAGiftBoxOpensItsPack)
{
    Enter();
    Drop("FestivalGift1", {1, 8});
    Drop("Gift", {3, 8});
    TapTile({1, 8});
    EXPECT_EQ(Save().GetData(ESaveNumType::HolidayItem1), 1);
    TapTile({3, 8});
    EXPECT_TRUE(Battle().IsPause() && GsMgr_GetTipUI());
    EXPECT_EQ(FruitTypes(), Types{});
}

TEST_F(PickUps, AChestForAHeroWhoIsNoGainBecomesAGift)
{
    Save().AddHero("Bear4");
    Enter();
    for (const char* chest : {"Bear2TryOut,1", "Bear4TryOut,1", "Bear3TryOut,1"})
        Monster_CreateFruit(chest, kSomewhere);
    // With the flag off, the same chest that became a Gift above yields nothing, so four calls
    // leave three fruits.
    g_ShowAGift = false;
    Monster_CreateFruit("Bear2TryOut,1", kSomewhere);
    EXPECT_EQ(FruitTypes(), (Types{"Gift", "Gift", "Bear3TryOut"}));
}

TEST_F(PickUps, AChestOpensByItselfOnlyInItsOwnRunningBattle)
{
    const auto opensWithin = [&](double seconds) {
        return WaitUntil([] { return IsShown("Button_LingQu"); }, seconds);
    };
    Enter();
    Monster_CreateFruit("Bear2TryOut,1", kSomewhere);
    GameScene_SetPause(true);
    EXPECT_FALSE(opensWithin(4));
    GameScene_SetPause(false);
    g_isDoSkill = true;
    EXPECT_FALSE(opensWithin(4));

    // Neither the waiting chest nor the skill that was cut short reaches the next battle.
    Enter();
    EXPECT_FALSE(g_GiftOpenScheduler.IsRunning());
    Monster_CreateFruit("Bear2TryOut,1", kSomewhere);
    EXPECT_TRUE(opensWithin(1.6));

    Enter();
    Monster_CreateFruit("Bear2TryOut,1", kSomewhere);
    Wait(1);
    // The second before the win and the 0.8 after it make 1.8, more than the 1.6 in which the
    // chest opened above. It is therefore the result that keeps it shut.
    Battle().SetResult(EResult::Win);
    EXPECT_FALSE(opensWithin(0.8));
}

} // namespace
} // namespace hg
