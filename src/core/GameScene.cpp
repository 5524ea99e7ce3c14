// A battle's values, and what happens in each tick.
#include "core/GameScene.h"

#include "core/Core.h"
#include "core/CoreListener.h"
#include "core/Depth.h"
#include "engine/Director.h"
#include "engine/Log.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace hg {
namespace {

constexpr double kFirstPassSeconds = 1.8;
constexpr int kHomeStages = 4;
// One more spark is allowed with each step, up to this many at once.
constexpr int kMostSparks = 12;

// Shots come last, so that they fly in the step in which they are fired.
constexpr EGameObjectType kAttackers[] = {EGameObjectType::Tower, EGameObjectType::Bullet};
constexpr EGameObjectType kMovers[] = {EGameObjectType::MonsterCreater, EGameObjectType::Monster,
                                       EGameObjectType::Building, EGameObjectType::Fruit};

} // namespace

void GameScene::ReloadLevelData()
{
    try {
        // Nothing is assigned until Load returns, so after a failed load the old data stays in
        // use.
        m_Level.data = Level::Load(m_LevelId).data;
    } catch (const ConfigError& error) {
        Log::Error("{}", error.what());
    }
}

std::vector<std::string> GameScene::GetRandomTowerTypes() const
{
    return m_Level.data.GetChildByName("RandomTowers").Keys();
}

std::vector<int> GameScene::GetRandomTowerRates() const
{
    std::vector<int> rates;
    // Both lists walk the same keys, so the rate at an index belongs to the type at that index.
    for (const std::string& type : GetRandomTowerTypes())
        rates.push_back(m_Level.data.GetChildByName("RandomTowers").GetInt(type));
    return rates;
}

EPhy GameScene::GetPhyProp(TilePos tile) const
{
    const auto value = m_Phy->At(tile);
    return value ? static_cast<EPhy>(*value) : EPhy::Star;
}

void GameScene::SetPhyProp(EPhy kind, Vec2 point)
{
    m_Phy->Set(kMapGrid.TileAt(point), static_cast<int>(kind));
}

void GameScene::AddMoney(double amount, bool notEarned, Vec2 where)
{
    m_Money += amount;
    Listener().GameScene_OnAddMoney(amount, notEarned, where);
}

void GameScene::DecMoney(double amount)
{
    // The sum is not checked against what is there; that is up to the caller.
    m_Money -= amount;
    Listener().GameScene_OnDecMoney(amount);
}

// The tree withers in stages, from "home_4" at full life to "home_1".
void GameScene::SetLife(int life, int maxLife)
{
    m_Life = life;
    m_MaxLife = std::max(maxLife, 1);
    // In whole numbers, of a max life of 10: 10 gives stage 4, 7 gives 3 and 5 gives 2. A life of
    // 1 would give 1 but is raised to 2, so "home_1" shows only when no life is left.
    const int stage = std::clamp(1 + (kHomeStages - 1) * life / m_MaxLife, life > 0 ? 2 : 1, kHomeStages);
    if (const GameObject* home = GetHome())
        home->GetModel()->RunAnim("home_" + std::to_string(stage));
}

void GameScene::BiteHome(Monster& monster)
{
    const int bite = monster.GetMonsterConfig().GetInt("Damage");
    if (bite > 0) {
        SetLife(std::max(m_Life - bite, 0), m_MaxLife);
        GetHome()->GetModel()->Flinch();
    }
    // Told while the monster is still in the battle, and also for a bite of 0, which harms
    // nothing.
    Listener().GameScene_OnMonsterAttack(monster, bite);
    RemoveObject(monster);
    LoseIfHomeFell();
}

void GameScene::LoseIfHomeFell()
{
    // A battle that is already decided is not turned into a loss.
    if (m_Life > 0 || m_Result != EResult::None)
        return;
    // Any step but 0 makes ReportResult offer another chance before the final report.
    SetResultStep(1);
    SetResult(EResult::Lose);
}

double GameScene::GetRunningTime() const
{
    return static_cast<double>(m_Steps) / kTicksPerSecond;
}

void GameScene::SetRunningTime(double seconds)
{
    // Rounded, not cut: a time from GetRunningTime may come back a hair below its whole step, and
    // cutting would lose that step.
    m_Steps = std::llround(seconds * kTicksPerSecond);
}

void GameScene::SetResult(EResult result)
{
    // Setting the same result again keeps the flags, so it is not offered or reported twice.
    if (std::exchange(m_Result, result) == result)
        return;
    m_SecondChanceOffered = false;
    m_ResultReported = false;
}

double GameScene::AskHeroPower(double base)
{
    // The listener answers through this member; when it leaves it alone, the base stands.
    m_AnimalPower = base;
    Listener().Tower_getPower(base);
    return m_AnimalPower;
}

// A weapon rises with its hero, also when the hero is raised during the battle.
int GameScene::GetWeaponLevel(const std::string& equipType, int heroLevel) const
{
    // With the equipment in use at level 3, a hero of level 2 gives 3 and one of level 5 gives 5.
    return equipType == m_UseEquip ? std::max(heroLevel, m_UseEquipLevel) : heroLevel;
}

std::string GameScene::AskHoneyMonsterType()
{
    // A hero on trial brings free skills, so no honey is sent meanwhile.
    Listener().MonsterCreater_IsTryOut();
    return m_IsTryOut ? std::string() : m_HoneyMonsterType;
}

