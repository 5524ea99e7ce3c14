/*
 * Checks what the player is shown as waves follow one another: the banner with the number, the
 * warning before the last wave, and the sums of money won. Monsters are killed at once to bring on
 * the next wave.
 */
#include "battle/Arena.h"

#include <algorithm>

namespace hg {
namespace {

using Waves = Arena;

constexpr char kTwoWaves[] = R"("FirstWave": 1, "Monsters": [[{"Type": "Grub"}], [{"Type": "Grub"}]])";

TEST_F(Waves, TheLastGetsAWarningInPlaceOfItsNumber)
{
    Enter(kTwoWaves);
    KillNextMonster();
    Wait(0.5);
    EXPECT_FALSE(Shows("第2波开始"));
    EXPECT_NE(Do("tree").Dump().find("Warning_Lastwave"), std::string::npos);
    EXPECT_EQ(Battle().GetBorn()->GetModel()->GetArmatureName(), "R");
}

TEST_F(Waves, OnAFortLevelTheyAreCountedOnThroughEveryLoop)
{
    // The level lists two waves but loops, so the third and fourth banners show that the number
    // does not start again.
    Enter(kTwoWaves + std::string(R"(, "Type": 3, "Put": [[3, 6, "Fort"]])"));
    for (const char* banner : {"第2波开始", "第3波开始", "第4波开始"}) {
        KillNextMonster();
        Wait(0.5);
        EXPECT_TRUE(Shows(banner)) << banner;
    }
}

TEST_F(Waves, BountiesWonCloseTogetherShowAsOneSum)
{
    Enter();
    // The first three lie within 20 of each other and merge into 3 * 29 = 87. The fourth is 200
    // away and keeps its own 29.
    for (const Vec2 where : {Vec2{300, 400}, {320, 410}, {310, 390}, {500, 400}})
        Battle().AddMoney(29, false, where);
    Wait(0.5);
    EXPECT_EQ(std::ranges::count(Texts(), "87"), 1);
    EXPECT_EQ(std::ranges::count(Texts(), "29"), 1);

    Wait(0.4);
    Battle().AddMoney(31, false, {300, 400});
    Wait(0.5);
    EXPECT_EQ(std::ranges::count(Texts(), "31"), 1) << "a coin that is fading takes no more";
}

} // namespace
} // namespace hg
