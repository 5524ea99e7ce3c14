/*
 * Plays real levels from a fresh start and checks that the lessons turn up along the way. The bot
 * fights the battles and Errands does what lies between them, while the save tells which lessons
 * were finished. The later tests jump straight to a level or write progress into the save to reach
 * one lesson alone.
 */
#include "Record.h"
#include "battle/ActorTools.h"
#include "guidance/Tutorial.h"
#include "playtest/bot/Bot.h"
#include "playtest/journey/Errands.h"
#include "support/GameTest.h"

namespace hg {
namespace {

class FirstLevels : public GameTest {
protected:
    static Record& Save() { return Record::GetInstance(); }
};

TEST_F(FirstLevels, AStrangerIsTaughtEverythingOnTheWayThroughFiveLevels)
{
    // One row for each level from 1 on, in playing order.
    const std::vector<const char*> lessonsOfLevel[] = {
        {"WelCome", "Build", "LvUp"},
        {"HeroLvlUp", "PickUpHoney", "AnimSkill"},
        {"SpeedUp"},
        {"TowerStrengthLevelUp", "TowerStrengthLevelUp2", "PickUpGift"},
        {"UseLevelBuff", "TryOut", "TryOutUseSkill"},
    };
    Start();
    Journey::Errands errands(*this);
    errands.Begin();
    for (int level = 1; const auto& lessons : lessonsOfLevel) {
        SCOPED_TRACE(level);
        // Begin has already led into the first battle.
        if (level > 1)
            errands.EnterBattle(level, EDupType::Normal);
        Bot::PlayBattle(*this);
        errands.LeaveBattle();
        // The level moves on here, inside the assertion, which evaluates its arguments once; the
        // loop has no other step.
        ASSERT_GT(Save().GetLevelStar(EDupType::Normal, 1, level++), 0);
        // A lesson may be recorded under either value of the flag, so one of the two is enough.
        for (const char* lesson : lessons)
            EXPECT_TRUE(Save().TutorialHasFinished(lesson, true) || Save().TutorialHasFinished(lesson, false))
                << lesson;
    }
    EXPECT_EQ(Save().GetSkillLvl("Bear1"), 2);
    EXPECT_EQ(Save().GetTowerStrengLvl("HuoChai"), 2);
    EXPECT_FALSE(Logged("EEEEEEEEEError")) << "a finger missed its widget";
}

// The good player above gets to bubbles and flying fruit before their lessons do.
TEST_F(FirstLevels, APlayerWhoOnlyBuildsIsShownTheFood)
{
    Start();
    for (const auto& [level, lesson] : {std::pair{"2", "AtkObj"}, {"3", "PickUpFlyFruit"}}) {
        Do(std::string("level ") + level + " 1");
        Bot::PlayBattle(*this, Bot::EPlayer::Naive);
        EXPECT_TRUE(Save().TutorialHasFinished(lesson, false)) << lesson;
    }
}

TEST_F(FirstLevels, TheFirstFortsLessonMakesItTheTarget)
{
    Start();
    Do("level 11 1");
    ASSERT_TRUE(WaitUntil([] { return IsShown("Panel_Touch"); }));
    // The number of touches is not fixed: it taps until the panel is gone, which lets the lesson's
    // finger appear.
    while (IsShown("Panel_Touch"))
        Tap("Panel_Touch");
    ASSERT_TRUE(WaitUntil([] { return IsShown("Tutorial/Finger"); }));
    ASSERT_EQ(g_CurTutorialName, "AtkFort");
    Tap("Tutorial/Finger");
    Wait(0.1);
    EXPECT_EQ(Battle().GetSelectTargetId(), Battle().GetFortId());
}

TEST_F(FirstLevels, TheHeroLessonWaitsUntilTheFirstHeroIsInUse)
{
    Start();
    Save().OnLevelWin(EDupType::Normal, 1, 1, 3, 60);
    Save().AddHero("Bear2");
    Save().SetUseHero("Bear2");
    // The refusal must leave no trace in the save, or the same trigger could not succeed once
    // Bear1 is in use.
    EXPECT_FALSE(Tutorial_Trigger("HeroLvlUp"));
    Save().AddHero("Bear1");
    Save().SetUseHero("Bear1");
    EXPECT_TRUE(Tutorial_Trigger("HeroLvlUp"));
}

} // namespace
} // namespace hg
