/*
 * Checks whom towers and heroes hit, how much of a blow arrives, and how hero skills run and end.
 * One fixture counts damage calls by victim, holds towers to a single attack and answers with a
 * hero's power; the other notes the skill callbacks in their order. The tests start an empty
 * battle before putting monsters and towers into it, run it for some seconds and then compare
 * hits, lost life, positions or notes. Most monsters stand still with a million life, so what they
 * lose is the sum of the blows.
 */
#include "Battle.h"

#include <set>

namespace hg {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;

// The path runs at height 455, 140 above this spot, so dummies placed close around it stand off
// the lane.
constexpr Vec2 kPost{105, 315};

class Attacks : public Battle {
protected:
    void GameObject_OnDamage(GameObject& victim, const std::string&, double, double, double) override
    {
        // Each call counts as one hit, however much it takes. A victim's count starts at zero by
        // itself.
        ++hits[victim.GetObjectId()];
    }
    // One attack is all that a tower gets.
    void Tower_OnAttack(Tower& tower) override
    {
        if (singleShot)
            tower.SetAttackCounter(1000);
    }
    void Tower_BombSound() override { Note("Bomb"); }
    // A hero's power is what this callback sets, not a value the core works out alone. Factor 1
    // hands the base back unchanged.
    void Tower_getPower(double base) override { Scene().SetAnimalPower(base * heroFactor); }

