// Set-up and the level's opening.
#include "FlowTest.h"
#include "OnlineTime.h"
#include "Ui/front/Progression.h"
#include "battle/LoadingScene.h"
#include "battle/Stat.h"
#include "battle/Tower.h"
#include "battle/TowerStrength.h"

#include <algorithm>

namespace hg {
namespace {

using BattleSetup = FlowTest;
using LevelOpening = FlowTest;

// Two pages and a card. The second page names an unknown message and a picture that does not
// exist, so the story has to log the gap and still go on.
constexpr char kStoryAndCard[] = R"({"IntroObj": "LengDong", "Story": [
    {"Msg": "Lv1Gb1", "Anim": "Bear2", "Pos": "L"}, {"Msg": "Unknown", "Spr": "images/none.png", "Pos": "R"}]})";

// The buff adds 200 to the 300 set here. One of the two owned is taken at the first start. The
// restart pays again without taking the other, and it does not keep the 300, so the sum is a
// different one.
TEST_F(BattleSetup, MoneyBuffIsSpentOnceAndPaysAgainOnARestart)
{
    Own(ESaveNumType::LevelBuff3, 2);
    g_selectLevelBuf = {false, false, true, false};
    Play(kNormalLevel, R"({"Money": 300})");
    EXPECT_EQ(TextOf("Money"), "500");
    EXPECT_TRUE(Find("LevelBuffs"));

    LoadingScene::Restart();
    EXPECT_EQ(Scene().GetMoney(), 4500);
    EXPECT_EQ(Saved().GetData(ESaveNumType::LevelBuff3), 1);
}

TEST_F(BattleSetup, NotesTheHeroAndItsWeapon)
{
    // The save has to change before the level is entered, since the hero and weapon are noted on
    // entry. Raising the skill by 1 brings the new hero to 2.
    Saved().AddHero("Bear3");
    Saved().AddSkillLvl("Bear3", 1);
    Enter(kNormalLevel);
    EXPECT_TRUE(Stat::GetInstance().m_FightInfo == (Stat::FightInfo{"Bear3", 2, "Equip4", 2}));
}

TEST_F(BattleSetup, AMapObjectsNameCanOnlyPickACloud)
{
    Enter(kNormalLevel);
    const auto& map = Scene().GetTmxLayer();
    // Each name is paired with the number of pictures that its cloud must hold. An unknown cloud,
    // another kind of object and an empty name must give none.
    const std::pair<const char*, std::size_t> pictures[] = {{"Cloud_11", 1}, {"Cloud_21", 1}, {"Cloud_31", 1},
                                                            {"Cloud_41", 1}, {"Cloud_12", 3}, {"Cloud_21_2", 1},
                                                            {"Cloud_99", 0}, {"Tower", 0},    {"", 0}};
    Vec2 point{3, 3};
    for (const auto& [name, count] : pictures) {
        GameScene_OnCreate(name, point);
        const auto nodes = map->Children();
        // The cloud is recognised by its exact position, which is why the point moves one step on
        // for each name. A missing node and one without children both count as 0.
        const auto cloud = std::ranges::find(nodes, point, &Node::Position);
        EXPECT_EQ(cloud != nodes.end() ? (*cloud)->ChildCount() : 0, count) << name;
        point.x += 1;
    }
}

TEST_F(BattleSetup, AnUnknownHomeIsBittenInSilence)
{
    Play(kNormalLevel);
    // The known home must have a sound first, or the empty one below would not prove that the
    // unknown home cleared it.
    EXPECT_NE(g_CurHomeConfig.BitedSnd, "");
    // The mouse has so much health that it reaches the home, where the bite must cost life even
    // without a sound.
    Play(kNormalLevel, R"({"Home": {"Name": "Hut"}, "Monsters": [[{"Type": "Mouse", "HP": 1e6}]]})");
    EXPECT_TRUE(Logged("\"Hut\" is unknown"));
    EXPECT_EQ(g_CurHomeConfig.BitedSnd, "");
    EXPECT_TRUE(WaitUntil([] { return Scene().GetLife() < 5; }));
}

TEST_F(BattleSetup, RandomTowersCoverTheFootprintAndSkipBadEntries)
{
    Enter(kNormalLevel, R"({"Legend": {
        "A": {"Type": "Boulder", "RandomTower": "Bomb,1,3#MoneyBox,2#YuSan,1,many"},
        "x": {"Type": "Stone", "RandomTower": "Bomb,1,0"}}})");
    // The size is checked before the loop because operator[] would add an entry for a missing
    // tile. The four entries are the 2 by 2 tiles of the boulder; the stone, whose one rate is 0,
    // adds none.
    EXPECT_EQ(g_RandomTowerRates.size(), 4u);
    for (const Vec2 tile : {Point(6, 0), Point(7, 0), Point(6, 1), Point(7, 1)}) {
        const auto& rates = g_RandomTowerRates[RandomTowerKey(tile)];
        // Only "Bomb,1,3" is well formed. "MoneyBox,2" lacks its third field and the one of
        // "YuSan" is no number, so the total is 3 with one tower in the list.
        EXPECT_EQ(rates.Total, 3);
        EXPECT_EQ(rates.Towers.size(), 1u);
    }
    EXPECT_TRUE(Logged("YuSan,1,many"));
}

