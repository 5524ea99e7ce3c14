/*
 * Puts small made-up levels on the arena and checks when each lesson appears, what its finger
 * points at and what following it does to the battle. A test enters a level through Teach, brings
 * about the lesson's condition, and meets it in Await, which also checks that the battle is
 * paused. FinishLessons or single touches then lead through it, and ExpectNoLesson covers the
 * cases where nothing may appear. Several tests enter more than one battle, because finished
 * lessons are remembered in the save between them.
 */
#include "GameSceneMgr.h"
#include "Ui/battle/LevelSceneUI.h"
#include "battle/Arena.h"
#include "battle/BattleState.h"
#include "engine/Text.h"
#include "guidance/Tutorial.h"
#include "guidance/TutorialLayer.h"
#include "playtest/Lessons.h"

#include <algorithm>

namespace hg {
namespace {

constexpr TilePos kLessonTile{4, 6};
constexpr Vec2 kFarAway{60, 200};
// With this much health and so little speed the crowd neither dies nor gets home during a test, so
// its wave stays open.
constexpr char kEndlessCrowd[] = R"([{"Type": "Grub", "Count": 6, "Gap": 0.1, "HP": 1e7, "Speed": 5}])";
constexpr char kOneGrub[] = R"([{"Type": "Grub"}])";

class BattleLessons : public Arena {
protected:
    void SetUp() override
    {
        Arena::SetUp();
        Save().TutorialClear(true);
    }

    // `waves` and `more` are JSON: the waves without their outer brackets, and further members of the level.
    void Teach(const std::string& lessons, const std::string& waves = kEndlessCrowd, const std::string& more = "",
               EDupType mode = EDupType::Normal)
    {
        // The further members follow a closing bracket directly, so `more` has to begin with a
        // comma unless it is empty.
        Enter(R"("FirstWave": 1, "Tutorial": [)" + lessons + R"(], "Monsters": [)" + waves + "]" + more, 1, mode);
    }

    // Puts the easy waves before the last one: Waves(2) is grub, grub, crowd, so the crowd is wave
    // 3.
    static std::string Waves(int easy, const std::string& last = kEndlessCrowd)
    {
        return easy == 0 ? last : std::string(kOneGrub) + "," + Waves(easy - 1, last);
    }

    void PassWavesUpTo(int wave)
    {
        KillMonstersUntil([=] { return Battle().GetMonsterCreater().GetCurRound() >= wave; });
    }

    void Await(const std::string& lesson)
    {
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_TRUE(WaitUntil([] { return Tutorial_GetTutorialNode() != nullptr; })) << lesson;
        ASSERT_EQ(g_CurTutorialName, lesson);
        EXPECT_TRUE(Battle().IsPause());
        if (const auto tip = Find("Tutorial/Tip")) {
            // The part of the tip within the screen must be as wide as the whole tip, so no side
            // of it is cut off.
            EXPECT_NEAR(tip->ScreenBox().Intersection({{}, kScreenSize}).width, tip->ScreenBox().width, 0.01);
            EXPECT_FALSE(tip->ScreenBox().Contains(Finger()));
        }
    }

    void ExpectNoLesson()
    {
        // Passing takes the whole time limit, since the wait ends early only when a lesson turns
        // up.
        EXPECT_FALSE(WaitUntil([] { return g_CurTutorial != nullptr; }, 5)) << g_CurTutorialName;
    }

