/*
 * Puts monsters and towers into short simulated battles and measures what buffs do to them, from
 * the distance walked and the life lost to a weapon's values. Each test starts with StartEmpty,
 * adds its figures, gives them buffs and then usually calls Run, because a buff acts and ends only
 * as battle time passes. The tables hold the expected result of each case, and every case that
 * lets its buffs end also checks that things are back to normal.
 */
#include "Battle.h"

namespace hg {
namespace {

using Buffs = Battle;
using enum EBuffType;

TEST_F(Buffs, ActOnAMonsterUntilTheyEnd)
{
    // A monster at half its life walks at 50 for 4 s and takes a blow of 100 after 1 s and after 3 s. Buffs last 2 s.
    struct Case {
        const char* name;
        std::vector<Buff> buffs;
        double walked, lost;
    };
    // Unhindered, it walks 4 * 50 = 200, and the buffs cover only the first 2 s. Slowed by half it
    // walks 2 * 25 + 2 * 50 = 150. The two slows add up to -1.4 yet it still covers 20 in that
    // time, a fifth of its speed. The burn strikes every 0.5 s, so 4 * (10 + 5) = 60 comes on top
    // of the blows. Armour and shield meet only the first blow, which makes the losses 60 + 100
    // and 0 + 100.
    const Case cases[] = {
        {"none", {}, 200, 200},
        {"slow", {{Speed, -0.5}}, 150, 200},
        {"slows never stop it", {{Speed, -0.7}, {Speed, -0.7}}, 120, 200},
        {"immune to slowing", {{SpeedImmune}, {Speed, -0.5}}, 200, 200},
        {"stun", {{CantMove}}, 100, 200},
        {"immune to stuns", {{CantMoveCD}, {CantMove}}, 200, 200},
        {"burn", {{.m_Type = Damage, .m_Value = 10, .m_ExecuteTime = 0.5, .m_AddPower = 5}}, 200, 260},
        {"healing", {{.m_Type = Life, .m_Value = 1e-4, .m_ExecuteTime = 1}}, 200, 0},
        {"armour", {{DamageReduce, 0.4}}, 200, 160},
        {"shield", {{CantBeAttack}}, 200, 100},
    };
    for (const Case& c : cases) {
        StartEmpty();
        const auto monster = Dummy({100, kLane}, "Grub", 50);
        // Half life leaves room in both directions: healing is not cut off at the maximum, and the
        // blows do not kill.
        const double life = monster->GetMaxHP() / 2;
        monster->SetHP(life);
        // Takes a copy, since the table is const and every buff still needs its life set.
        for (Buff buff : c.buffs) {
            buff.m_Life = 2;
            monster->AddBuffScript(buff);
        }
        for (int blow = 0; blow < 2; ++blow) {
            Run(1);
            monster->Damage(100, nullptr, "HuoChai");
            Run(1);
        }
        EXPECT_NEAR(monster->GetPosition().x - 100, c.walked, 1) << c.name;
        EXPECT_NEAR(life - monster->GetHP(), c.lost, 1e-6) << c.name;
        EXPECT_TRUE(monster->GetBuffs().empty()) << c.name;
    }
}

TEST_F(Buffs, ChangeATowersWeaponUntilTheyEnd)
{
    struct Case {
        Buff buff;
        double (*read)(const Weapon&);
        double plain, buffed;
    };
    // Power is a share, 170 * 1.2 = 204, while range, splash and bullets are plain sums, such as
    // 160 + 35 = 195. The cooldown has to fall to 1, where a share would give 0.64.
    const Case cases[] = {
        {{Power, 0.2}, [](const Weapon& w) { return w.power; }, 170, 204},
        {{AttackCD, -0.6}, [](const Weapon& w) { return w.cooldown; }, 1.6, 1},
        {{AttackRange, 35}, [](const Weapon& w) { return w.range; }, 160, 195},
        {{AddRange, 10}, [](const Weapon& w) { return w.splash; }, 64, 74},
        {{AddBullet, 2}, [](const Weapon& w) { return 1.0 * w.bullets; }, 1, 3},
        {{Baoji, 0.25}, [](const Weapon& w) { return w.critChance; }, 0, 0.25},
    };
    StartEmpty();
    // One tower serves all the cases, so a buff that left something behind would also spoil the
    // cases after it.
    const auto tower = Build("PingGuoZhaDan", {35, 35});
    for (Case c : cases) {
        c.buff.m_Life = 1;
        tower->AddBuffScript(c.buff);
        // With a life of 1 s, the buff is read at 0.9 s, while it lasts, and at 1.1 s, when it
        // must be gone.
        Run(0.9);
        EXPECT_DOUBLE_EQ(c.read(tower->GetWeapon()), c.buffed);
        Run(0.2);
        EXPECT_DOUBLE_EQ(c.read(tower->GetWeapon()), c.plain);
    }
}

TEST_F(Buffs, ACriticalHitDoublesTheBlow)
{
    StartEmpty();
    const auto monster = Dummy({105, kLane});
    // A value of 1 makes the critical hit certain, so the result does not hang on luck. The 120
    // lost is one blow of 60, doubled.
    Build("HuoChai", {105, 385})->AddBuffScript({Baoji, 1});
    Run(0.5);
    EXPECT_EQ(Lost(*monster), 120);
}

TEST_F(Buffs, RivalsCompeteByPriorityAndStack)
{
    // The shared conflict id makes these slows rivals; a buff that is given no id competes with
    // none of them.
    const auto slow = [](double value, int priority, int stack) {
        return Buff{.m_Type = Speed, .m_Value = value, .m_ConflictId = 1, .m_Priority = priority, .m_Stack = stack};
    };
    // At equal priority with no stack one slow remains, -0.2. A later one of lower priority does
    // not displace the -0.4. A stack of 2 keeps two of the three, -0.2 - 0.3 = -0.5. In the last
    // row nothing competes, so all three add up to -0.5.
    const std::pair<std::vector<Buff>, double> cases[] = {
        {{slow(-0.1, 1, 0), slow(-0.2, 1, 0)}, -0.2},
        {{slow(-0.4, 2, 0), slow(-0.2, 1, 0)}, -0.4},
        {{slow(-0.1, 1, 2), slow(-0.2, 1, 2), slow(-0.3, 1, 2)}, -0.5},
        {{slow(-0.1, 1, 0), {Speed, -0.2}, {Speed, -0.2}}, -0.5},
    };
    StartEmpty();
    for (const auto& [buffs, sum] : cases) {
        const auto monster = Dummy({100, kLane});
        for (const Buff& buff : buffs)
            monster->AddBuffScript(buff);
        EXPECT_DOUBLE_EQ(monster->SumOfBuffs(Speed), sum);
    }
}

TEST_F(Buffs, StunsCannotBeChained)
{
    StartEmpty();
    const auto monster = Dummy({100, kLane}, "Grub", 50);
    // A new stun comes every 0.1 s for 4 s, yet the monster must get 100 further, which is 2 s of
    // walking at 50. The tolerance of 5 is the way it walks in one round of this loop.
    for (int blow = 0; blow < 40; ++blow) {
        monster->AddBuffScript({CantMove, 0, 1});
        Run(0.1);
    }
    EXPECT_NEAR(monster->GetPosition().x, 200, 5);
}

TEST_F(Buffs, AShieldShowsItsEffectAndGoesWhateverItsValueAndOnlyTheRelivePassesIt)
{
    StartEmpty();
    const auto monster = Dummy({100, kLane}, "Beetle");
    monster->AddBuffScript({.m_Type = CantBeAttack, .m_EffectName = "buff_stun"});
    const auto tag = monster->GetModel()->GetEffectTagByName("buff_stun");
    ASSERT_TRUE(tag && monster->GetModel()->Child(*tag));
    // This blow names no source and passes the shield, whereas the first test's blow, which names
    // a tower, is stopped by it.
    monster->Damage(100);
    EXPECT_EQ(Lost(*monster), 100);

    // The buff was added without a value, so asking for the value 1 shows that this type is
    // removed whatever its value. Its effect must leave the model with it.
    monster->RemoveBuffByTypeAndValue(CantBeAttack, 1);
    EXPECT_FALSE(monster->HasBuff(CantBeAttack));
    EXPECT_FALSE(monster->GetModel()->Child(*tag));
}

TEST_F(Buffs, AHealerMendsOnlyItsNeighbours)
{
    StartEmpty();
    Dummy({100, kLane}, "Shroom");
    const auto near = Dummy({160, kLane});
    const auto far = Dummy({400, kLane});
    // Both start at 1, so any healing shows. The near one stands 60 from the healer and the far
    // one 300.
    near->SetHP(1);
    far->SetHP(1);
    Run(4);
    EXPECT_GT(near->GetHP(), 1);
    EXPECT_EQ(far->GetHP(), 1);
}

} // namespace
} // namespace hg
