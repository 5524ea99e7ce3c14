/*
 * Takes a monster from the start of its path to its death or the home's door. Its table row and
 * wave entry supply body, life, speed and bounty; Step then counts down the flash, heals
 * neighbours and moves it, by flight if it has one and along the path otherwise. Buffs set m_Pace,
 * which scales walking and animation alike.
 */
#include "core/Monster.h"

#include "core/CoreListener.h"
#include "core/Depth.h"
#include "core/GameScene.h"
#include "core/Remains.h"
#include "core/Tables.h"

#include <algorithm>

namespace hg {
namespace {

constexpr double kDefaultSize = 50;
constexpr double kSlowestPace = 0.2;
constexpr double kFlashSeconds = 0.07;
constexpr Color kFlashTint{255, 150, 140};
constexpr Color kFrostTint{205, 228, 255};

// Reads the row itself, because the base class needs the model before m_Config is built.
Ptr<Model> ModelOf(const std::string& type)
{
    const ConfigNode config = Tables::Monsters().GetChildByName(type);
    return Model::Create(config.GetString("Anim"), config.GetString("AnimName"));
}

// Only the figure leaves the middle of the road. The lanes lie aslant, so that they are apart whichever way it runs.
Vec2 LaneOf(ObjectId id)
{
    constexpr int kLanes = 3;
    // Gives -1, 0 or 1: id 7 takes the middle lane and id 8 the one at 1.
    const double side = id % kLanes - 1;
    return {side, side};
}

} // namespace

Ptr<Monster> Monster::ScriptCreate(const ConfigNode& waveEntry, const std::string& type, int wayPathIndex)
{
    const GameScene* scene = GsMgr::GetGameScene();
    if (!scene || !Tables::Monsters().Has(type) || wayPathIndex < 0 || wayPathIndex >= scene->GetWayPathCount())
        return nullptr;
    return std::make_shared<Monster>(waveEntry, type, scene->GetWayPath(wayPathIndex), wayPathIndex);
}

// m_Config must stay declared ahead of m_Move, m_IsBoss and m_HealEvery, whose initialisers read
// it.
Monster::Monster(const ConfigNode& waveEntry, const std::string& type, const WayPath& path, int pathIndex)
    : GameObject(EGameObjectType::Monster, type, ModelOf(type)), m_Config(Tables::Monsters().GetChildByName(type)),
      m_WaveEntry(waveEntry), m_Move(*this, path, pathIndex, m_Config.GetFloat("Speed")),
      m_IsBoss(m_Config.GetInt("Boss") == 1), m_HealEvery(m_Config.GetChildByName("Heal").GetFloat("Every"))
{
    const double size = m_Config.GetFloat("Size", kDefaultSize);
    SetCollideSize({size, size});
    SetMaxHP(m_Config.GetFloat("HP"));
    SetHP(GetMaxHP());
    if (m_Config.GetInt("Flies") == 1)
        m_Flight.emplace(*this, m_Move.GetSpeed());
    Relocate(path.PointAt(0));
    for (const ConfigNode& use : m_Config.GetChildren("Buffs"))
        AddBuffScript(ReadBuff(use));
}

int Monster::GetZOrder() const
{
    // The sprite's lane shift counts, so monsters side by side overlap by where they are seen.
    return m_Flight ? Depth::kFlying
                    : Depth::OfStanding(GetFixPosition().y + GetModel()->GetSprite()->Position().y) + 1;
}

double Monster::BuffEffectScale() const
{
    return m_Config.GetFloat("Scale", 1);
}

void Monster::KnockBack(double distance, double seconds)
{
    if (!m_IsBoss)
        m_Move.KnockBack(distance, seconds);
}

void Monster::TravelTo(Vec2 anchor)
{
    // Compared before Relocate, while the old position is still known. A purely vertical move
    // keeps the facing, and a monster thrown back does not turn round.
    if (anchor.x != GetFixPosition().x && !m_Move.IsKnockedBack())
        GetModel()->SetFlip(anchor.x < GetFixPosition().x);
    Relocate(anchor);
}

void Monster::OnPlaced()
{
    m_Move.UpdateCurrentStep();
}

void Monster::OnAdded()
{
    GetModel()->GetSprite()->SetPosition(LaneOf(GetObjectId()) * m_Config.GetFloat("Stray"));
    AddHpBar();
    if (m_Flight)
        m_Flight->InitPoints();
    Listener().Monster_OnCreate(*this);
}

void Monster::Step(double dt)
{
    GameObject::Step(dt);
    // The base step can end with the monster out of the battle, and everything below needs one.
    if (!IsInBattle())
        return;
    // True only in the step that crosses zero, so the tint is refreshed once: 0.07 with steps of
    // 0.05 goes to 0.02, then below zero.
    if (m_FlashTime > 0 && (m_FlashTime -= dt) <= 0)
        RefreshTint();
    if (m_HealEvery > 0)
        HealNeighbours(dt);
    if (m_Flight) {
        m_Flight->Step(dt);
        return;
    }
    TravelTo(m_Move.Advance(dt, m_Pace));
    if (m_Move.HasArrived())
        Battle().BiteHome(*this);
}

void Monster::HealNeighbours(double dt)
{
    if ((m_HealTimer += dt) < m_HealEvery)
        return;
    // Restarts from zero even if nobody needed healing; an interval of 1 with steps of 0.3 heals
    // every 1.2 seconds.
    m_HealTimer = 0;
    const ConfigNode heal = m_Config.GetChildByName("Heal");
    const Buff mending = ReadBuff(heal);
    // Bosses and the unhurt are passed over, but the healer itself is not excluded.
    for (const auto& other : Battle().ObjectsOf(EGameObjectType::Monster))
        if (other->GetHP() < other->GetMaxHP() && !other->GetMonster()->IsBoss() &&
            Targets::Reaches(GetPosition(), heal.GetFloat("Range"), *other))
            other->AddBuffScript(mending);
}

void Monster::OnHurt()
{
    m_FlashTime = kFlashSeconds;
    RefreshTint();
}

void Monster::OnKilled()
{
    Remains::Tumble(*Battle().GetTmxLayer(), *this);
    // The wave entry's bounty takes precedence over the type's own.
    if (const double bounty = m_WaveEntry.GetFloat("Money", m_Config.GetFloat("Money")); bounty > 0)
        Battle().AddMoney(bounty, false, GetPosition());
    if (m_IsBoss)
        Listener().GameScene_BossDead();
}

void Monster::OnBuffsChanged()
{
    // Speed buffs add up to a share of normal pace: -0.3 gives 0.7, while -0.9 is held at 0.2.
    // Only CantMove brings it to a halt.
    m_Pace = HasBuff(EBuffType::CantMove) ? 0 : std::max(1 + SumOfBuffs(EBuffType::Speed), kSlowestPace);
    GetModel()->SetPace(m_Pace);
    RefreshTint();
}

void Monster::RefreshTint()
{
    const bool chilled = SumOfBuffs(EBuffType::Speed) < 0;
    // The flash outranks the frost. Working from the current state lets hits, buffs and the timer
    // call this in whatever order.
    GetModel()->SetTint(m_FlashTime > 0 ? kFlashTint : chilled ? kFrostTint : kWhite);
}

} // namespace hg