    // Not cleared by StartEmpty, so tests that start several battles keep their counts apart by
    // the objects' ids alone.
    std::map<ObjectId, int> hits;
    // Tests that watch a tower change its target or attack repeatedly have to turn this off.
    bool singleShot = true;
    double heroFactor = 1;
};

TEST_F(Attacks, EachKindHitsWhomItShould)
{
    // As seen from the tower: the target, its neighbour, one further down the line, one behind, one far away.
    const Vec2 places[] = {{80, 8}, {85, 74}, {165, 8}, {-70, 0}, {330, 8}};
    struct Case {
        const char* tower;
        int level;
        EAttackType kind;
        // Counts in the order of `places`. {1, 0, 1, 0, 0} for a line means the target and the
        // monster 165 to the right at the same height, but not the one behind or the one at 330.
        std::vector<int> hits;
    };
    const Case cases[] = {
        {"HuoChai", 1, EAttackType::Bullet, {1, 0, 0, 0, 0}},
        {"PingGuoZhaDan", 1, EAttackType::Bullet, {1, 1, 0, 0, 0}},
        {"LengDong", 1, EAttackType::AOE, {1, 1, 0, 1, 0}},
        {"LengGuang", 1, EAttackType::Line, {1, 0, 1, 0, 0}},
        {"LengGuang", 3, EAttackType::LineAnim, {1, 0, 1, 0, 0}},
        {"ZuQiu", 1, EAttackType::BounceBullet, {1, 1, 1, 0, 0}},
        {"YuSan", 1, EAttackType::CollideBullet, {1, 0, 1, 0, 0}},
        {"HuoGuo", 1, EAttackType::AOE, {5, 5, 0, 5, 0}},
        {"HuiXuanBiao", 1, EAttackType::HuiXuan, {2, 0, 2, 0, 0}},
        {"YanHua", 1, EAttackType::Fan, {3, 0, 0, 0, 0}},
        {"MuChui", 1, EAttackType::Anim, {1, 0, 0, 0, 0}},
        {"PenSheQi", 3, EAttackType::LineFire, {1, 0, 1, 0, 0}},
        {"MoneyBox", 1, EAttackType::CantAttack, {0, 0, 0, 0, 0}},
        {"Bear1", 1, EAttackType::Chain, {1, 0, 0, 0, 0}},
        {"Bear2", 1, EAttackType::Bullet, {2, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        StartEmpty();
        std::vector<ObjectId> ids;
        for (const Vec2 place : places)
            ids.push_back(Dummy(kPost + place)->GetObjectId());
        // Fixes the aim on the first dummy. Otherwise the tower would choose for itself and the
        // counts would not line up with the columns.
        Scene().SetSelectTargetId(ids.front());
        // The kind may change with the level: LengGuang is a Line at level 1 and a LineAnim at
        // level 3.
        EXPECT_EQ(Build(c.tower, kPost, c.level)->GetWeapon().kind, c.kind) << c.tower;
        Run(3);
        std::vector<int> counted;
        counted.reserve(std::size(ids));
        for (const ObjectId id : ids)
            counted.push_back(hits[id]);
        EXPECT_EQ(counted, c.hits) << c.tower;
        // Bullets have to be gone within the three seconds, including those that bounce, pass
        // through or come back.
        EXPECT_TRUE(Scene().GetBullets().empty()) << c.tower;
    }
}

TEST_F(Attacks, EachHerosWeaponHasItsShotsItsReachAndItsOneExtra)
{
    struct Case {
        const char* hero;
        int shots;
        std::set<std::string> extras;
    };
    // Carries the range from one hero to the next. The rows are ordered so that it must not
    // shrink, which is why Bear4 stands before Bear3.
    double reach = 0;
    for (const Case& c : {Case{"Bear1", 1, {}},
                          {"Bear2", 2, {"critical"}},
                          {"Bear4", 2, {"burn"}},
                          {"Bear3", 3, {"stun"}},
                          {"Bear5", 3, {"knock-back"}}}) {
        StartEmpty();
        singleShot = false;
        const auto hero = Build(c.hero, {315, 385});
        const auto monster = Dummy({385, kLane});
        std::set<std::string> seen;
        // 300 looks of 0.1 seconds make 30 seconds, so that effects that do not come with every
        // blow have time to show.
        for (int look = 0; look < 300; ++look) {
            const double lost = Lost(*monster);
            const int blows = hits[monster->GetObjectId()];
            Run(0.1);
            // More life lost than the counted blows explain. With one blow at a power of 100, a
            // loss above 101 counts as critical; the 1 is slack.
            if (Lost(*monster) - lost > (hits[monster->GetObjectId()] - blows) * hero->GetWeapon().power + 1)
                seen.insert("critical");
            if (monster->HasBuff(EBuffType::Damage))
                seen.insert("burn");
            if (monster->HasBuff(EBuffType::CantMove))
                seen.insert("stun");
            // The monster has no speed and starts at 385, so a smaller x means that it was pushed.
            if (monster->GetPosition().x < 380)
                seen.insert("knock-back");
        }
        EXPECT_EQ(seen, c.extras) << c.hero;
        EXPECT_EQ(hero->GetWeapon().bullets, c.shots) << c.hero;
        EXPECT_GE(hero->GetRange(), reach) << c.hero;
        reach = hero->GetRange();
    }
}

TEST_F(Attacks, AChainLeapsOnWithLessPower)
{
    StartEmpty();
    const auto first = Dummy(kPost + Vec2{100, 0});
    const auto second = Dummy(kPost + Vec2{200, 0});
    const auto third = Dummy(kPost + Vec2{300, 0});
    // Bear1 alone hits one monster. The buff adds one leap, so the second takes 60 of the first
    // one's 100 and the third nothing.
    Build("Bear1", kPost)->AddBuffScript({.m_Type = EBuffType::AddBullet, .m_Value = 1});
    Run(1);
    EXPECT_THAT((std::vector{Lost(*first), Lost(*second), Lost(*third)}), ElementsAre(100, 60, 0));
}

TEST_F(Attacks, ASplashGivesItsTargetsNeighboursSevenTenthsOfTheBlow)
{
    StartEmpty();
    const auto target = Dummy(kPost + Vec2{80, 8});
    const auto neighbour = Dummy(kPost + Vec2{85, 50});
    // Without the selection the tower might aim at the neighbour, and the two shares would be
    // swapped.
    Scene().SetSelectTargetId(target->GetObjectId());
    const double power = Build("PingGuoZhaDan", kPost)->GetWeapon().power;
    Run(3);
    EXPECT_EQ(hits[neighbour->GetObjectId()], 1);
    EXPECT_DOUBLE_EQ(Lost(*target), power);
    EXPECT_DOUBLE_EQ(Lost(*neighbour), 0.7 * power);
}

TEST_F(Attacks, ABallBouncesOnWithFourFifthsOfTheBlow)
{
    StartEmpty();
    const auto target = Dummy(kPost + Vec2{80, 8});
    const auto neighbour = Dummy(kPost + Vec2{85, 74});
    const auto further = Dummy(kPost + Vec2{165, 8});
    Scene().SetSelectTargetId(target->GetObjectId());
    const double power = Build("ZuQiu", kPost)->GetWeapon().power;
    Run(3);
    // The loss does not build up from bounce to bounce: the third monster also takes 0.8 of the
    // power, not 0.64.
    EXPECT_THAT((std::vector{Lost(*target), Lost(*neighbour), Lost(*further)}),
                ElementsAre(DoubleNear(power, 1e-9), DoubleNear(0.8 * power, 1e-9), DoubleNear(0.8 * power, 1e-9)));
}

TEST_F(Attacks, TowersTakeTheFocusFirstThenTheMonsterNearestTheHomeAndNeverAShieldedOne)
{
    StartEmpty();
    singleShot = false;
    const auto tower = Build("HuoChai", {245, 385});
    // This monster and the next stand 70 to either side of the tower, equally far from it. So the
    // choice of the right one shows that nearness to the home, at the path's right end, decides.
    const auto behind = Dummy({175, kLane});
    const auto ahead = Dummy({315, kLane});
    const auto stone = Put(Building::CreateScript("Stone"), {245, 315});
    Run(1);
    EXPECT_EQ(tower->GetAttackTargetId(), ahead->GetObjectId());

    // With the monster ahead shielded, the tower turns to the one behind. The stone beside it
    // stays whole as long as nobody selects it.
    ahead->AddBuffScript({.m_Type = EBuffType::CantBeAttack});
    Run(1);
    EXPECT_EQ(tower->GetAttackTargetId(), behind->GetObjectId());
    EXPECT_EQ(Lost(*stone), 0);

    // A selected obstacle goes before a monster in range. Clearing the selection below sends the
    // tower back to the monster.
    Scene().SetSelectTargetId(stone->GetObjectId());
    Run(1.5);
    EXPECT_GT(Lost(*stone), 0);
    Scene().SetSelectTargetId(std::nullopt);
    Run(0.5);
    EXPECT_EQ(tower->GetAttackTargetId(), behind->GetObjectId());

    tower->SetEnable(false);
    // Gives shots already on their way time to land before the loss is read.
    Run(0.5);
    const double lost = Lost(*behind);
    Run(2);
    EXPECT_EQ(Lost(*behind), lost);
}

TEST_F(Attacks, PowerFollowsStrengthForTowersAndTheGamesAnswerForHeroes)
{
    StartEmpty();
    heroFactor = 3;
    const auto tower = Build("HuoChai", kPost);
    // Strength 0 and 1 both leave the power at 60, and 3 gives 60 * 1.44 = 86.4. The hero factor
    // of 3 must not show here.
    for (const auto& [strength, power] : {std::pair{0, 60.0}, {1, 60.0}, {3, 60 * 1.44}}) {
        tower->SetStrengLvl(strength);
        EXPECT_DOUBLE_EQ(tower->GetWeapon().power, power) << strength;
    }
    // The base of 100 times heroFactor.
    EXPECT_DOUBLE_EQ(Build("Bear1", {455, 105})->GetWeapon().power, 300);
}

TEST_F(Attacks, ArmourHalvesBlowsButNotBeams)
{
    // HuoChai strikes with 60, so 30 is half of it. The beam's 125 is expected to arrive whole.
    for (const auto& [tower, damage] : {std::pair{"HuoChai", 30}, {"LengGuang", 125}}) {
        StartEmpty();
        const auto beetle = Dummy(kPost + Vec2{80, 0}, "Beetle");
        Build(tower, kPost);
        Run(1);
        EXPECT_EQ(Lost(*beetle), damage) << tower;
    }
}

TEST_F(Attacks, ABombWaitsForAMonsterThenBlastsObstaclesTooAndFreesItsTile)
{
    StartEmpty();
    Build("Bomb", kPost);
    // Building through the fixture only adds the tower. The tile is marked as taken by hand, so
    // that the last check can see the bomb free it.
    Scene().SetPhyProp(EPhy::Tower, kPost);
    const auto boulder = Put(Building::CreateScript("Boulder"), kPost + Vec2{105, -35});
    // A boulder alone does not set the bomb off, even though it takes the full blast later.
    Run(3);
    EXPECT_EQ(Count("Bomb"), 0);

    const auto monster = Dummy(kPost + Vec2{0, 70});
    Run(2);
    EXPECT_EQ(Count("Bomb"), 1);
    EXPECT_EQ(Lost(*monster), 1200);
    EXPECT_EQ(Lost(*boulder), 1200);
    EXPECT_TRUE(Scene().GetTowers().empty());
    EXPECT_EQ(Scene().GetPhyProp(Scene().GetTilePosByPoint(kPost)), EPhy::Empty);
}

class Heroes : public Battle {
protected:
    void Tower_BeforeCreate(Tower& tower) override
    {
        // Applies to heroes alone and runs before the tower is made. A level passed to Build that
        // is above 1 still wins, as the last test shows.
        if (tower.IsAnimal())
            tower.SetLevel(savedLevel);
    }
    void Tower_OnSkillExecute(Tower& hero) override
    {
        // Every monster on the field becomes a target, and then the effect is started in place of
        // an animation's own call.
        for (const Monster* monster : Scene().GetMonsters())
            hero.AddSkillTargetId(monster->GetObjectId());
        hero.OnAnimSkill();
    }
    void Tower_OnUseSkill(Tower&) override { Note("Use"); }
    void Tower_OnSkillUpdate(Tower&) override { Note("All"); }
    void Bullet_OnSkillUpdate(Bullet&) override { Note("All"); }
    void Bullet_OnSkillDamage(GameObject&, const std::string&, GameObject&) override { Note("One"); }
    void Tower_OnSkillConter(Tower&) override { Note("Over"); }

    // As the rules do it.
    void UseSkill(Tower& hero)
    {
        // A hero with a skill animation starts it and gets its targets later, in
        // Tower_OnSkillExecute. One without takes the monster nearest the home at once, and does
        // nothing to anybody if there is none.
        if (hero.HasSkillAnim()) {
            hero.StartUseSkill(hero.GetSkillBulletPropertyFloat("Time1"));
        } else if (const Monster* first = hero.FindMonsterNearHome()) {
            hero.AddSkillTargetId(first->GetObjectId());
            hero.OnAnimSkill();
        }
        // The counter is set in both cases, even when no target was found. Its end is what brings
        // "Over".
        hero.SetSkillCounter(hero.GetSkillLevelPropertyFloat("Time"));
    }

    int savedLevel = 1;
};

TEST_F(Heroes, EachSkillTicksAndHoldsTheMonsterBackInItsOwnWay)
{
    struct Case {
        const char* hero;
        std::vector<std::string> calls;
        double leastX, mostX; // of a monster that would have walked from 300 to 400
    };
    const Case cases[] = {
        {"Bear1", {"Use", "One", "One", "Over"}, 399, 401},
        {"Bear2", {"Use", "All", "All", "Over"}, 315, 325},
        {"Bear4", {"Use", "All", "All", "All", "Over"}, 340, 355},
        {"Bear3", {"Use", "One", "All", "All", "All", "Over"}, 35, 90},
    };
    for (const Case& c : cases) {
        StartEmpty();
        // The cases share one fixture, so the notes of the hero before have to go.
        calls.clear();
        // At speed 20 the monster walks 100 in the five seconds, from 300 to 400. Bear2's 315 to
        // 325 thus leaves about one second of walking, and Bear3's 35 to 90 means that it was
        // thrown back.
        const auto monster = Dummy({300, kLane}, "Grub", 20);
        const auto hero = Build(c.hero, {35, 35});
        UseSkill(*hero);
        Run(5);
        EXPECT_EQ(calls, c.calls) << c.hero;
        EXPECT_GE(monster->GetPosition().x, c.leastX) << c.hero;
        EXPECT_LE(monster->GetPosition().x, c.mostX) << c.hero;
    }
}

TEST_F(Heroes, TheSkillCounterRunsOutUnderANetAndInATimeStopButNotWhenCleared)
{
    StartEmpty();
    const auto monster = Dummy({100, kLane}, "Grub", 50);
    const auto hero = Build("Bear5", {35, 35});
    UseSkill(*hero);
    hero->SetEnable(false);
    // Time stands still for the monster, which stays at 100, yet the disabled hero's counter still
    // runs out.
    ObjMgr::GetInstance().OnPause(true);
    Run(8);
    EXPECT_EQ(Count("Over"), 1);
    EXPECT_EQ(monster->GetPosition().x, 100);

    UseSkill(*hero);
    Run(1);
    // Setting the counter to zero by hand skips the ending, so the count stays at the one "Over"
    // from before.
    hero->SetSkillCounter(0);
    Run(8);
    EXPECT_EQ(Count("Over"), 1);
}

TEST_F(Heroes, TheAuraCoversTheNeighboursOnceAndGrowsWithTheHero)
{
    StartEmpty();
    const auto beside = Build("HuoChai", kPost + Vec2{70, 70});
    // Two tiles to the side, out of the aura's reach, so the list holds just the diagonal
    // neighbour.
    Build("HuoChai", kPost + Vec2{140, 0});
    const auto hero = Build("Bear1", kPost);
    EXPECT_THAT(Scene().ScriptGetTowersByAnimal(*hero), ElementsAre(beside->GetObjectId()));

    hero->RefreshBuff(*beside);
    // The second call must not stack: the power is 60 * 1.15 = 69, not 60 * 1.15 * 1.15.
    hero->RefreshBuff(*beside);
    EXPECT_DOUBLE_EQ(beside->GetWeapon().power, 60 * 1.15);
    // The neighbour follows the hero's new level without another RefreshBuff, and loses the whole
    // gain when it is told that the hero is gone.
    hero->SetLevel(6);
    EXPECT_DOUBLE_EQ(beside->GetWeapon().power, 60 * 1.25);
    beside->OnOtherTowerRemove(*hero);
    EXPECT_DOUBLE_EQ(beside->GetWeapon().power, 60);
}

TEST_F(Heroes, ABuiltHeroHasItsSavedLevelAndALentOneTheLevelPassed)
{
    StartEmpty();
    savedLevel = 4;
    EXPECT_EQ(Build("Bear1", kPost, 1)->GetLevel(), 4);
    EXPECT_EQ(Build("Bear3", kPost, 7)->GetLevel(), 7);
}

} // namespace
} // namespace hg
