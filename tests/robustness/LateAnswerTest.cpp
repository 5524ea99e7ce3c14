// The host may confirm a payment at any time, which closes whatever pop-up is open then.
#include "Globals.h"
#include "Ui/front/ChooseLevelUI.h"
#include "battle/FlowTest.h"
#include "battle/SecondChance.h"
#include "shop/Pay.h"
#include "shop/PayCodeConfig.h"

namespace hg {
namespace {

// Each test starts in a running battle, whose level is read from a file and played as level 5, and
// then lets a payment come in at an awkward moment. What was on the screen must still lead onwards
// afterwards.
class LatePayment : public FlowTest {
protected:
    void SetUp() override
    {
        options.phone = true;
        options.control = "Mif";
        StartWithoutLessons();
        g_Progress.SelectLevel(5);
        const Level level = Level::Read(ConfigNode::Load("Level/Level911.json"));
        GsMgr::StartLevel(1, 5, EDupType::Normal, level);
        WaitForPlay();
    }

    // The answer is sent as the host would send it, without any purchase asked for in most tests.
    // The wait leaves time for pop-ups to close or open in response.
    void Arrives()
    {
        Do("host pay " + GetGoodsPayCode(kTiliGoods).value() + "^1");
        Wait(2);
    }
};

TEST_F(LatePayment, LeavesALostBattleItsOffersAndItsResult)
{
    Scene().SetLife(0, 5);
    WaitForPopup();
    Arrives();
    ASSERT_TRUE(GsMgr_IsExistUI(kSecondChancePopup));
    Tap(Vec2{320, 20});
    Tap("Button_Close");
    ASSERT_TRUE(WaitUntil([] { return GsMgr_IsExistUI("GiftUI"); }));
    // The first payment came over the second chance, this one comes over the gift. Closing the
    // gift has to lead to the result screen, or the player would be stuck in a lost battle.
    Arrives();
    EXPECT_TRUE(IsShown("resultUI/restar"));
}

TEST_F(LatePayment, LeavesTheWinScreenItsButtons)
{
    Scene().SetResult(EResult::Win);
    WaitForPopup();
    Arrives();
    EXPECT_TRUE(IsShown("resultUI/next"));
}

TEST_F(LatePayment, ForAHeroLeavesTheIntroItsCard)
{
    Saved().OnLevelWin(EDupType::Normal, 1, 2, 1, 100); // so that no story comes first
    Do("level 2 1");
    ASSERT_TRUE(WaitUntil([] { return IsShown("Button_Know"); }));
    // No purchase is open here, yet the hero is granted and put in use while the intro card stays
    // up.
    Do("host pay " + GetGoodsPayCode(kHeroGoods).value() + "^1");
    Wait(5);
    EXPECT_EQ(Saved().GetUseTower(), "Bear3");
    ASSERT_TRUE(IsShown("Button_Know"));
    Tap("Button_Know");
    // The battle waits for this button, so a lost card would mean that it does not begin.
    EXPECT_TRUE(WaitUntil([] { return g_GameStarted; }));
}

TEST_F(LatePayment, IsGrantedButReopensNothingInAnotherScene)
{
    bool reopened = false;
    // The callback belongs to the battle's scene, which the next line replaces. The goods must
    // still be granted, but running the callback would open something over the wrong scene.
    BuyGoods(kTiliGoods, PayReturnTable([&] { reopened = true; }));
    GsMgr_RunScene(ChooseLevelUI::Create());
    const auto stamina = Saved().GetTili();
    Arrives();
    EXPECT_EQ(Saved().GetTili(), stamina + 5);
    EXPECT_FALSE(reopened);
}

} // namespace
} // namespace hg
