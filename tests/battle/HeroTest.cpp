/*
 * Drives the hero's skill, and the trial that lends another hero, through taps and timed waits in
 * a running battle. The fixture holds the shared steps, so a test enters a level, starts or
 * finishes a skill, or accepts a trial chest and plays on until the trial is over. A recorder
 * turns the skill's layers into a list of pictures, and comparing two such lists shows whether the
 * show moved in between. Tests that pay for a skill add one honey first, since that is its price.
 */
#include "battle/Arena.h"

#include "DialogBox.h"
#include "GameSceneMgr.h"
#include "battle/BattleState.h"
#include "battle/TimeBack.h"
#include "engine/Renderer.h"
#include "engine/Resources.h"

namespace hg {
namespace {

// Each picture that the skill's show draws over the battle: where it lies and how opaque it is.
class SkillShow : public PictureTracer {
public:
    // Constructing one takes a snapshot of the show at that moment. Each layer draws itself into
    // this tracer from its parent's screen transform, so the places come out as they lie on the
    // screen. A layer that is not in the scene is skipped, which is why no running show gives an
    // empty list.
    SkillShow()
    {
        for (const auto tag : {ESceneTag::SedMask, ESceneTag::ScreenEffect, ESceneTag::IntroUi, ESceneTag::Mask})
            if (const auto layer = SceneChild(tag))
                layer->Draw({*this, layer->Parent()->ToScreen(), kWhite});
    }

    // The tint and the unnamed rectangle are not kept, so a change in those alone leaves two
    // snapshots equal. Order counts: the same pictures drawn in another order compare as
    // different.
    void DrawPicture(const Picture& picture, const Rect&, const Affine& transform, const Rect& box,
                     const Paint& paint) override
    {
        pieces.emplace_back(picture.name, transform.Apply(box), paint.color.a);
    }

    std::vector<std::tuple<std::string, Rect, int>> pieces;
};

class Hero : public Arena {
public:
    static std::int64_t Honey() { return Save().GetData(ESaveNumType::Honey); }
    static std::string OnMap() { return Tower_GetAnimalTower()->GetTowerType(); }

    void StartSkill()
    {
        Tap("Panel_Skill");
        // Returning only once the flag has risen lets a caller wait for it to fall; without this,
        // such a wait could succeed before the skill had begun.
        ASSERT_TRUE(WaitUntil([] { return g_isDoSkill; }));
    }
    void UseSkill()
    {
        StartSkill();
        ASSERT_TRUE(WaitUntil([] { return !g_isDoSkill; }));
    }

