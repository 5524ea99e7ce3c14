#include "battle/Arena.h"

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
    Enter(kTwoWaves + std::string(R"(, "Type": 3, "Put": [[3, 6, "Fort"]])"));
    for (const char* banner : {"第2波开始", "第3波开始", "第4波开始"}) {
        KillNextMonster();
        Wait(0.5);
        EXPECT_TRUE(Shows(banner)) << banner;
    }
}

} // namespace
} // namespace hg
