/*
 * Drives a level's waves as a state machine that Step advances: a countdown, the timed release of
 * a queue of monsters, then a wait until the field is empty, which raises monster life and starts
 * the next countdown. BeginWave turns the wave's config into queue entries, and Send turns an
 * entry into a live monster. One timer serves two phases, falling in the countdown and rising
 * during the release.
 */
#include "core/MonsterCreater.h"

#include "core/CoreListener.h"
#include "core/GameScene.h"
#include "core/Monster.h"
#include "core/Tables.h"

#include <algorithm>

namespace hg {
namespace {

constexpr double kFirstWaveSeconds = 5;
constexpr double kWaveGapSeconds = 3;
constexpr double kEntryWaitSeconds = 1.5;
constexpr double kHPGrowth = 0.12;

} // namespace

int MonsterCreater::GetTotalRoundCount() const
{
    return m_Scene.GetLevelData().GetArrayCount("Monsters");
}

// Base 100 with an HPBase of 1.5, after two cleared waves at the default growth (1 + 0.12 + 0.12 =
// 1.24), gives 186.
double MonsterCreater::GetMonsterFinalHP(double base) const
{
    return base * m_Scene.GetLevelData().GetFloat("HPBase", 1) * m_HPBase2;
}

std::string MonsterCreater::GetCurMonsterSadSound() const
{
    return Tables::Homes().GetChildByName("Born").GetString("SadSound");
}

double MonsterCreater::ModeFactor() const
{
    const EDupType mode = m_Scene.GetDupType();
    const char* key = mode == EDupType::Normal ? "NormalAddHp" : mode == EDupType::Hard ? "HardAddHp" : "CrazyAddHp";
    const double factor = m_Scene.GetLevelData().GetFloat(key);
    return factor > 0 ? factor : 1;
}

void MonsterCreater::OnTimeBack(int curRound, int loopCount, double hpBase2)
{
    // One less than the snapshot's wave, as BeginWave adds one: a snapshot of wave 4 stores 3 and
    // begins 4 again. m_TypesSeen is kept, so known types are not announced anew.
    m_CurRound = std::max(curRound - 1, 0);
    m_LoopCount = loopCount;
    m_HPBase2 = hpBase2;
    m_Phase = EPhase::Announce;
    m_CountingAgain = curRound > 0;
    m_Queue.clear();
    // No wave begins while a spawner stands, so none belongs to a snapshot.
    for (GameObject* spawner : m_Scene.GetObjectTable(EGameObjectType::MonsterCreater))
        m_Scene.RemoveObject(*spawner);
}

void MonsterCreater::Step(double dt)
{
    switch (m_Phase) {
    case EPhase::Announce:
        Announce();
        break;
    case EPhase::CountDown:
        if ((m_Timer -= dt) <= 0)
            BeginWave();
        break;
    case EPhase::Release:
        m_Timer += dt;
        ReleaseDueMonsters();
        break;
    case EPhase::WaitForClear:
        if (IsFieldClear()) {
            m_HPBase2 += m_Scene.GetLevelData().GetFloat("HPGrowth", kHPGrowth);
            Announce();
        }
        break;
    case EPhase::Finished:
        break;
    }
}

bool MonsterCreater::IsFieldClear() const
{
    return m_Scene.GetObjectCount(EGameObjectType::Monster) == 0 &&
           m_Scene.GetObjectCount(EGameObjectType::MonsterCreater) == 0;
}

void MonsterCreater::Announce()
{
    const ConfigNode& level = m_Scene.GetLevelData();
    // A rewind to wave 1 of the first run gets the FirstWave countdown again; the first wave of a
    // later loop does not.
    const bool first = m_CurRound == 0 && m_LoopCount == 0;
    m_Timer = first ? level.GetFloat("FirstWave", kFirstWaveSeconds) : level.GetFloat("WaveGap", kWaveGapSeconds);
    m_Phase = EPhase::CountDown;
    Listener().MonsterCreater_OnOneRoundFinish(m_Timer);
}

void MonsterCreater::BeginWave()
{
    if (m_CurRound >= GetTotalRoundCount()) {
        m_CurRound = 0;
        ++m_LoopCount;
    }
    ++m_CurRound;
    m_Phase = EPhase::Release;
    m_Timer = 0;
    m_NextPath = 0;

    Listener().MonsterCreater_OnRoundChanged(m_CurRound);
    // Cleared after OnRoundChanged, so that listener can still tell a replayed wave from a new
    // one.
    m_CountingAgain = false;
    for (Tower* tower : m_Scene.GetTowers())
        Listener().Tower_OnRoundChanged(*tower, m_CurRound);
    Listener().MonsterCreater_BeginCreateMonster();
    QueueWave(m_Scene.GetLevelData().GetChildByName("Monsters").GetChildByIndex(m_CurRound - 1));
    QueueHoneyCarrier();
}

void MonsterCreater::QueueWave(const ConfigNode& wave)
{
    for (const ConfigNode& entry : wave.Elements()) {
        const std::string type = entry.GetString("Type");
        const double gap = entry.GetFloat("Gap", Tables::Monsters().GetChildByName(type).GetFloat("Gap", 1));
        // The queue is empty when a wave starts, so by default its first entry comes at once.
        // Three monsters with a gap of 1, then a second entry, leave at 0, 1, 2 and 3.5 seconds.
        const double wait = entry.GetFloat("Wait", m_Queue.empty() ? 0 : kEntryWaitSeconds);
        const int count = std::max(entry.GetInt("Count"), 1);
        for (int index = 0; index < count; ++index)
            m_Queue.push_back({entry, type, index == 0 ? wait : gap});
    }
}

void MonsterCreater::QueueHoneyCarrier()
{
    if (m_LoopCount > 0 || m_CurRound != m_Scene.GetLevelData().GetChildByName("Honey").GetInt("Wave"))
        return;
    if (const std::string type = m_Scene.AskHoneyMonsterType(); Tables::Monsters().Has(type))
        m_Queue.push_back({{}, type, kEntryWaitSeconds});
}

void MonsterCreater::ReleaseDueMonsters()
{
    while (!m_Queue.empty() && m_Timer >= m_Queue.front().wait) {
        // Taken out of the queue before Send, so that a listener that calls OnTimeBack can clear
        // the queue.
        const Release release = std::move(m_Queue.front());
        m_Queue.pop_front();
        // Subtracting the wait rather than zeroing the timer carries the surplus over, so a long
        // step can release several monsters and the wave keeps its pace.
        m_Timer -= release.wait;
        Send(release);
    }
    // An emptied queue may also mean a rewind during Send; then the phase is no longer Release and
    // must stand.
    if (!m_Queue.empty() || m_Phase != EPhase::Release)
        return;
    const bool last = m_CurRound >= GetTotalRoundCount() && m_Scene.GetLevelType() != ELevelType::Fort;
    m_Phase = last ? EPhase::Finished : EPhase::WaitForClear;
    Listener().MonsterCreater_OnOnRoundMonsterFinish();
}

// Monsters whose entry names no path take the paths in turn.
int MonsterCreater::ChoosePath(const ConfigNode& entry)
{
    return (entry.Has("Path") ? entry.GetInt("Path") : m_NextPath++) % m_Scene.GetWayPathCount();
}

void MonsterCreater::Send(const Release& release)
{
    const ConfigNode config = Tables::Monsters().GetChildByName(release.type);
    const bool isBoss = config.GetInt("Boss") == 1;
    // A boss takes path 0 and uses up no turn of ChoosePath.
    const auto monster = Monster::ScriptCreate(release.entry, release.type, isBoss ? 0 : ChoosePath(release.entry));
    const double life = GetMonsterFinalHP(release.entry.GetFloat("HP", monster->GetMaxHP())) * ModeFactor();
    monster->SetMaxHP(life);
    monster->SetHP(life);
    monster->GetMove().SetSpeed(release.entry.GetFloat("Speed", monster->GetMove().GetSpeed()));

    if (m_TypesSeen.insert(release.type).second)
        Listener().MonsterCreater_OnNewTypeMonster(config.GetString("NewSound"));
    if (isBoss)
        Listener().MonsterCreater_OnCreateBoss();
    m_Scene.AddObject(monster);
    Listener().MonsterCreater_OnCreateMonster(*monster);
}

} // namespace hg