    // Seven waves of one monster; the trial ends as the sixth begins.
    void AcceptTrial(const std::string& chest)
    {
        std::string waves = R"([{"Type": "Grub", "HP": 1e7, "Speed": 5}])";
        // Only the later waves need a leading comma, so the first stands outside the loop and six
        // passes bring the total to seven.
        for (int wave = 1; wave < 7; ++wave)
            waves += R"(, [{"Type": "Grub", "HP": 1e7, "Speed": 5}])";
        Enter(R"("FirstWave": 1, "Monsters": [)" + waves + "]");
        // One fruit is eaten before the trial, so that a test can check that the player's own hero
        // comes back with a count of 1.
        Feed(Drop("Meat", {1, 8}), kHero);
        OpenAndAccept(chest);
    }
    void OpenAndAccept(const std::string& chest)
    {
        Drop(chest, {3, 8});
        TapTile({3, 8});
        Wait(0.5);
        // The chest's dialog holds the battle; the pause shows that it is open before its button
        // is pressed.
        ASSERT_TRUE(Battle().IsPause());
        Tap("Button_LingQu");
    }
    void PlayToTheOffer()
    {
        // g_TryOutInfo is set while a trial runs, so its clearing marks the end. The half second
        // afterwards lets the offer come up, if there is one.
        KillMonstersUntil([] { return !g_TryOutInfo; });
        Wait(0.5);
    }
};

TEST_F(Hero, EachSkillCostsOneHoneyAndDealsWholeHits)
{
    for (const char* type : {"Bear1", "Bear2", "Bear3", "Bear4"}) {
        SCOPED_TRACE(type);
        Save().AddHero(type);
        Save().AddSkillLvl(type, 2);
        Save().AddData(ESaveNumType::Honey, 1, EDataGetType::Free);
        const auto honey = Honey();
        // The monster never comes within the hero's own range.
        Enter(R"("FirstWave": 1, "Monsters": [[{"Type": "Grub", "HP": 1e6, "Speed": 1}]],
                 "Map": ["........", "........", "S======.", "......=.", "......=.", "......=.", "......=.", "......=.",
                         "......=.", "......H.", ".......h"])",
              7);
        const Monster& monster = AwaitMonster();
        UseSkill();

        // One hit is 5% of the maximum life plus 720 (500 * 1.44), all times 1.3. For a maximum of
        // 1,000,000 that is (50,000 + 720) * 1.3 = 65,936. Dividing the lost life by it gives the
        // number of hits.
        const double hits = (monster.GetMaxHP() - monster.GetHP()) / ((monster.GetMaxHP() * 0.05 + 500 * 1.44) * 1.3);
        // Zero is a whole number too, so without this bound a skill that never struck would pass
        // the next check.
        EXPECT_GE(hits, 0.99);
        EXPECT_NEAR(hits, std::round(hits), 1e-6);
        EXPECT_EQ(Honey(), honey - 1);
        EXPECT_FALSE(g_isUsingSkill || SceneChild(ESceneTag::SedMask) || Battle().IsPause());
    }
}

TEST_F(Hero, TheTimeStopHoldsTheMonstersUntilItRunsOut)
{
    Save().AddData(ESaveNumType::Honey, 1, EDataGetType::Free);
    Enter(R"("FirstWave": 1)");
    Tower_ChangeAnimal("Bear5", 1);
    const Monster& monster = AwaitMonster();
    Wait(1);
    StartSkill();
    // Taken after the skill has begun, because the monster walks until then.
    const Vec2 place = monster.GetPosition();
    Wait(1);
    EXPECT_EQ(monster.GetPosition(), place);
    WaitUntil([] { return !g_isDoSkill; });
    // Read as soon as the flag falls, so the monster has to be walking again by the time the skill
    // reports its end.
    EXPECT_NE(monster.GetPosition(), place);
}

// The show keeps to the battle's clock: it stands still for as long as the player holds the battle, and then plays out
// the time that its skill has left.
TEST_F(Hero, EachSkillsShowStandsStillWhileThePlayerPausesAndThenPlaysOut)
{
    for (const auto& [type, seconds] :
         {std::pair{"Bear1", 2.0}, {"Bear2", 2.0}, {"Bear3", 3.0}, {"Bear4", 3.0}, {"Bear5", 5.0}}) {
        SCOPED_TRACE(type);
        Save().AddData(ESaveNumType::Honey, 1, EDataGetType::Free);
        Enter(R"("FirstWave": 1)");
        Tower_ChangeAnimal(type, 1);
        AwaitMonster();
        StartSkill();
        Wait(0.5);
        Tap("Button_Pause");
        Wait(0.1);
        const auto shown = SkillShow().pieces;
        EXPECT_FALSE(shown.empty());
        // Longer than the longest show, which lasts 5 seconds, so a show that ran on during the
        // pause would be over by now and could not match.
        Wait(15);
        EXPECT_EQ(SkillShow().pieces, shown) << "the show went on in the paused battle";

        Tap("Button_Pause");
        Wait(0.1);
        EXPECT_NE(SkillShow().pieces, shown) << "the show stayed held";
        // About 0.5 seconds played before the pause and 0.1 after it, so this wait leaves 0.6 of
        // the show. For a show of 2 seconds: 0.5 + 0.1 + 0.8 = 1.4.
        Wait(seconds - 1.2);
        EXPECT_FALSE(SkillShow().pieces.empty()) << "the show ended before its time";
        EXPECT_TRUE(WaitUntil([] { return !g_isDoSkill; }, 1.5));
        EXPECT_TRUE(SkillShow().pieces.empty());
    }
}

// Whether the player paused before using the skill or a notice came up once it struck, no bolt falls meanwhile.
TEST_F(Hero, NoBoltFallsWhileTheBattleIsHeldByThePlayerOrANotice)
{
    const auto notice = [] {
        // The text doubles as the key by which CloseDialog finds this notice later.
        DialogBox_Push({.msg = {.Context = {{.Txt = "进度保存好了"}}}, .centerCmd = DialogCmd{}});
    };
    for (const bool byPlayer : {true, false}) {
        SCOPED_TRACE(byPlayer ? "paused first" : "a notice");
        Save().AddData(ESaveNumType::Honey, 1, EDataGetType::Free);
        Enter(R"("FirstWave": 1)");
        AwaitMonster();
        if (byPlayer)
            Tap("Button_Pause");
        StartSkill();
        if (!byPlayer)
            notice();
        Wait(0.2);
        const auto shown = SkillShow().pieces;
        EXPECT_FALSE(shown.empty());
        Wait(15);
        EXPECT_EQ(SkillShow().pieces, shown);
        // The skill itself must be unfinished too; a still picture alone would not show that its
        // clock had stopped.
        EXPECT_TRUE(g_isDoSkill && Battle().IsPause());

        // Each hold is released in its own way: the pause by the button that began it, the notice
        // by closing it.
        if (byPlayer)
            Tap("Button_Pause");
        else
            CloseDialog("进度保存好了");
        EXPECT_TRUE(WaitUntil([] { return !g_isDoSkill; }, 2.5));
    }
}

// As many bolts fall in a battle second at double speed as at the normal speed.
TEST_F(Hero, TheStormKeepsToTheBattlesClockAtDoubleSpeed)
{
    std::vector<std::size_t> bolts;
    for (const bool spedUp : {false, true}) {
        Save().AddData(ESaveNumType::Honey, 1, EDataGetType::Free);
        Enter(R"("FirstWave": 1)");
        AwaitMonster();
        if (spedUp)
            Tap("Button_Up");
        ASSERT_EQ(Battle().IsSpeedUp(), spedUp);
        StartSkill();
        // Both waits cover half a battle second, as 0.25 seconds at double speed count for 0.5.
        Wait(spedUp ? 0.25 : 0.5);
        // The mask layer has a child for each bolt so far, so its child count stands for the
        // storm's progress.
        bolts.push_back(SceneChild(ESceneTag::SedMask)->Children().size());
    }
    // Keeps two nearly empty storms from passing as equal ones.
    EXPECT_GT(bolts[0], 2u);
    EXPECT_NEAR(double(bolts[1]), double(bolts[0]), 1) << "normal speed, then double";
}

TEST_F(Hero, ASkillThatIsCutShortHoldsNoChestBack)
{
    Save().AddData(ESaveNumType::Honey, 1, EDataGetType::Free);
    Enter();
    StartSkill();
    TimeBack::GetInstance().Restart();
    // Nothing is waited for after the restart, so Restart() itself has to clear the flag.
    EXPECT_FALSE(g_isDoSkill);
}

TEST_F(Hero, ATrialLendsAHeroWithTwoFreeSkillsAndEndsInAnOffer)
{
    Save().GetUseTower();
    Save().AddSkillLvl("Bear1", 4);
    Save().AddData(ESaveNumType::Honey, 1, EDataGetType::Free);
    const auto honey = Honey();
    AcceptTrial("Bear4TryOut");
    EXPECT_EQ(OnMap(), "Bear4");
    EXPECT_EQ(TowerAt(kHero)->GetLevel(), 5);
    // The numbers are running totals: the first two skills are free, and the third takes the one
    // honey there is.
    for (const int spent : {0, 0, 1}) {
        UseSkill();
        EXPECT_EQ(Honey(), honey - spent);
    }

    PlayToTheOffer();
    EXPECT_TRUE(Shows("1500钻石"));
    // Too few diamonds lead to their top-up, and that back to the offer.
    Tap("Button_LingQu");
    Wait(1);
    EXPECT_FALSE(Shows("1500钻石"));
    Tap("btn_close");
    Wait(1);
    EXPECT_TRUE(Shows("1500钻石") && Battle().IsPause());
    Tap("Button_Close");
    // Declining gives back the same Bear1 as before the trial, with the meat it was fed in
    // AcceptTrial and the buff from it, and the battle goes on.
    EXPECT_EQ(OnMap(), "Bear1");
    EXPECT_EQ(TowerAt(kHero)->GetTotalFruitCount(), 1);
    EXPECT_TRUE(TowerAt(kHero)->HasBuff(EBuffType::Power));
    EXPECT_FALSE(Battle().IsPause() || Save().IsBuyHero("Bear4"));
}

TEST_F(Hero, OneWhoWasBoughtIsNotSoldAgainByAReplay)
{
    Save().AddData(ESaveNumType::Diamond, 5000, EDataGetType::Free);
    const auto diamonds = Save().GetData(ESaveNumType::Diamond);
    AcceptTrial("Bear2TryOut");
    PlayToTheOffer();
    Tap("Button_LingQu");
    EXPECT_EQ(Save().GetData(ESaveNumType::Diamond), diamonds - 800);

    TimeBack::GetInstance().Restart();
    // The restart puts the trial back although Bear2 is now owned. When it ends again no offer may
    // open, and Bear2 stays on the map.
    ASSERT_TRUE(g_TryOutInfo);
    PlayToTheOffer();
    EXPECT_EQ(OnMap(), "Bear2");
    EXPECT_FALSE(GsMgr_GetTipUI() || Battle().IsPause());
}

TEST_F(Hero, ASecondTrialStillGivesThePlayersOwnHeroBack)
{
    AcceptTrial("Bear2TryOut");
    // Accepted while Bear2 is still on loan, so the hero being replaced here is itself a lent one.
    // Bear1 must come back, not Bear2.
    OpenAndAccept("Bear4TryOut");
    PlayToTheOffer();
    EXPECT_EQ(OnMap(), "Bear1");
}

} // namespace
} // namespace hg
