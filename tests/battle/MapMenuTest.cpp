/*
 * Plays the menus that open on a map tile, where towers are built, raised, sold and moved. A test
 * enters a level, opens a tile's ring or swipes on it, and then compares the money, the tile and
 * the menu with what that step should leave. An unchanged level starts with 5000, and prices are
 * read from the game's table, so the expected sums follow that table. The layout of the cells is
 * tested apart, without a battle.
 */
#include "battle/Arena.h"

#include "GameSceneMgr.h"
#include "Ui/front/Progression.h"
#include "battle/menus/BuildMenu.h"
#include "engine/Controls.h"
#include "engine/Director.h"

#include <algorithm>

namespace hg {
namespace {

using MapMenus = Arena;

constexpr TilePos kSite{3, 6};
constexpr TilePos kBesideHero{3, 3};

int Price(int level, const char* type = "HuoChai")
{
    return Tower_GetMoney(type, level);
}

bool IsGrey(const std::string& button)
{
    // The button is looked up in the open menu, so a tile's menu has to be showing.
    return As<Button>(Screen::Get("MapMenu/" + button))->IsDimmed();
}

TEST(BuildMenuLayout, GivesWayAtTheEdges)
{
    struct Case {
        int cells;
        Vec2 tile, first, last;
    };
    // Places are offsets from the tile, 90 apart, with y pointing up. A row that would cross a
    // side shifts inwards: at x 35 three cells run from 0 to 180 instead of -90 to 90. Seven cells
    // take two rows, and 595 + 180 = 775 would pass the height of 770, so they go below the tile.
    // The first cell is in the upper row either way: 180 then 90 above, -90 then -180 below.
    for (const Case& c : {Case{1, {315, 315}, {0, 90}, {0, 90}},
                          {3, {315, 315}, {-90, 90}, {90, 90}},
                          {3, {35, 315}, {0, 90}, {180, 90}},
                          {3, {525, 735}, {-180, -90}, {0, -90}},
                          {7, {315, 315}, {-180, 180}, {-90, 90}},
                          {7, {315, 595}, {-180, -90}, {-90, -180}}}) {
        const auto places = AlignTowerMenuInScene(c.cells, c.tile, {560, 770});
        EXPECT_EQ(places.front(), c.first) << c.cells << " cells at " << c.tile.x << ", " << c.tile.y;
        EXPECT_EQ(places.back(), c.last) << c.cells << " cells at " << c.tile.x << ", " << c.tile.y;
    }
}

TEST_F(MapMenus, ATowerIsBuiltRaisedByRingAndSwipeAndSold)
{
    Enter();
    EXPECT_FALSE(Save().GetDelTiliFlag());
    Build("HuoChai", kSite);
    EXPECT_EQ(Money(), 5000 - Price(1));
    // Entering the level leaves this flag off; the first tower built turns it on.
    EXPECT_TRUE(Save().GetDelTiliFlag());

    UseRing(kSite, "Button_Upgrade");
    SwipeUp(kSite);
    // The ring and the first swipe have reached level 3, the highest. This extra swipe must
    // neither raise the tower nor cost anything, so only three prices are paid.
    SwipeUp(kSite);
    const int paid = Price(1) + Price(2) + Price(3);
    EXPECT_EQ(TowerAt(kSite)->GetLevel(), 3);
    EXPECT_EQ(Money(), 5000 - paid);

    TapTile(kSite);
    EXPECT_TRUE(IsShown("Button_MaxLevel"));
    Tap("Button_Sell");
    // Four fifths come back. Multiplying before the integer division drops only the final
    // fraction: 206 paid gives 1648 / 10 = 164.
    EXPECT_EQ(Money(), 5000 - paid + paid * 8 / 10);
    EXPECT_EQ(Stat::GetInstance().m_GetMoney, 0) << "a refund is not earned";
    EXPECT_EQ(Battle().GetPhyProp(kSite), EPhy::Empty);
    EXPECT_TRUE(std::ranges::none_of(Sounds().effects, [](auto& file) { return file.find("anniu") != file.npos; }));
}

TEST_F(MapMenus, AGreyCellLightsUpWithTheMoneyButALockedOneNever)
{
    Enter(R"("Money": 10, "HideTowers": ["ZuQiu"])");
    Build("HuoChai", kSite);
    EXPECT_FALSE(TowerAt(kSite));

    TapTile(kSite);
    EXPECT_FALSE(IsShown("MapMenu/Bear1")) << "the hero already stands";
    EXPECT_TRUE(IsGrey("HuoChai"));
    // The money arrives while the menu is open, so the cell has to light up without the menu being
    // opened again. The locked one stays grey, and pressing it closes the menu and builds nothing.
    Battle().AddMoney(1000, false, {});
    EXPECT_FALSE(IsGrey("HuoChai"));
    EXPECT_TRUE(IsGrey("ZuQiu"));
    Tap("MapMenu/ZuQiu");
    EXPECT_FALSE(TowerAt(kSite));
    EXPECT_FALSE(GameInterface::IsMenuOpen());
}

TEST_F(MapMenus, ADoubleTapActsOnce)
{
    Enter();
    Build("HuoChai", kSite);
    // Selling comes last because it takes the tower away.
    for (const char* button : {"Button_Upgrade", "Button_Sell"}) {
        TapTile(kSite);
        // Kept before the first tap, as the button may be gone by the second, which then lands on
        // whatever lies at that point.
        const Vec2 point = Screen::CenterOf(*Screen::Get(button));
        Tap(point);
        const double money = Money();
        Tap(point);
        EXPECT_EQ(Money(), money) << button;
        // The second tap may have opened another menu on the map; it is closed so that the next
        // pass starts from none.
        GameInterface::RemoveMenuTips();
    }
}

TEST_F(MapMenus, NothingIsBuiltOnceThereIsAResult)
{
    Enter();
    TapTile(kSite);
    // The result comes while the menu is already open, so the press on the cell itself has to be
    // refused.
    Battle().SetResult(EResult::Win);
    Tap("MapMenu/HuoChai");
    EXPECT_FALSE(TowerAt(kSite));
    EXPECT_FALSE(Save().GetDelTiliFlag());
}

TEST_F(MapMenus, NoButtonOfARingActsOnceThereIsAResult)
{
    constexpr TilePos kHome{6, 9};
    for (const auto& [tile, button] : {std::pair{kSite, "Button_Upgrade"},
                                       {kSite, "Button_Sell"},
                                       {kHero, "Button_Move"},
                                       {kHero, "Button_Upgrade"},
                                       {kHome, "Button_Upgrade"}}) {
        // Each button gets a battle of its own, since the result set below is final for this one.
        Enter();
        Build("HuoChai", kSite);
        TapTile(tile);
        const double money = Money();
        Battle().SetResult(EResult::Win);
        // No tick in between: it would report the result, which closes the ring and any dialog.
        const Vec2 point = Screen::CenterOf(*Screen::Get(std::string("MapMenu/") + button));
        Director::Get().GetInput().TouchDown(point);
        Director::Get().GetInput().TouchUp(point);
        EXPECT_FALSE(GameInterface::IsMenuOpen()) << button;
        EXPECT_EQ(Money(), money) << button;
        EXPECT_FALSE(g_MovingTower || GsMgr_GetTipUI()) << button;
    }
}

TEST_F(MapMenus, TheRandomCrateCostsItsOwnPriceAndDrawsFromTheTilesPoolFirst)
{
    // A pool with a single tower makes the draw certain. The level's pool gives ZuQiu, while the
    // stone's own entry gives YuSan on the tile it covered.
    Enter(R"("Towers": ["Random"], "RandomTowers": {"ZuQiu": 1},
             "Put": [[1, 6, {"Type": "Stone", "RandomTower": "YuSan,1,3"}]])");
    Build("Random", kSite);
    EXPECT_EQ(TowerAt(kSite)->GetTowerType(), "ZuQiu");
    EXPECT_EQ(Money(), 5000 - Price(1, "Random"));
    Destroy({1, 6});
    Build("Random", {1, 6});
    EXPECT_EQ(TowerAt({1, 6})->GetTowerType(), "YuSan");

    // The weights add up to 1, 2 and 4, and draws count from 1. Draw 1 falls to the first entry, 2
    // to the second, and both 3 and 4 to the third.
    const std::array weights{1, 1, 2};
    for (const auto& [draw, index] : {std::pair{1, 0u}, {2, 1u}, {3, 2u}, {4, 2u}})
        EXPECT_EQ(IndexAtDraw(weights, draw), index);
}

TEST_F(MapMenus, TheHeroMovesByButtonAndByDragAndTakesItsAuraAlong)
{
    Enter();
    Build("HuoChai", kBesideHero);
    // A reference, so the checks below also prove that a move keeps the same tower object and does
    // not build a new one.
    const Tower& hero = *TowerAt(kHero);
    const double money = Money();
    EXPECT_TRUE(TowerAt(kBesideHero)->HasBuff(EBuffType::Power));

    UseRing(kHero, "Button_Move");
    TapTile({0, 8});
    EXPECT_EQ(TowerAt({0, 8}), &hero);
    EXPECT_EQ(Battle().GetPhyProp(kHero), EPhy::Empty);
    EXPECT_EQ(Money(), money - hero.GetConfig().GetInt("MoveCost"));
    EXPECT_FALSE(TowerAt(kBesideHero)->HasBuff(EBuffType::Power));

    // Back beside the tower at (3, 3), so the aura that it lost has to return.
    Drag(OnScreen({0, 8}), OnScreen({3, 4}), 1);
    Wait(0.3);
    EXPECT_EQ(TowerAt({3, 4}), &hero);
    EXPECT_EQ(hero.GetModel()->Position(), hero.GetPosition());
    EXPECT_TRUE(TowerAt(kBesideHero)->HasBuff(EBuffType::Power));

    // Without the money for a move, a drag leaves the hero on its tile.
    Battle().SetMoney(0);
    Drag(OnScreen({3, 4}), OnScreen({0, 8}), 1);
    EXPECT_EQ(TowerAt({3, 4}), &hero);
}

TEST_F(MapMenus, TheHerosRingAndASwipeLeadToItsUpgrade)
{
    Enter();
    UseRing(kHero, "Button_Upgrade");
    EXPECT_TRUE(GsMgr_GetTipUI() && Battle().IsPause());

    // Enough levels to bring the hero to its highest, where a swipe opens no upgrade and the ring
    // says so.
    Save().AddSkillLvl("Bear1", 9);
    Enter();
    SwipeUp(kHero);
    EXPECT_FALSE(GsMgr_GetTipUI());
    TapTile(kHero);
    EXPECT_TRUE(IsShown("Button_MaxLevel"));
}

TEST_F(MapMenus, LevelBuffsAndCappedStrengthReachTowersButNotTheHero)
{
    g_selectLevelBuf = {true, true, false, true};
    g_TowerStrengLvlList = {{"LengDong", 2}};
    Save().SetTowerStrengLvl("HuoChai", 9);
    Enter("", 4);
    Build("HuoChai", kSite);
    // HuoChai has 9 saved but shows the capped 4; the 2 of LengDong is shown as it is.
    EXPECT_TRUE(Shows("4"));
    Build("LengDong", {1, 8});
    EXPECT_TRUE(Shows("2"));
    EXPECT_DOUBLE_EQ(TowerAt(kSite)->SumOfBuffs(EBuffType::Power), 0.2);
    EXPECT_DOUBLE_EQ(TowerAt(kSite)->SumOfBuffs(EBuffType::AttackRange), 35);
    EXPECT_TRUE(TowerAt(kHero)->GetBuffs().empty());
    // These level buffs make moving free, where a level without them charges the hero's MoveCost.
    EXPECT_EQ(Tower_GetMoveCost(*TowerAt(kHero)), 0);
}

TEST_F(MapMenus, EffectSlotsLeaveTheBossPlanesTagAlone)
{
    Enter();
    Wait(2);
    std::vector<int> slots;
    // Effects are added until no slot is free and the result is empty, which ends the loop.
    while (const auto slot = GameInterface::AddSceneEffect("AimTip", {}))
        slots.push_back(*slot);
    EXPECT_EQ(slots.size(), 100u);
    EXPECT_FALSE(Battle().GetTmxLayer()->Child(EPhy::Boss));
    GameInterface::RemoveSceneEffect(40);
    // With all 100 slots taken, the one just freed is the only number that can be given out.
    EXPECT_EQ(GameInterface::GetEffectId(Battle()), 40);
}

} // namespace
} // namespace hg
