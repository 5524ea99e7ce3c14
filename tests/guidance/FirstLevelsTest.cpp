#include "GameSceneMgr.h"
#include "Record.h"
#include "battle/ActorTools.h"
#include "guidance/Tutorial.h"
#include "playtest/Lessons.h"
#include "playtest/bot/Bot.h"
#include "support/GameTest.h"

namespace hg {
namespace {

constexpr Vec2 kEmptyCorner{10, 10};
constexpr int kCalmRounds = 12; // longer than any pause in the win screen's show

class FirstLevels : public GameTest {
protected:
    static Record& Save() { return Record::GetInstance(); }

    // Follows lessons, takes rewards and declines offers, until nothing has come up for a while.
    void Settle()
    {
        for (int calm = 0, rounds = 0; calm < kCalmRounds && !(GsMgr::GetGameScene() && !HasResult(Battle()));
             ++rounds) {
            ASSERT_LT(rounds, 200) << "the screen never clears";
            Wait(0.5);
            calm = DealWithInterruption() ? 0 : calm + 1;
        }
    }

    bool DealWithInterruption()
    {
        if (FollowLesson(*this))
            return true;
        if (SceneChild(ESceneTag::AddItem)) {
            Tap(kEmptyCorner);
            return true;
        }
        if (GsMgr_IsExistUI("LevelTip"))
            return false;
        for (const char* button :
             {"Button_GetReward", "10/Button_Close", "10/Button_close", "10/btn_close", "10/Button_LingQu"}) {
            if (IsShown(button)) {
                Tap(Screen::CenterOf(*Find(button))); // in vain while it is still sliding in
                return true;
            }
        }
        return false;
    }

    void Choose(const std::string& button)
    {
        Tap(button);
        Settle();
    }

    void EnterFromTheMenu(int level)
    {
        const auto button = "Level" + std::to_string(level);
        Choose("Button_EnterGame");
        Reveal(button);
        Choose(button);
        for (const char* start : {"Button_GO", "Button_Start", "Button_GO"})
            if (IsShown(start))
                Choose(start);
    }

    void Win(int level)
    {
        ASSERT_TRUE(GsMgr::GetGameScene());
        ASSERT_EQ(Battle().GetLevel(), level);
        Bot::PlayBattle(*this);
        Settle();
        ASSERT_GT(Save().GetLevelStar(EDupType::Normal, 1, level), 0);
    }
};

TEST_F(FirstLevels, AStrangerIsTaughtEverythingOnTheWayThroughFiveLevels)
{
    const std::vector<const char*> lessonsOfLevel[] = {
        {"WelCome", "Build", "LvUp"},
        {"HeroLvlUp", "PickUpHoney", "AnimSkill"},
        {"SpeedUp"},
        {"TowerStrengthLevelUp", "TowerStrengthLevelUp2", "PickUpGift"},
        {"UseLevelBuff", "TryOut", "TryOutUseSkill"},
    };
    Start();
    Wait(2);
    Choose("Button_Login");
    for (int level = 1; const auto& lessons : lessonsOfLevel) {
        SCOPED_TRACE(level);
        if (level > 1) {
            Choose("resultUI/next");
            EnterFromTheMenu(level);
        }
        ASSERT_NO_FATAL_FAILURE(Win(level++));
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

TEST_F(FirstLevels, TheHeroLessonWaitsUntilTheFirstHeroIsInUse)
{
    Start();
    Save().OnLevelWin(EDupType::Normal, 1, 1, 3, 60);
    Save().AddHero("Bear2");
    Save().SetUseHero("Bear2");
    EXPECT_FALSE(Tutorial_Trigger("HeroLvlUp"));
    Save().AddHero("Bear1");
    Save().SetUseHero("Bear1");
    EXPECT_TRUE(Tutorial_Trigger("HeroLvlUp"));
}

} // namespace
} // namespace hg
