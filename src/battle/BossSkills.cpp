// The boss's nets and shields. Every delayed step finds its objects again by id, and skips those that are gone.
#include "Record.h"
#include "SoundConfig.h"
#include "battle/ActorTools.h"
#include "battle/BossLevel.h"
#include "battle/BuildHints.h"
#include "battle/Building.h"
#include "battle/Fort.h"
#include "battle/HitTests.h"
#include "battle/Monster.h"
#include "battle/Pause.h"
#include "battle/Tower.h"
#include "core/Core.h"
#include "engine/Random.h"
#include "util/Recipes.h"
#include "util/Sound.h"

#include <algorithm>

namespace hg {
namespace {

constexpr int kRollSides = 10000;
constexpr double kStandStill = 3;
constexpr double kWindUp = 2.5;
constexpr Vec2 kBossHand{10, 25};

constexpr double kNetReach = 280;
constexpr std::size_t kLeastNetCandidates = 4;
constexpr double kNetMark = 100;
constexpr double kNetFlight = 1.5;
constexpr double kNetSpin = 1440;
constexpr int kAimTipZ = 10000;
constexpr int kNetZ = 10002;

constexpr const char* kShield = "Skill_shield";
constexpr double kShieldLife = 10000;
constexpr double kShieldFlight = 0.5;
constexpr double kShieldGrowth = 0.5;
constexpr double kSmallShield = 0.5;
constexpr double kBossShield = 2;
constexpr double kMonsterShield = 0.9;
constexpr int kChargeFrames = 20;
constexpr int kChargeZ = 2000;
constexpr int kFlyingShieldZ = 10003;

// Shields that are growing on their monsters. Those still in flight are in g_bossWudiEffectTag, so
// a cancel has to clear both lists.
std::vector<Handle<>> g_GrowingShields;

void Remember(std::vector<Handle<>>& list, const NodePtr& node)
{
    std::erase_if(list, [](const Handle<>& handle) { return !handle; });
    list.emplace_back(node);
}

void RemoveAll(std::vector<Handle<>>& list)
{
    // The list is emptied before the first node is removed, so the loop walks a copy of its own.
    for (const auto& handle : std::exchange(list, {}))
        if (const auto node = handle.Get(); node && node->InScene())
            node->Remove();
}

int DrawCount(const GameScene& scene, const char* oneBound, const char* otherBound)
{
    // The level data may give the two bounds in either order; Boss_GetRandomData needs the smaller
    // one first.
    const int one = scene.GetLevelData().GetInt(oneBound);
    const int other = scene.GetLevelData().GetInt(otherBound);
    return Boss_GetRandomData(std::min(one, other), std::max(one, other));
}

void LandNet(ObjectId targetId, Vec2 point)
{
    auto* target = ObjMgr::GetInstance().Get<Tower>(targetId);
    // A tower that no longer stands at the point has escaped the net. Its mark is taken off so
    // that Boss_GetSkillTower can choose it again.
    if (target && target != GameScene_GetTowerByPos(point))
        target->SetExtraArg(kNetMarkSlot, 0);
    const auto net = Building::CreateScript("Net2");
    net->GetModel()->SetScale(1);
    GsMgr::GetGameScene()->AddObject(net);
    Fort_LandNet(*net, point);
    Building_SetAddHp(*net);
    GameScene_ShowBg();
}

// Bends the flight upwards with control points at one and two thirds of the way. For a way of {90,
// -60} they are {30, 200} and {60, 150}; if the target lies higher than the start, the two heights
// swap.
Action NetArc(double seconds, Vec2 way)
{
    constexpr double kLow = 150;
    constexpr double kHigh = 200;
    const bool rises = way.y > 0;
    return BezierBy(seconds, {way.x / 3, rises ? kLow : kHigh}, {way.x * 2 / 3, rises ? kHigh : kLow}, way);
}

void ThrowNet(GameScene& scene, const Monster& boss, Tower& target)
{
    const auto& map = scene.GetTmxLayer();
    const Vec2 point = target.GetPosition();
    // Marked at the throw and not at the landing, so that the next net of the same skill picks
    // another tower.
    target.SetExtraArg(kNetMarkSlot, kNetMark);
    const auto aim = map->AddAt(Effect::Create("AimTip"), point, kAimTipZ);
    const auto net =
        map->AddAt(Model::Create("res/anim/net/net.anim.json", "net"), boss.GetPosition() + kBossHand, kNetZ);
    Remember(g_BossAimTipEffectTag, aim);
    Remember(g_bossNetTag, net);

    const double windUp = SpeedUpTime(kWindUp);
    const double flight = SpeedUpTime(kNetFlight);
    const auto land = [aim, point, id = target.GetObjectId()] {
        aim->Remove();
        LandNet(id, point);
    };
    net->SetScale(0).Run(ScaleTo(windUp / 3, 0.8));
    net->Run(Sequence(RotateBy(windUp, kNetSpin), Parallel(RotateBy(flight / 2, kNetSpin), ScaleTo(flight / 2, 1.0))));
    // Runs beside the scaling and the spinning and waits out the same wind-up. Before SpeedUpTime
    // is applied, the net leaves the hand at 2.5 seconds and lands at 4.
    net->Run(Sequence(Delay(windUp), NetArc(flight, point - net->Position()), Call(land), RemoveSelf()));
}

bool ThrowNets(GameScene& scene, Monster& boss)
{
    bool thrown = false;
    // A pass without a target still counts. With 5 candidates and 3 nets drawn, two are thrown:
    // the third pass finds only 3 unmarked towers, below the least of 4.
    for (int left = DrawCount(scene, "NetMinCount", "NetMaxCount"); left > 0; --left) {
        if (auto* target = Boss_GetSkillTower(boss)) {
            ThrowNet(scene, boss, *target);
            thrown = true;
        }
    }
    if (thrown)
        boss.GetMove().SetDelayTime(kStandStill);
    return thrown;
}

bool IsShielded(const Monster& monster)
{
    return monster.HasBuff(EBuffType::CantBeAttack);
}

bool IsTheBoss(const Monster& monster)
{
    return monster.GetTypeName() == kBossType;
}

// Those that still live and have no shield, cleared of the one that was growing on them.
std::vector<Monster*> BareMonsters(const std::vector<ObjectId>& ids)
{
    std::vector<Monster*> monsters;
    for (const ObjectId id : ids) {
        auto* monster = ObjMgr::GetInstance().Get<Monster>(id);
        if (!monster)
            continue;
        monster->GetModel()->RemoveChild(kGrowingShieldTag);
        if (!IsShielded(*monster))
            monsters.push_back(monster);
    }
    return monsters;
}

void LaunchShields(const Monster& boss, const std::vector<ObjectId>& chosen)
{
    const auto& map = GsMgr::GetGameScene()->GetTmxLayer();
    boss.GetModel()->RemoveChild(kGrowingShieldTag);
    for (const auto* monster : BareMonsters(chosen)) {
        const auto shield = map->AddAt(Effect::Create(kShield), boss.GetFixPosition(), kFlyingShieldZ);
        // The goal is fixed at launch, so the shield does not follow a monster that walks on
        // meanwhile.
        shield->SetScale(kSmallShield).Run(MoveTo(SpeedUpTime(kShieldFlight), monster->GetFixPosition()));
        Remember(g_bossWudiEffectTag, shield);
    }
}

void GrowShields(const std::vector<ObjectId>& ids)
{
    RemoveAll(g_bossWudiEffectTag);
    for (const auto* monster : BareMonsters(ids)) {
        // A monster with a Scale of 1.5 gets a shield of 1.35, while the boss gets 2 whatever its
        // own scale.
        const double size =
            IsTheBoss(*monster) ? kBossShield : monster->GetMonsterConfig().GetFloat("Scale", 1) * kMonsterShield;
        const auto shield = monster->GetModel()->Add(Effect::Create(kShield), kGrowingShieldTag, kGrowingShieldTag);
        shield->SetScale(kSmallShield).Run(ScaleTo(SpeedUpTime(kShieldGrowth), size));
        Remember(g_GrowingShields, shield);
    }
}

void Shield(GameScene& scene, Monster& monster)
{
    monster.AddBuffScript({.m_Type = EBuffType::CantBeAttack, .m_Life = kShieldLife, .m_EffectName = kShield});
    DropAsTarget(monster);
    const auto& model = monster.GetModel();
    const auto tag = model->GetEffectTagByName(kShield);
    if (const auto shown = tag ? model->Child(*tag) : nullptr; shown && !IsTheBoss(monster)) {
        const Vec2 raise{0, monster.GetMonsterConfig().GetInt("BossEffectOffsetY")};
        shown->SetScale(shown->Scale() * kMonsterShield).SetPosition(shown->Position() + raise);
    }
    if (scene.GetLevelData().GetInt("ShowTouch") == 1)
        model->Add(Effect::Create("tutorial_touch", {.loop = true}), kShieldHintTag, kShieldHintTag);
}

void ApplyShields(const std::vector<ObjectId>& ids)
{
    for (auto* monster : BareMonsters(ids))
        Shield(*GsMgr::GetGameScene(), *monster);
}

std::vector<ObjectId> ChooseShieldBearers(const GameScene& scene)
{
    const int count = DrawCount(scene, "ShieldMinCount", "ShieldMaxCount");
    std::vector<ObjectId> chosen;
    // Takes the first that qualify in the scene's order, without a draw. The boss is left out here
    // because CastShields adds it afterwards.
    for (const auto* monster : scene.GetMonsters())
        if (std::ssize(chosen) < count && !IsShielded(*monster) && !IsTheBoss(*monster))
            chosen.push_back(monster->GetObjectId());
    return chosen;
}

void ChargeShield(const Monster& boss)
{
    // The charge carries the tag of a growing shield, under which LaunchShields takes it off
    // again. On a boss that already has a shield it stays at scale 0 and is not seen.
    const auto charge = boss.GetModel()->AddAt(Effect::Create(kShield), kBossHand, kChargeZ, kGrowingShieldTag);
    charge->SetScale(0);
    if (!IsShielded(boss))
        Anim_Flash(charge, 0.2, kSmallShield, static_cast<int>(SpeedUpTime(kChargeFrames)));
}

// The steps run on the boss's model, so they end with the boss.
void CastShields(GameScene& scene, Monster& boss)
{
    const auto chosen = ChooseShieldBearers(scene);
    // With no bearer left the boss still shields itself. Only if it has a shield too does the
    // skill end here, before the boss is made to stand still.
    if (chosen.empty() && IsShielded(boss))
        return;
    boss.GetMove().SetDelayTime(kStandStill);
    ChargeShield(boss);

    auto everyone = chosen;
    everyone.push_back(boss.GetObjectId());
    const auto launch = [chosen, id = boss.GetObjectId()] {
        if (const auto* caster = ObjMgr::GetInstance().Get<Monster>(id))
            LaunchShields(*caster, chosen);
    };
    // Before SpeedUpTime is applied, the launch comes at 2.5 seconds, the growth at 3 and the buff
    // at 3.5. With nobody chosen nothing flies, so the last two come at 2.5 and 3. The steps carry
    // ids and not pointers, as a monster may be gone by then.
    boss.GetModel()->Run(
        Sequence(After(SpeedUpTime(kWindUp), launch),
                 After(chosen.empty() ? 0 : SpeedUpTime(kShieldFlight), [=] { GrowShields(everyone); }),
                 After(SpeedUpTime(kShieldGrowth), [=] { ApplyShields(everyone); })));
}

// The level that teaches shields begins with one, once in a save.
bool OwesShieldLesson(const GameScene& scene)
{
    auto& record = Record::GetInstance();
    // Both tests come before SetFirstSkill, so a boss level that does not teach shields leaves the
    // lesson owed.
    if (!record.IsFirstSkill() || !Boss_TeachesShields(scene))
        return false;
    record.SetFirstSkill();
    return true;
}

} // namespace

void Boss_UseSkill(Monster& boss)
{
    auto& scene = *GsMgr::GetGameScene();
    Util_PlayRandomSound(gSoundTable["QvdBoss"]);
    const bool drawsNets = Random::Int(1, kRollSides) <= kRollSides / 2;
    // The order matters: an owed lesson passes over the nets, and ThrowNets runs only if they were
    // drawn, which is half of the time. If it finds no target, the shields take its place.
    if (OwesShieldLesson(scene) || !drawsNets || !ThrowNets(scene, boss))
        CastShields(scene, boss);
}

Tower* Boss_GetSkillTower(const Monster& boss)
{
    auto candidates = GsMgr::GetGameScene()->GetTowers();
    std::erase_if(candidates, [&](const Tower* tower) {
        const auto& type = tower->GetTowerType();
        return tower->GetExtraArg(kNetMarkSlot) == kNetMark || type == kRandomType || type == kBombType ||
               Distance(tower->GetPosition(), boss.GetPosition()) > kNetReach;
    });
    // With fewer than four unmarked towers in reach, none is chosen.
    return candidates.size() >= kLeastNetCandidates ? Random::Pick(candidates) : nullptr;
}

int Boss_GetRandomData(int min, int max)
{
    // The weights fall by one from min to max. For 1 to 3 the total is 4 * 3 / 2 = 6 and the
    // chances are 3/6, 2/6 and 1/6, so a draw of 0.6 gives 2.
    const double total = (min + max) * (max - min + 1) / 2.0;
    // Bounds of 0 and 0 make the total 0, and leaving here keeps it from being a divisor.
    if (total <= 0)
        return min;
    const double draw = Random::Real();
    double sum = 0;
    for (int count = min; count <= max; ++count) {
        sum += (min + max - count) / total;
        if (draw <= sum)
            return count;
    }
    // Reached only if rounding leaves the sum just below the draw.
    return min;
}

void Boss_CancelShields()
{
    RemoveAll(g_bossWudiEffectTag);
    RemoveAll(g_GrowingShields);
}

void Boss_CancelSkills()
{
    // The landing is an action of the flying net itself, so it goes when the net is removed.
    RemoveAll(g_bossNetTag);
    RemoveAll(g_BossAimTipEffectTag);
    Boss_CancelShields();
}

} // namespace hg
