/*
 * Ends battles by force and checks what the result screen shows, pays and stores. A test starts a
 * level with Begin, sets the outcome with Win or Lose, and then works through the pop-ups by
 * tapping. Rewards and gift offers stand in front of the screen's buttons, so they have to be
 * cleared before the buttons are used. Several tests play more than one battle on the same save,
 * where earlier stars, feats and best times decide what a later win pays.
 */
#include "Campaign.h"
#include "Globals.h"
#include "Ui/front/Progression.h"
#include "Ui/result/WinRewards.h"
#include "battle/FlowTest.h"
#include "guidance/Achievement.h"
#include "util/Sound.h"

#include <algorithm>
#include <map>

namespace hg {
namespace {

using enum ESaveNumType;

class Result : public FlowTest {
protected:
    static constexpr int kPlainLevel = 5; // no gift offer after a win, and no pointing finger

    // The fixture's map under a campaign level's id: three stars up to 6 s, two up to 12 s.
    void Begin(int levelId = kPlainLevel)
    {
        // Selecting comes first, because g_Progress.Chapter is read for the start two lines below.
        g_Progress.SelectLevel(levelId);
        const auto data = ConfigNode::Load("Level/Level911.json");
        GsMgr::StartLevel(g_Progress.Chapter->Id, levelId, EDupType::Normal, Level::Read(data));
        WaitForPlay();
    }

    // The outcome is set last, so that the time and the life are already in place when the battle
    // ends. The ASSERT leaves only this helper; the calling test runs on after a failure.
    void Win(double seconds, int life)
    {
        Scene().SetRunningTime(seconds);
        Scene().SetLife(life, 5);
        Scene().SetResult(EResult::Win);
        ASSERT_TRUE(WaitUntil([] { return GsMgr_GetResultTipUI() != nullptr; }));
    }

    void Lose()
    {
        Scene().SetResult(EResult::Lose);
        Wait(1);
    }

    // Taps through the reward pop-ups and gives the amounts that they showed.
    std::string TakeRewards()
    {
        // Stays empty if no pop-up comes within the wait, so a missing reward shows up in the
        // caller's comparison.
        std::string amounts;
        WaitUntil([] { return IsShown("Button_GetReward"); });
        // The comma makes each round wait a second before it looks, which gives the next pop-up
        // time to replace the one just taken.
        while (Wait(1), IsShown("Button_GetReward")) {
            EXPECT_FALSE(IsShown("resultUI/next"));
            amounts += TextOf("WinReward");
            Tap("Button_GetReward");
        }
        return amounts;
    }

    // A reward may or may not come up between the tap and the pack's offer, so its absence is no
    // failure. The offer itself must appear, and it is closed without buying.
    void DeclineGift(std::string_view pack)
    {
        Tap("Button_LingQu");
        WaitUntil([] { return IsShown("Reward"); }, 1);
        Wait(1.1);
        if (IsShown("Reward"))
            Tap(Vec2{320, 20});
        Wait(0.6);
        EXPECT_TRUE(Shows(pack));
        Tap("Button_Close");
        Wait(1);
    }