    static Vec2 Finger() { return Screen::CenterOf(*Screen::Get("Tutorial/Finger")); }
    static bool FingerIsOn(std::string_view path) { return Screen::Get(path)->Contains(Finger()); }
    static std::int64_t Honey() { return Save().GetData(ESaveNumType::Honey); }
};

TEST_F(BattleLessons, BuildAndUpgradeArePaidForAndComeBackInTheNextBattle)
{
    for (int battle = 0; battle < 2; ++battle) {
        // The unknown name is logged and passed over without holding up the lessons after it. The
        // money is exactly the tower's price, which leaves 0 after building.
        Teach(R"("Unknown", "Build", "LvUp")", kEndlessCrowd, R"(, "Towers": ["HuoChai"], "Money": 100)");
        Await("Build");
        EXPECT_EQ(Finger(), OnScreen(kLessonTile));
        Press(Key::Back);
        Tap("Button_Pause"); // any touch opens the menu, and none reaches the HUD
        EXPECT_TRUE(Battle().IsPause());
        Wait(0.3);
        EXPECT_TRUE(FingerIsOn("MapMenu/HuoChai"));

        // The finger points at the middle of the menu's cell, whose touch area ends between 69 and
        // 70 to the right. The miss neither builds nor closes the menu, so the next tap can still
        // build.
        Tap(Finger() + Vec2{70, 0});
        EXPECT_FALSE(TowerAt(kLessonTile));
        Tap(Finger() + Vec2{69, 0});
        ASSERT_TRUE(TowerAt(kLessonTile));
        EXPECT_EQ(Money(), 0);
        ExpectNoLesson();

        // The upgrade lesson stayed away while the money was 0; the exact price is enough to bring
        // it.
        Battle().SetMoney(Tower_GetLvUpMoney(*TowerAt(kLessonTile)));
        Await("LvUp");
        SwipeUp(kLessonTile);
        EXPECT_EQ(TowerAt(kLessonTile)->GetLevel(), 2);
        EXPECT_EQ(Money(), 0);
        EXPECT_FALSE(Battle().IsPause());
    }
    EXPECT_TRUE(Logged("Name Unknown Not Found"));
    Teach(R"("Build")", kEndlessCrowd, "", EDupType::Hard);
    ExpectNoLesson();
}

TEST_F(BattleLessons, ObstacleLessonsMakeItTheTarget)
{
    Teach(R"("AtkObj")", Waves(2), R"(, "Put": [[4, 4, "Bubble_Meat"]])");
    PassWavesUpTo(3);
    Await("AtkObj");
    FinishLessons(*this);
    EXPECT_EQ(Battle().GetSelectTargetId(), ObstacleAt({4, 4})->GetObjectId());

    Teach(R"("AtkFort")", kEndlessCrowd, R"(, "Type": 3, "Put": [[3, 6, "Fort"]])");
    Await("AtkFort");
    FinishLessons(*this);
    EXPECT_EQ(Battle().GetSelectTargetId(), Battle().GetFortId());
}

TEST_F(BattleLessons, PickUpLessonsPickForThePlayer)
{
    Teach(R"("PickUpFlyFruit", "PickUpHoney")",
          R"([{"Type": "Grub", "HP": 1e7, "Speed": 5, "FlyFruit": "Pear,1,300"}])");
    Await("PickUpFlyFruit");
    EXPECT_LT(Finger().x, kScreenSize.width);
    FinishLessons(*this);
    Wait(3);
    EXPECT_FALSE(Battle().GetFruits().at(0)->IsFlyFruit());

    const auto before = Honey();
    Drop("Honey", {7, 0});
    Await("PickUpHoney");
    // The touch is nowhere near the honey, yet the lesson picks it up.
    Tap(kFarAway);
    Wait(2);
    EXPECT_EQ(Honey(), before + 1);
}

TEST_F(BattleLessons, TheGiftIsAnnouncedByTheHeroAndOpensOverAPausedBattle)
{
    Teach(R"("PickUpGift")");
    Drop("Gift", {2, 6});
    Await("PickUpGift");
    Wait(0.4);
    Tap(kFarAway);
    EXPECT_TRUE(Shows("-点击继续-"));
    EXPECT_FALSE(Shows("-跳过-"));
    FinishLessons(*this);
    EXPECT_TRUE(GsMgr_GetTipUI());
    EXPECT_TRUE(Battle().IsPause());
}

// The hand beside the hero's continue caption shows where to touch.
TEST_F(BattleLessons, ATouchWhereTheHerosHandTapsLeadsOn)
{
    Teach(R"("PickUpGift")");
    Drop("Gift", {2, 6});
    Await("PickUpGift");
    Wait(0.4);
    const auto parts = Screen::Get("Tutorial/Continue")->Children();
    // The caption's children are its text and the hand, so the first one that is not text is the
    // hand.
    const auto hand = std::ranges::find_if(parts, [](const NodePtr& part) { return !As<TextNode>(part); });
    ASSERT_NE(hand, parts.end());
    Tap((*hand)->ToScreen({}));
    Wait(0.1);
    EXPECT_FALSE(Find("Tutorial/Speech"));
    EXPECT_TRUE(Find("Tutorial/Finger"));
}

TEST_F(BattleLessons, TheSkillIsTaughtOnceAndEndsTheListForGood)
{
    Teach(R"("AnimSkill", "SpeedUp")", Waves(3));
    Save().TutorialOnFinish("SpeedUp", false);
    PassWavesUpTo(4);
    Await("AnimSkill");
    EXPECT_TRUE(FingerIsOn("Panel_Skill"));
    FinishLessons(*this);
    EXPECT_TRUE(WaitUntil([] { return Honey() == 0 && !Battle().IsPause(); }));

    // The first lesson used up the honey. One more rules out that its lack is what keeps the
    // lesson away now.
    Save().AddData(ESaveNumType::Honey, 1, EDataGetType::Free);
    Teach(R"("AnimSkill", "SpeedUp")", Waves(3));
    PassWavesUpTo(4);
    ExpectNoLesson();

    // Without the skill lesson ahead of it in the list, the same lesson is shown, so it was the
    // finished skill lesson that held it back.
    Teach(R"("SpeedUp")", Waves(3));
    PassWavesUpTo(4);
    Await("SpeedUp");
    EXPECT_TRUE(FingerIsOn("Button_Up"));
    FinishLessons(*this);
    EXPECT_TRUE(Battle().IsSpeedUp());
}

TEST_F(BattleLessons, TheFreeSkillIsTaughtOnlyWhileItIsFree)
{
    Teach(R"("TryOutUseSkill")");
    ExpectNoLesson();

    // This lesson comes from the fruit and not from the level's list, and taking the offer is what
    // makes the listed one possible.
    Monster_CreateFruit("Bear3TryOut,1", Battle().GetPointByTilePos({2, 6}));
    Await("TryOut");
    FollowLesson(*this);
    EXPECT_TRUE(FingerIsOn("Button_LingQu"));
    FollowLesson(*this);
    EXPECT_EQ(Tower_GetAnimalTower()->GetTowerType(), "Bear3");

    Await("TryOutUseSkill");
    FinishLessons(*this);
    EXPECT_TRUE(WaitUntil([] { return g_TryOutInfo->tryOutskill == 1 && !Battle().IsPause(); }));
    // The free use has been counted, but no honey was spent on it.
    EXPECT_EQ(Honey(), 1);
}

TEST_F(BattleLessons, TheFirstBiteTeachesTheReplayUnlessTheLevelIsNearlyOver)
{
    // Fast enough to reach home soon and bite, it is the first wave; the trailing comma joins it
    // to the waves that follow.
    const std::string biter = R"([{"Type": "Grub", "HP": 1e7, "Speed": 600}],)";
    const auto isBitten = [] { return Battle().GetLife() < Save().getTree().life; };
    Teach("", biter + kEndlessCrowd);
    ASSERT_TRUE(WaitUntil(isBitten));
    ExpectNoLesson();

    // One wave more than before: biter, grub, crowd. With only the crowd left after the biter, the
    // lesson was not shown.
    Teach("", biter + Waves(1));
    Await("PlayPreRound");
    EXPECT_TRUE(FingerIsOn("Button_Prewave"));
    FinishLessons(*this);
    // Replaying the wave gives the lost life back, so the same monster can bite again, this time
    // without a lesson.
    EXPECT_FALSE(isBitten());
    ASSERT_TRUE(WaitUntil(isBitten));
    ExpectNoLesson();
}

TEST_F(BattleLessons, TheBannerFollowsTheMoneyAndNeverRepeatsItsAdvice)
{
    // Sets the money, gives the banner time to react, and returns its text, or an empty string
    // when it is hidden.
    const auto bannerAt = [&](double money) {
        Battle().SetMoney(money);
        Wait(1.2);
        return IsShown("Banner") ? TextOf("Banner") : "";
    };
    Teach(R"("TooMuchMoney")", Waves(1), R"(, "Money": 1)");
    PassWavesUpTo(2);
    // The limit is 1000: 999 shows nothing and also takes a shown banner away.
    EXPECT_EQ(bannerAt(999), "");
    EXPECT_EQ(bannerAt(1000), "熊币太多，请建造更多炮塔！");
    EXPECT_FALSE(g_CurTutorial || Battle().IsPause());
    EXPECT_EQ(bannerAt(999), "");

    Teach(R"("TooMuchMoney")", Waves(1), R"(, "Money": 1)");
    PassWavesUpTo(2);
    // There is still no tower, so the advice would be the one already given in the last battle. A
    // tower changes it to upgrading, which is new.
    EXPECT_EQ(bannerAt(5000), "");
    Build("HuoChai", kLessonTile);
    EXPECT_EQ(bannerAt(5000), "熊币太多，请为炮塔升级！");
}

TEST_F(BattleLessons, ATriggeredLessonIsSkippedForGoodAndShutsOutOthers)
{
    Teach("");
    EXPECT_FALSE(Tutorial_Trigger("FruitOnTime"));
    ASSERT_TRUE(Tutorial_Trigger("MaxTowerStrengthLevel"));
    // A second lesson is refused while one is running.
    EXPECT_FALSE(Tutorial_Trigger("TowerStrengthLevelUp"));
    Wait(0.5);
    Tap("Tutorial/Skip");
    EXPECT_FALSE(g_CurTutorial || Battle().IsPause());
    // Skipping counts as finishing, so it cannot be triggered again.
    EXPECT_FALSE(Tutorial_Trigger("MaxTowerStrengthLevel"));
}

TEST_F(BattleLessons, ALessonWhoseSceneIsReplacedHoldsNothingBack)
{
    Teach(R"("Build")");
    Await("Build");
    // Entering another battle drops the running lesson without recording it as finished, so it can
    // still be taught later.
    Teach("");
    EXPECT_FALSE(g_CurTutorial);
    EXPECT_FALSE(Save().TutorialHasFinished("Build", false));
}

} // namespace
} // namespace hg
