// The figures keep the promises of docs/cast.md, on which the game's code relies by name.
#include "engine/Armature.h"
#include "engine/Skeleton.h"
#include "support/GameTest.h"

#include <fmt/format.h>

#include <algorithm>

namespace hg {
namespace {

using Names = std::initializer_list<std::string_view>;

// The name serves as both folder and file: "grub" gives anim/grub/grub.anim.json, and "hit_ice" in
// anim/Effect gives anim/Effect/hit_ice/hit_ice.anim.json.
std::string FileOf(std::string_view name, std::string_view folder = "anim")
{
    return fmt::format("{0}/{1}/{1}.anim.json", folder, name);
}

// Checks that each named movement exists and loops or ends as asked. Movements that are not named
// go unchecked. A failed ASSERT leaves only this function, so the rest of that file is skipped
// while the test goes on with its next figure.
void ExpectMovements(const std::string& file, Names loops, Names playedOnce)
{
    const Skeleton* skeleton = Skeleton::Find(file);
    ASSERT_TRUE(skeleton) << file;
    for (const auto& [names, looping] : {std::pair{loops, true}, {playedOnce, false}})
        for (const std::string_view name : names) {
            const auto movement = std::ranges::find(skeleton->movements, name, &Movement::name);
            // Has to be an ASSERT, because the next line reads through the iterator. A wrong loop
            // is only an EXPECT, so the remaining names are still checked.
            ASSERT_NE(movement, skeleton->movements.end()) << file << ' ' << name;
            EXPECT_EQ(movement->loops, looping) << file << ' ' << name;
        }
}

using Cast = GameTest;

// A bear and the equip of the same number are held to the same lists, so a movement missing from
// either one fails. The bones and the mount are asked of the bear alone.
TEST_F(Cast, HeroesAndTheirWeaponsShareTheirMovements)
{
    StartBlank();
    for (int number = 1; number <= 5; ++number) {
        for (const std::string_view kind : {"bear", "equip"})
            ExpectMovements(FileOf(fmt::format("{}{}", kind, number)), {"I", "stop", "win", "cry"}, {"A", "UseSkill"});
        // Bones are looked up on a built armature, not in the skeleton's list of movements.
        const auto hero = Armature::Create(FileOf(fmt::format("bear{}", number)));
        for (const std::string_view bone : {"hz", "hz1", "hz2", "hz3", "hz4", "hz5"})
            EXPECT_TRUE(hero->HasBone(bone)) << number << ' ' << bone;
        EXPECT_TRUE(hero->Mounted("feidie")) << number;
    }
}

// Twelve types at three levels make 36 files, named like "zuqiu1" to "zuqiu3". The idle "I" has to
// loop and the shot "A" has to end.
TEST_F(Cast, TowersIdleAndShootAtEveryLevel)
{
    StartBlank();
    for (const std::string_view type : {"huochai", "pingguozhadan", "lengdong", "lengguangyanhuo", "zuqiu", "yusan",
                                        "huoguo", "huixuanbiao", "yanhua", "muchui", "pensheqi", "moneybox"})
        for (int level = 1; level <= 3; ++level)
            ExpectMovements(FileOf(fmt::format("{}{}", type, level)), {"I"}, {"A"});
    // These two have a single file each, without a level in its name.
    for (const std::string_view type : {"random", "bomb"})
        ExpectMovements(FileOf(type), {"I"}, {"A"});
}

// Walking has to loop, as "M" is the one movement asked of all of them. The empty second list
// means that nothing is required to end.
TEST_F(Cast, MonstersWalkAndQuillardHasHisMoods)
{
    StartBlank();
    for (const std::string_view type :
         {"grub", "ant", "mouse", "beetle", "snail", "moth", "boar", "toad", "shroom", "bat", "tinsoldier",
          "windupduck", "spider", "yeti", "tank", "s_honey", "m_honey"})
        ExpectMovements(FileOf(type), {"M"}, {});
    // Each of the three forms needs both extra movements, and these loop too.
    for (const std::string_view form : {"quillard", "bossquillard", "flyquillard"})
        ExpectMovements(FileOf(form), {"M", "2bq", "3bq"}, {});
    // Has no "M", so it is checked by a list of its own.
    ExpectMovements(FileOf("born"), {"I", "A", "A2", "R", "L"}, {});
}

// A hit that looped would stay on the map for good, and a mark that ended would hide a buff that still acts.
TEST_F(Cast, HitsEndAndMarksLast)
{
    StartBlank();
    // An effect's movement bears the name of its file, so one string gives both the path and the
    // movement. A renamed file therefore needs its movement renamed too.
    for (const std::string_view name :
         {"hit_star", "hit_fire", "hit_ice", "hit_light", "hit_water", "hit_firework", "hit_mallet", "splash_apple",
          "splash_bomb", "area_frost", "area_fire", "monster_disappear", "skill_charge", "tx_skill_light", "gorbek",
          "Bear1_skill", "tx_gbdz1"})
        ExpectMovements(FileOf(name, "anim/Effect"), {}, {name});
    // The same call with the lists swapped: these have to loop.
    for (const std::string_view name :
         {"buff_slow", "buff_stun", "buff_burn", "buff_heal", "flame_jet", "tx_vobbaskill"})
        ExpectMovements(FileOf(name, "anim/Effect"), {name}, {});
}

// The battle waits for the end of some of these, and nobody removes the rest.
TEST_F(Cast, TheMapsEventsEndAndItsTipsLast)
{
    StartBlank();
    // Names keep their case, which differs from one to the next, since both the path and the
    // movement are matched as written.
    for (const std::string_view name : {"GO", "build", "Change", "monstorBorn", "lvup", "Demolition", "Project_die",
                                        "forbidTip", "PathTipBg", "tx_bubble_disappear", "tx_Wing_disappear",
                                        "Skill_shield_disappear", "tx_starbreak", "tx_skill_after", "tx_fuhuo"})
        ExpectMovements(FileOf(name, "anim/Effect"), {}, {name});
    // Some come in pairs with the list above: "tx_bubble" loops here, while "tx_bubble_disappear"
    // has to end.
    for (const std::string_view name : {"select", "selectTip", "buildTip", "lvupTip", "AimTip", "PathTip", "HitMe",
                                        "Ptgj", "tutorial_jqgj", "tx_bubble", "tx_Wing", "Skill_shield"})
        ExpectMovements(FileOf(name, "anim/Effect"), {name}, {});
    // One file with four looping movements, none of them named after the file, and it lies
    // directly in anim.
    ExpectMovements(FileOf("home"), {"home_1", "home_2", "home_3", "home_4"}, {});
}

} // namespace
} // namespace hg
