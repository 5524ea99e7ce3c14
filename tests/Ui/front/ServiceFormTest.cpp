// The service form, opened from a battle.
#include "Globals.h"
#include "battle/FlowTest.h"

namespace hg {
namespace {

using ServiceForm = FlowTest;

TEST_F(ServiceForm, HoldsTheBattleWhileItIsOpen)
{
    g_ServiceTel = "400000";
    Play(kNormalLevel);
    Tap("ServicePhone");
    Wait(1);
    EXPECT_TRUE(Scene().IsPause());
    Tap("ComplainUI/Button_Close");
    EXPECT_FALSE(Scene().IsPause());
}

} // namespace
} // namespace hg
