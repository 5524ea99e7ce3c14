// The level preview: the player's record, strengthening, and the level buffs.
#include "Ui/front/LevelPreview.h"
#include "Ui/front/ChooseLevelUI.h"
#include "Ui/front/FrontTest.h"
#include "Ui/upgrade/Strength.h"
#include "battle/Tower.h"
#include "core/GsMgr.h"

namespace hg {
namespace {

using enum ESaveNumType;

class Preview : public FrontTest {
protected:
    // Level 4 recommends strength 2.
    void StartBeforeLevel4(const std::string& towers, const std::string& starTime = R"({"Star3": 100, "Star2": 200})")
    {
        // The towers come as a piece of JSON, one or more keys with their values, that is pasted
        // in before the closing brace. The same star times are used three times over. They go in
        // as an argument of the format, so their own braces are left alone.
        WriteLevel(4, R"({"Type": 1, "Theme": "meadow", "Money": 400, "HPBase": 1, "HardAddHp": 1,
            "Map": ["........", "........", ".S=====.", "......=.", "......H.", "...h....", "........", "........",
                    "........", "........", "........"],
            "StarTime": [)" +
                          fmt::format("{0}, {0}, {0}", starTime) +
                          R"(], "Monsters": [[{"Type": "Grub", "Count": 1}]], )" + towers + "}");
        StartAsRegular();
        // Makes level 4 the next one to play.
        Win(1, 3, 3);
    }

    void OpenLevel4()
    {
        EnterMap();
        TapLevel(4);
    }