void GameScene::ShowEffect(const std::string& name, Vec2 point, double scale, int z)
{
    if (!name.empty())
        m_Map->AddAt(Effect::Create(name), point, z)->SetScale(scale);
}

void GameScene::ShowSpark(const std::string& name, Vec2 point, double scale)
{
    // Sparks beyond the allowance are dropped, not put off.
    if (name.empty() || m_SparksLeft == 0)
        return;
    --m_SparksLeft;
    ShowEffect(name, point, scale, Depth::kHitEffect);
}

std::uint64_t GameScene::GetStateHash() const
{
    std::uint64_t hash = 0;
    // Each value is mixed into the hash so far, bit for bit, so the order of the objects counts as
    // much as their values.
    const auto mix = [&hash](double value) { hash = RandomStream(hash ^ std::bit_cast<std::uint64_t>(value)).Next(); };
    for (const double value : {GetRunningTime(), m_Money, static_cast<double>(m_Life), m_Waves.GetHPBase2()})
        mix(value);
    for (const auto& objects : m_Objects)
        for (const auto& object : objects)
            for (const double value : {object->GetPosition().x, object->GetPosition().y, object->GetHP()})
                mix(value);
    return hash;
}

void GameScene::Update(double)
{
    // What the last frame removed is let go only now, so pointers to it stayed good until that
    // frame ended.
    m_Removed.clear();
    if (m_Result != EResult::None)
        ReportResult();
    else
        LoseIfHomeFell();
    RunStartAnim();
    // Double speed takes two steps of the usual length, and the second is skipped when the first
    // ends or pauses the battle.
    for (int step = 0; step < (m_SpeedUp ? 2 : 1) && IsRunning(); ++step)
        Step();
    if (InScene())
        Listener().Tutorial_Run();
}

// The battle's pause must not outlast it.
void GameScene::Exited()
{
    // When another battle has already taken over, the pause may be its own and is left alone.
    if (!GsMgr::GetGameScene() || GsMgr::GetGameScene() == this)
        g_Scheduler.SchedulerSetPause(false);
}

void GameScene::RunStartAnim()
{
    if (m_Waves.GetCurRound() > 0)
        m_ShowsPathMarks = false;
    if (!m_ShowsPathMarks)
        return;
    // Runs once for each update, so double speed does not hurry it.
    if (m_StartAnimTimer > kFirstPassSeconds)
        Listener().GameScene_ContinuteStartAnim(kTickSeconds);
    else if (m_CountDown)
        Listener().GameScene_OnStartAnimUpdate(kTickSeconds);
}

void GameScene::ReportResult()
{
    // While the result step is not 0 the battle may still be taken up again, so the final report
    // waits.
    if (m_ResultStep != 0) {
        if (!std::exchange(m_SecondChanceOffered, true))
            Listener().DialogBox_RePlaying(*this);
    } else if (!std::exchange(m_ResultReported, true)) {
        m_SpeedUp = false;
        SetObjectsSpedUp(false);
        // Nothing moves from now on, so shots would hang in the air.
        for (Bullet* shot : GetBullets())
            RemoveObject(*shot);
        Listener().GameScene_OnResult();
    }
}

bool GameScene::IsRunning() const
{
    return InScene() && !m_Paused && !m_CountDown && m_Result == EResult::None;
}

void GameScene::Step()
{
    // Before the objects' pause is tested: the end of a time stop is what lifts that pause.
    const auto& towers = ObjectsOf(EGameObjectType::Tower);
    // NOLINTNEXTLINE(modernize-loop-convert): the end of a skill may add a tower.
    for (std::size_t index = 0; index < towers.size(); ++index)
        towers[index]->GetTower()->StepSkillCounter(kTickSeconds);
    // During a time stop the skill counters above run on, while the clock, the waves and the
    // objects stand still.
    if (m_ObjectsPaused)
        return;

    if (!m_Waves.IsCountingAgain())
        ++m_Steps;
    m_SparksLeft = std::min(m_SparksLeft + 1, kMostSparks);
    m_Waves.Step(kTickSeconds);
    for (const EGameObjectType kind : kMovers)
        StepAll(kind);
    // Collected after the movers have moved, so that towers and shots aim at this step's places.
    m_Targets.Collect(*this);
    for (const EGameObjectType kind : kAttackers)
        StepAll(kind);

    // While counting again, m_Steps stands still, perhaps on a full second, and without that test
    // the listener would be called in each step.
    if (m_Steps % kTicksPerSecond == 0 && !m_Waves.IsCountingAgain() && m_Result == EResult::None)
        Listener().GameScene_OnUpdate(1);
    if (m_Result == EResult::None)
        Listener().GameScene_CheckIsWin();
}

void GameScene::StepAll(EGameObjectType kind)
{
    // A step may add or remove objects, so the list is copied first. One added meanwhile waits for
    // the next call, and one removed is skipped by its m_InBattle. The buffer is shared, so
    // StepAll must not be called from within an object's step.
    m_Stepping.clear();
    for (const auto& object : ObjectsOf(kind))
        m_Stepping.push_back(object.get());
    for (GameObject* object : m_Stepping)
        if (object->m_InBattle && object->m_Updating && m_Result == EResult::None)
            object->Step(kTickSeconds);
}

} // namespace hg