    // A running total over the test, so callers compare it before and after a battle.
    std::ptrdiff_t Stamps() const
    {
        return std::ranges::count(Sounds().effects, Util_GetPlatformSoundPath("gaizhang.wav"));
    }
    // Looks at kPlainLevel alone; a battle begun with another level id does not show here.
    static LevelResult Stored() { return Saved().GetLevelData(EDupType::Normal, 1, kPlainLevel).value(); }
    static int LitStars() { return IsShown("star11") + IsShown("star12") + IsShown("star13"); }
};

// Both limits are inclusive: exactly 100 s still earns three stars and exactly 200 s two.
TEST(Stars, FollowTheClock)
{
    for (auto [seconds, stars] : {std::pair{100.0, 3}, {100.1, 2}, {200, 2}, {201, 1}})
        EXPECT_EQ(ResultUI::StarsFor(seconds, {.Star2 = 200, .Star3 = 100}), stars) << seconds;
}

TEST_F(Result, EachStarAndFeatPaysOnceAndOnlyAFasterWholeSecondIsARecord)
{
    struct Game {
        double seconds;
        int life, stars;
        const char* popups;
        int cakes;
        bool record;
        double best;
    };
    // The four games build on each other. Two first stars pay 100. The second game earns no new
    // star, so 40, plus 50 for its first full life; 10.25 s lies in the same whole second as 10.5
    // s and is no record. At 6 s the third star pays another 100, while the full life pays nothing
    // more. The slow last game pays 40 and leaves the best time and the three stars alone.
    for (const Game& game : {Game{10.5, 4, 2, "×100", 100, true, 10.5},
                             {10.25, 5, 2, "×40×50", 90, false, 10.5},
                             {6, 5, 3, "×100", 100, true, 6},
                             {70, 5, 1, "×40", 40, false, 6}}) {
        SCOPED_TRACE(game.seconds);
        const auto stamps = Stamps();
        // Emptied before each game, so that the balance afterwards is exactly what this game paid.
        Own(Food, 0);
        Begin();
        Win(game.seconds, game.life);
        EXPECT_EQ(Do("record")["counts"]["Food"].AsInt(), game.cakes) << "on disk before the first pop-up";
        EXPECT_EQ(TakeRewards(), game.popups);
        EXPECT_EQ(Saved().GetData(Food), game.cakes);
        EXPECT_EQ(LitStars(), game.stars);
        // The flag counts as 1 or 0: a record stamps once, any other win not at all.
        EXPECT_EQ(Stamps() - stamps, game.record);
        EXPECT_NEAR(Stored().BestTime, game.best, 0.02);
    }
    EXPECT_EQ(Stored().Star, 3);
    EXPECT_EQ(Stored().WinCount, 4);
    // TextOf runs the row's labels together: 70 s stands as minute 1 and second 10, hence "110",
    // and the best of 6 s as "0" and "6".
    EXPECT_EQ(TextOf("now"), "分秒本次用时110");
    EXPECT_EQ(TextOf("history"), "分秒历史最佳06");
}

TEST_F(Result, ARecordIsStampedBesideItsTimeClearOfItsWordsAndLeavesAFadedImprint)
{
    Begin();
    Win(10.5, 4);
    ASSERT_TRUE(WaitUntil([] { return Find("Imprint") != nullptr; }));
    // The imprint is measured only after it has had time to settle at its final opacity.
    Wait(1.5);
    const auto imprint = Screen::Get("Imprint");
    EXPECT_EQ(imprint->Opacity(), 70);
    const Rect stamp = imprint->ScreenBox();
    const auto row = Screen::Get("now");
    EXPECT_NEAR(stamp.Center().y, row->ScreenBox().Center().y, 1);
    for (const auto& child : row->Children()) {
        // Children that are not text give null here and are skipped; only the words must end left
        // of the stamp.
        if (const auto text = std::dynamic_pointer_cast<TextNode>(child)) {
            EXPECT_LT(text->ScreenBox().Right(), stamp.x) << text->Text();
        }
    }
}

TEST_F(Result, AFirstWinCountsUpItsShareCostsNoStaminaAndLeadsToTheMenu)
{
    Begin();
    // With something built the battle counts as played, which is what would cost stamina after a
    // loss. Unchanged stamina below therefore says something about the win.
    Build(1, 2);
    const auto stamina = Saved().GetTili();
    // Damage equal to its hit points removes each obstacle. Life 1 rules out the full-life feat,
    // so the ×50 below can only come from the cleared map.
    for (auto* obstacle : Scene().GetBuildings())
        obstacle->Damage(obstacle->GetHP());
    Win(5, 1);
    // The share starts at 0% behind the pop-ups and has reached 99% once they are taken. With no
    // earlier win, the best time is still dashes.
    EXPECT_EQ(TextOf("beyond/1"), "0%");
    EXPECT_EQ(TextOf("history"), "分秒历史最佳----");

    EXPECT_EQ(TakeRewards(), "×200×50");
    EXPECT_EQ(TextOf("beyond/1"), "99%");
    EXPECT_TRUE(Saved().IsClearBuild(EDupType::Normal, 1, kPlainLevel));
    EXPECT_TRUE(Saved().GetAchievementComplete("battle_07"));
    EXPECT_FALSE(Saved().GetDelTiliFlag());
    EXPECT_EQ(Saved().GetTili(), stamina);

    Tap("upBtn");
    Wait(0.6);
    Tap("btn_confirm");
    Tap("next");
    EXPECT_FALSE(GsMgr::GetGameScene());
    EXPECT_TRUE(g_ChooseHeroWidget);
}

TEST_F(Result, AHeroBoughtOverTheResultLeavesTheFinishedBattleAlone)
{
    Begin();
    Build(1, 2);
    Win(5, 1);
    TakeRewards();
    // From the first hero the left arrow wraps round to the last one, Bear3, which is then bought
    // and put to use while the result is still open.
    for (const char* button : {"upBtn", "btn_left", "btn_buy"}) {
        Tap(button);
        Wait(0.6);
    }
    EXPECT_EQ(Saved().GetUseTower(), "Bear3");
    EXPECT_FALSE(Saved().GetDelTiliFlag()) << "the next start would take a point for a won battle";
    EXPECT_TRUE(SceneChild(ESceneTag::Mask));
}

TEST_F(Result, AllFruitPaysOnceButEveryFlawlessWinCountsForTheDay)
{
    Saved().ClearDayAchievement();
    // Only these two tasks are left for the day, so the progress read at the end comes from the
    // four wins below.
    for (const char* task : {"day_14", "day_20"})
        Saved().SetDayAchievementKey(task);
    for (auto [life, allFruit, popups] :
         {std::tuple{5, true, "×200×50×100"}, {5, true, "×40"}, {4, true, "×40"}, {4, false, "×40"}}) {
        Begin();
        // Set after Begin, since the fruit count is taken from the battle just started. At least 1
        // is used, so that a map without fruit still differs from the 0 of the last game.
        g_OneLevelList.GetAllfood = allFruit ? std::max(GameScene_GetFruitCount(), 1) : 0;
        Win(5, life);
        EXPECT_EQ(TakeRewards(), popups);
    }
    std::map<std::string, int64_t> progress;
    for (const DayTask& task : Saved().GetDayAchievement())
        progress[task.key] = task.num;
    // Full life came in the first two games and all fruit in the first three, so the tasks go on
    // counting after the one-time payments have stopped.
    EXPECT_EQ(progress["day_14"], 2);
    EXPECT_EQ(progress["day_20"], 3);
    EXPECT_EQ(Saved().GetAchievementNum("food_05"), 3);
}

TEST_F(Result, LevelTwoOffersAGiftBeforeItsButtonsAndTheLastHeroAfterThem)
{
    Begin(2);
    Win(5, 4);
    TakeRewards();
    // The gift holds the buttons back; they come only after it is declined.
    EXPECT_FALSE(IsShown("resultUI/next"));
    DeclineGift("至尊宝盒");
    EXPECT_FALSE(IsShown("upBtn/tip"));
    Tap("next");
    Wait(1);
    EXPECT_TRUE(Shows("资费20元"));
}

TEST_F(Result, ALossOffersAGiftAsTheHostAllows)
{
    struct Case {
        int level;
        bool a, b;
        const char* pack;
    };
    // A null pack means that no gift may appear. With g_ShowAGift alone level 1 gets an offer but
    // level 5 does not; with both flags level 5 gets 成长红包, while levels 3 and 6 keep 至尊宝盒.
    for (const Case& loss : {Case{1, true, false, "至尊宝盒"},
                             {1, false, true, nullptr},
                             {5, true, false, nullptr},
                             {3, true, true, "至尊宝盒"},
                             {5, true, true, "成长红包"},
                             {6, true, true, "至尊宝盒"}}) {
        SCOPED_TRACE(loss.level);
        g_ShowAGift = loss.a;
        g_ShowBGift = loss.b;
        Begin(loss.level);
        Lose();
        ASSERT_EQ(IsShown("Button_LingQu"), loss.pack != nullptr);
        if (loss.pack)
            DeclineGift(loss.pack);
        EXPECT_TRUE(IsShown("resultUI/restar"));
    }
}

TEST_F(Result, ALossTakesStaminaOnlyWhenPlayedAndARestartNeedsSome)
{
    g_ShowAGift = false;
    // Leaves exactly one point, so a single charge is enough to block the restart.
    Saved().DelTili(Saved().GetTili() - 1);
    Begin();
    Lose();
    EXPECT_EQ(Saved().GetTili(), 1);
    Tap("restar");
    EXPECT_FALSE(GsMgr_GetResultTipUI());
    EXPECT_EQ(Scene().GetLevel(), kPlainLevel);
    EXPECT_EQ(Scene().GetResult(), EResult::None);

    Begin();
    // The one difference from the first loss: with a tower built the battle counts as played, and
    // the last point goes.
    Build(1, 2);
    Lose();
    EXPECT_EQ(Saved().GetTili(), 0);
    // Without stamina the tap brings up another screen in place of the result. Closing that one
    // must bring the result back and leave the point just added untouched.
    Tap("restar");
    Wait(0.6);
    EXPECT_FALSE(GsMgr_GetResultTipUI());
    Saved().AddTili(1, EDataGetType::Free);
    Tap("Button_close");
    Wait(0.6);
    EXPECT_EQ(Saved().GetTili(), 1) << "the point is not taken again";
    Tap("resultUI/home");
    EXPECT_TRUE(g_ChooseHeroWidget);
}

} // namespace
} // namespace hg