    void DismissReward()
    {
        // The reward gets time to come up before a tap near the lower edge of the screen sends it
        // away.
        Wait(1.1);
        Tap(Vec2{320, 20});
    }
};

TEST(StarProgress, FollowsTheBestTime)
{
    // The last two arguments of the call are the times for two and three stars. With two stars,
    // 150 seconds lie halfway from 200 to 100 and give 50 + 25 = 75. A time of 90 stops at 99, as
    // 100 is left to three stars. Without a star there is no value at all.
    const std::tuple<int, double, std::optional<double>> cases[] = {{0, 0, {}},   {1, 300, 20},   {1, 205, 35},
                                                                    {1, 200, 49}, {2, 199, 50.5}, {2, 150, 75},
                                                                    {2, 90, 99},  {2, 250, 51},   {3, 90, 100}};
    for (const auto& [stars, seconds, percent] : cases)
        EXPECT_EQ(StarProgress(stars, seconds, 200, 100), percent) << stars << " stars in " << seconds;
    // The time for two stars must be longer than that for three, and the latter above zero. Equal
    // times would leave no span to divide by.
    for (const auto& [star2, star3] : {std::pair{100, 100}, {100, 200}, {0, 0}, {100, 0}})
        EXPECT_EQ(StarProgress(2, 100, star2, star3), std::nullopt) << star2 << " and " << star3;
}

TEST_F(Preview, ShowsTheRecordAndSettlesEachTowersStrength)
{
    StartBeforeLevel4(R"("Towers": ["HuoChai", "MoneyBox"], "HideTowers": ["LengDong"])");
    Win(4, 4, 2);
    record.SetTowerStrengLvl("HuoChai", 5);
    OpenLevel4();
    EXPECT_EQ(TextOf("historyhighscore"), "最佳成绩2分30秒");
    EXPECT_TRUE(Shows("200秒") && Shows("65%") && Shows("攻击+120%"));
    EXPECT_TRUE(IsShown("Label_Rank/ProgressBar"));
    // The battle gets its own list: HuoChai enters with 4 instead of the recorded 5, and the
    // hidden LengDong with the recommended 2. MoneyBox has no entry. The record itself keeps the
    // 5.
    EXPECT_EQ(g_TowerStrengLvlList, (std::map<std::string, int>{{"HuoChai", 4}, {"LengDong", 2}}));
    EXPECT_EQ(record.GetTowerStrengLvl("HuoChai"), 5);
    EXPECT_FALSE(Find("Image_Bg3/Weak"));
}

TEST_F(Preview, StarTimesOutOfOrderShowNoBar)
{
    // Both times are 200, so StarProgress has no value and the bar stays away, while the best time
    // is still shown.
    StartBeforeLevel4(R"("Towers": ["HuoChai"])", R"({"Star3": 200, "Star2": 200})");
    Win(4, 4, 2);
    OpenLevel4();
    EXPECT_EQ(TextOf("historyhighscore"), "最佳成绩2分30秒");
    EXPECT_FALSE(IsShown("Label_Rank/ProgressBar"));
}

TEST_F(Preview, ALevelThatCannotBeReadOpensNothing)
{
    WriteLevel(1, "{");
    StartAsRegular();
    EnterMap();
    // The error is announced before the tap that causes it, so that the broken file does not fail
    // the test.
    ExpectError("Level1.json");
    TapLevel(1);
    EXPECT_TRUE(!PreviewIsOpen() && IsShown("PageView"));
}

TEST_F(Preview, WeakTowersAreOfferedOnceEachAndRaisedOnlyWhenPaidFor)
{
    // HuoChai is named twice, directly and among the random towers, but must get one card.
    // Together with LengDong that makes two; MoneyBox gets none.
    StartBeforeLevel4(
        R"("Towers": ["HuoChai", "Random"], "RandomTowers": {"HuoChai": 1, "LengDong": 1, "MoneyBox": 1})");
    record.SetTowerStrengLvl("HuoChai", 1);
    record.SetTowerStrengLvl("LengDong", 1);
    const int price = StrengthPrice("HuoChai", 1);
    // Enough for one tower with a single cake left over, so the second purchase must fail.
    Give(Food, price + 1);
    OpenLevel4();
    Open("Button_Start");
    EXPECT_TRUE(Shows("推荐等级:2"));
    EXPECT_EQ(FindAll("Button_Strengthen").size(), 2U);

    Tap("Card_HuoChai/Button_Strengthen");
    DismissReward();
    EXPECT_EQ(record.GetTowerStrengLvl("HuoChai"), 2);
    // The list for the battle follows the purchase at once, without opening the preview again.
    EXPECT_EQ(g_TowerStrengLvlList->at("HuoChai"), 2);
    EXPECT_EQ(TextOf("LevelTip/Cookies"), "1");

    // One cake does not pay for LengDong. The tap leads away from the preview to a top-up, and
    // closing that brings the card back with the strength unchanged.
    Open("Card_LengDong/Button_Strengthen");
    EXPECT_FALSE(PreviewIsOpen());
    Open("btn_close");
    EXPECT_EQ(record.GetTowerStrengLvl("LengDong"), 1);
    EXPECT_TRUE(IsShown("Card_LengDong"));

    // The tutorial's raise costs nothing, as the one cake is still there. With no weak tower left,
    // the start button leads straight into the battle.
    TutorialUplevel();
    DismissReward();
    EXPECT_EQ(record.GetData(Food), 1);
    EXPECT_FALSE(IsShown("TowerLvUp"));
    Open("Button_Start");
    EXPECT_TRUE(GsMgr::GetGameScene());
}

TEST_F(Preview, ThePlayerMayStartWithWeakTowers)
{
    StartBeforeLevel4(R"("Towers": ["HuoChai"])");
    record.SetTowerStrengLvl("HuoChai", 1);
    OpenLevel4();
    Open("Button_towerLvlUp");
    Open("Button_GO");
    EXPECT_TRUE(GsMgr::GetGameScene());
    // Starting regardless neither raises the tower nor fills it up to the recommended strength.
    EXPECT_EQ(g_TowerStrengLvlList->at("HuoChai"), 1);
}

TEST_F(Preview, BuffsAreBoughtWhenPickedAndUsedUpByTheBattle)
{
    StartBeforeLevel4(R"("Towers": ["HuoChai"])");
    Give(Food, 900);
    OpenLevel4();
    EXPECT_TRUE(Find("useBtn1")->ScreenBox().Contains(Vec2{120, 730})) << "a lesson points there";
    // The second tap on slot 2 drops the choice but gives nothing back: its buff stays in the
    // record. Slots 2 and 3 together cost 800 of the 900 cakes.
    for (const char* slot : {"useBtn2", "useBtn2", "useBtn3"})
        Tap(slot);
    EXPECT_EQ(g_selectLevelBuf, (std::array{false, false, true, false}));
    EXPECT_EQ(record.GetData(Food), 100);

    // The 100 cakes left do not buy the fourth buff, so the tap opens the top-up instead.
    Open("useBtn4");
    Open("btn_close");
    EXPECT_EQ(g_selectLevelBuf, (std::array<bool, 4>{})) << "the top-up rebuilds the preview";
    EXPECT_EQ(record.GetData(LevelBuff4), 0);

    // This buff is already paid for, so picking it again leaves the 100 cakes alone. The battle
    // then starts with 600, which is the level's 400 and 200 more, and uses the buff up. The
    // second buff was not picked and is kept.
    Tap("useBtn3");
    Open("Button_Start");
    EXPECT_EQ(Do("battle")["money"], 600);
    EXPECT_EQ(record.GetData(LevelBuff2), 1);
    EXPECT_EQ(record.GetData(LevelBuff3), 0);
    EXPECT_EQ(record.GetData(Food), 100);
}

TEST_F(Preview, ComesBackFromTheShopAndFromTheHeroScreen)
{
    StartBeforeLevel4(R"("Towers": ["HuoChai"])");
    OpenLevel4();
    for (const auto& [away, back] : {std::pair{"Button_Cookies", "btnclose"}, {"Button_BearLvlUp", "Button_close"}}) {
        Open(away);
        EXPECT_FALSE(PreviewIsOpen()) << away;
        Open(back);
        EXPECT_TRUE(PreviewIsOpen()) << away;
    }
}

TEST_F(Preview, ImpatientTapsOnTheHelpLeaveOnePageShown)
{
    StartBeforeLevel4(R"("Towers": ["HuoChai"])");
    OpenLevel4();
    Tap("Button_BuffHelp");
    // The second tap comes without a pause, while the pages may still be changing. It must not
    // leave both of them shown, or neither.
    Tap("Button_BuffHelp");
    Wait(1);
    EXPECT_TRUE(IsShown("BUff_Help") && !IsShown("Preview"));
    Tap("Btn_Close");
    Wait(1);
    EXPECT_TRUE(!IsShown("BUff_Help") && IsShown("Preview"));
}

} // namespace
} // namespace hg
