/*
 * Sends taps and drags to the map and checks what they do to towers, menus, the focus and the hint
 * nodes on the map layer. The fixture starts a normal level whose first wave is put off, so that
 * no monsters interfere while a gesture is judged. Tests that make several gestures wait between
 * some of them, and how long a touch is held decides what a drag means.
 */
#include "FlowTest.h"
#include "battle/GameInterface.h"
#include "engine/Director.h"

namespace hg {
namespace {

class MapTouch : public FlowTest {
protected:
    void SetUp() override
    {
        FlowTest::SetUp();
        Play(kNormalLevel, R"({"FirstWave": 60})");
        Wait(1);
    }

    static bool MapShows(EGameLayerTag tag) { return Scene().GetTmxLayer()->Child(tag) != nullptr; }
};

TEST_F(MapTouch, TenPointsStillMakeATapAndAnOpenMenuSwallowsTheNext)
{
    Drag(At(1, 8), At(1, 8) + Vec2{11, 0});
    EXPECT_FALSE(GameInterface::IsMenuOpen());
    // The limit holds for each axis: 10 across and 10 up is still a tap, though the finger has
    // moved about 14 points, while 11 along one axis is not.
    Drag(At(1, 8), At(1, 8) + Vec2{10, -10});
    EXPECT_TRUE(GameInterface::IsMenuOpen());
    Tap(At(7, 0));
    EXPECT_FALSE(GameInterface::IsMenuOpen());
    EXPECT_FALSE(Scene().GetSelectTargetId());
}

TEST_F(MapTouch, AnyTileOfAnObstacleTogglesTheFocusAndThePathIsForbidden)
{
    Tap(At(7, 0));
    EXPECT_TRUE(Scene().GetSelectTargetId());
    Tap(At(0, 0));
    EXPECT_TRUE(SceneChild(ESceneTag::SelTip)) << "scenery leaves the focus alone";
    // This is another tile of the obstacle focused through (7, 0), so the tap clears the focus
    // instead of setting a new one.
    Tap(At(6, 1));
    EXPECT_FALSE(Scene().GetSelectTargetId());
    EXPECT_FALSE(SceneChild(ESceneTag::SelTip));
    Wait(3);
    Tap(At(4, 4));
    EXPECT_TRUE(MapShows(EGameLayerTag::forbidTip));
}

TEST_F(MapTouch, SlidingUpUpgradesAndTheMoneyRolls)
{
    Build(1, 8);
    Drag(At(1, 8), At(1, 7), 0.2);
    EXPECT_EQ(TowerAt(1, 8)->GetLevel(), 2);
    EXPECT_LT(Scene().GetMoney(), 3000);
    EXPECT_EQ(TextOf("Money"), std::to_string(static_cast<int>(Scene().GetMoney())));
}

TEST_F(MapTouch, OnlyALongPressMovesTheHeroUpwards)
{
    Drag(At(2, 3), At(4, 3), 0.2);
    ASSERT_TRUE(TowerAt(4, 3));
    Wait(1);
    Drag(At(4, 3), At(4, 1), 1);
    ASSERT_TRUE(TowerAt(4, 1));
    EXPECT_FALSE(MapShows(EGameLayerTag::MoveArrow));
    Wait(1);
    // The same upward drag without the long press leaves the hero where it is, since a quick slide
    // up means an upgrade.
    Drag(At(4, 1), At(4, 0), 0.2);
    EXPECT_TRUE(TowerAt(4, 1));
}

TEST_F(MapTouch, AHeroThatIsNettedInMidDragStays)
{
    auto& input = Director::Get().GetInput();
    input.TouchDown(At(2, 3));
    Wait(0.7);
    EXPECT_TRUE(MapShows(EGameLayerTag::MoveArrow));
    // Disabling the tower stands in for the net. The drag under way must then end without a move
    // and take its arrow along.
    TowerAt(2, 3)->SetEnable(false);
    input.TouchMove(At(4, 3));
    input.TouchUp(At(4, 3));
    EXPECT_TRUE(TowerAt(2, 3));
    EXPECT_FALSE(MapShows(EGameLayerTag::MoveArrow));
}

TEST_F(MapTouch, TheGridAndTheAuraFollowTheFreeGround)
{
    EXPECT_TRUE(g_SpaceBgEffect.empty()) << "a level beyond the campaign shows its grid only under the build menu";
    Tap(At(1, 8));
    const auto free = g_SpaceBgEffect.size();
    Wait(0.3);
    Tap("MapMenu/HuoChai");
    Wait(0.3);
    // The grid is shown only under the build menu, so another free tile has to be tapped before
    // the count can be one lower.
    Tap(At(2, 8));
    EXPECT_EQ(g_SpaceBgEffect.size() + 1, free);

    const auto range = GameScene_GetAnimTowerRangPos(*TowerAt(2, 3));
    EXPECT_FALSE(range.tiles.empty());
    for (const TilePos tile : range.tiles)
        EXPECT_NE(Scene().GetPhyProp(tile), EPhy::Way);
}

} // namespace
} // namespace hg