TEST_F(BattleSetup, CountsFoodInObstaclesChainsListsAndWaves)
{
    Enter(kNormalLevel, R"({"Legend": {
        "m": {"Type": "Bubble_Meat"},
        "A": {"Type": "Boulder", "BuildCreate": "Bubble_Pear#Stone#Bubble_Meat"},
        "x": {"Type": "Stone", "Tower": "Meat,1,1#Pear,1,1", "Tower1": "HuoChai,1,1", "Tower2": "Honey,1,1"}},
        "Monsters": [[{"Type": "Ant", "FlyFruit": "Pear,0,600#Meat,1,500"}, {"Type": "Ant", "FlyFruit": "Pear,0,600"}]]})");
    // The terms follow the order in the test's name. The chain counts its two bubbles but not the
    // stone between them, the lists add one, and the two ants add one each although they name
    // three entries together.
    EXPECT_EQ(GameScene_GetFruitCount(), 1 + 2 + 1 + 2);
}

TEST_F(BattleSetup, HoneyIsCertainOnceForItsKey)
{
    Enter(kNormalLevel);
    // The first call for a key yields honey even at a rate of 0, and the broken entry before it is
    // skipped. The second call with the same key goes by the rates: 0 gives nothing, and in the
    // third call only "M_Honey" can be drawn.
    GameScene_DropHoneyMonster("Broken#S_Honey,0", "first");
    EXPECT_EQ(Scene().AskHoneyMonsterType(), "S_Honey");
    GameScene_DropHoneyMonster("S_Honey,0", "first");
    EXPECT_EQ(Scene().AskHoneyMonsterType(), "");
    GameScene_DropHoneyMonster("S_Honey,0#M_Honey,1", "first");
    EXPECT_EQ(Scene().AskHoneyMonsterType(), "M_Honey");
}

TEST_F(BattleSetup, NewTowersGetTheRecommendedStrengthAndOldOnesAreCapped)
{
    Saved().SetTowerStrengLvl("HuoChai", 9);
    const auto level = ConfigNode::Parse(R"({"Towers": ["HuoChai", "MoneyBox"], "HideTowers": ["YuSan"]})", "level");
    // The cap holds for the battle alone: "HuoChai" fights at 5 while the save keeps its 9.
    // "YuSan" is new, so its 3 goes into both the list and the save, though the level hides it.
    // "MoneyBox" gets no entry.
    EXPECT_TRUE(FillTowerStrengthList(level, 7));
    EXPECT_EQ(g_TowerStrengLvlList, (std::map<std::string, int>{{"HuoChai", 5}, {"YuSan", 3}}));
    EXPECT_EQ(Saved().GetTowerStrengLvl("HuoChai"), 9);
    EXPECT_EQ(Saved().GetTowerStrengLvl("YuSan"), 3);
}

TEST_F(BattleSetup, OnlineTimeIsCreditedByTheMinute)
{
    const auto before = Saved().GetOnlineTime();
    // After 60.5 seconds nothing is credited yet. After 61.5 exactly one minute is, and the second
    // left over stays in g_OnlineTime towards the next.
    Wait(60.5);
    EXPECT_EQ(Saved().GetOnlineTime(), before);
    Wait(1);
    EXPECT_EQ(Saved().GetOnlineTime(), before + 60);
    EXPECT_EQ(g_OnlineTime, 1);
}

TEST_F(LevelOpening, GoesFromStoryToCardToPlay)
{
    Enter(kNormalLevel, kStoryAndCard);
    Tap(At(1, 8));
    EXPECT_FALSE(SceneChild(ESceneTag::InterfaceUi)) << "the map takes no orders before the start signal";
    Wait(2);
    // One tap turns each of the two pages. The missing picture is logged when the second page
    // opens, and the second tap ends the story and brings the card.
    Tap("Panel_Touch");
    EXPECT_TRUE(Logged("Spr Path images/none.png"));
    Tap("Panel_Touch");
    Wait(0.6);
    EXPECT_FALSE(SceneChild(ESceneTag::StoryUi));
    EXPECT_TRUE(Shows("减速"));
    EXPECT_FALSE(IsShown("Button_Know")) << "a first reading cannot be skipped";
    Wait(1);
    Tap("Button_Know");
    WaitForPlay();
    EXPECT_FALSE(SceneChild(ESceneTag::Mask));
    EXPECT_TRUE(Shows("0/2"));
    EXPECT_NE(Sounds().music.value_or("").find("fight"), std::string::npos);

    // The flag has to be set before the level is entered. With it the story is left out and the
    // opening begins at the card.
    g_Restart = true;
    Enter(kNormalLevel, kStoryAndCard);
    Wait(2);
    EXPECT_FALSE(SceneChild(ESceneTag::StoryUi));
    EXPECT_TRUE(IsShown("Button_Know"));
}

// The hard mode ignores the story and the card although the level has both. An introduction that
// names nothing known is logged and passed over, so neither case may wait for a tap.
TEST_F(LevelOpening, HardModeAndUnknownIntroductionsGoStraightToPlay)
{
    Play(kNormalLevel, kStoryAndCard, EDupType::Hard);
    EXPECT_TRUE(IsShown("Panel_Task"));
    Play(kNormalLevel, R"({"IntroObj": "Nothing"})");
    EXPECT_TRUE(Logged("introduces \"Nothing\""));
    EXPECT_FALSE(IsShown("Panel_Task"));
}

} // namespace
} // namespace hg
