/*
 * Copies the state of the running battle into a WaveSnapshot and later writes it back into the
 * same scene. StartRecord fills the snapshot; Restart first drops selections and boss skills, then
 * restores plain values, objects, buffs, tiles and statistics, and at last redraws the screen from
 * what it restored. Objects in the scene and records in the snapshot are matched by ObjectId.
 * Between the two calls, gifts, tower levels and extra life are written into the snapshot itself,
 * which is how they outlive a rewind. Restart leaves the snapshot in place, so it serves until
 * StartRecord replaces it or Init drops it.
 */
#include "battle/TimeBack.h"

#include "Record.h"
#include "Ui/battle/LevelSceneUI.h"
#include "battle/Actors.h"
#include "battle/Eggs.h"
#include "battle/GameScene.h"
#include "battle/Model.h"
#include "battle/ObjectRecord.h"
#include "battle/SkillCutIn.h"
#include "core/Core.h"
#include "engine/Log.h"
#include "guidance/Achievement.h"

#include <algorithm>

namespace hg {

// Honey and the other saved counts are no part of it.
struct WaveSnapshot {
    int m_Life = 0;
    double m_Money = 0;
    double m_RunningTime = 0;
    int m_CurRound = 0;
    int m_LoopCount = 0;
    double m_HPBase2 = 1;
    Grid<EPhy> m_Tiles;
    std::vector<ObjectRecord> m_Objects;
    BuildLists m_BuildTowers;
    OneLevelList m_OneLevelList;
    Stat m_Stat;
    std::vector<QuestEntry> m_Quest;
    std::optional<TryOutInfo> m_TryOutInfo;
};

namespace {

constexpr Vec2 kEggPlace{875, 450};
constexpr double kHeroTipHeight = 100;
constexpr int kGateDecorationTag = 1;

// Returns a list of its own, so that a caller can remove objects from the scene while walking
// through it. The order of the kinds is also the order in which the objects are recorded and later
// created again, towers first.
std::vector<GameObject*> RewoundObjects(const GameScene& scene)
{
    using enum EGameObjectType;
    std::vector<GameObject*> objects;
    for (const auto kind : {Tower, Bullet, Building, Monster, Fruit, Object})
        std::ranges::copy(scene.GetObjectTable(kind), std::back_inserter(objects));
    return objects;
}

void RecordStat(WaveSnapshot& snapshot)
{
    snapshot.m_Stat = Stat::GetInstance();
    snapshot.m_OneLevelList = g_OneLevelList;
    snapshot.m_Quest = Quest::GetInstance().m_Data;
}

WaveSnapshot TakeSnapshot(GameScene& scene)
{
    const auto& waves = scene.GetMonsterCreater();
    WaveSnapshot snapshot{.m_Life = scene.GetLife(),
                          .m_Money = scene.GetMoney(),
                          .m_RunningTime = scene.GetRunningTime(),
                          .m_CurRound = waves.GetCurRound(),
                          .m_LoopCount = waves.GetLoopCount(),
                          .m_HPBase2 = waves.GetHPBase2(),
                          .m_BuildTowers = g_BuildTowers,
                          .m_TryOutInfo = g_TryOutInfo};
    RecordStat(snapshot);
    for (const TilePos tile : AllTiles())
        snapshot.m_Tiles[tile] = scene.GetPhyProp(tile);
    // An object that yields no record is left out. A rewind then takes it for one that came later,
    // and removes it.
    for (auto* object : RewoundObjects(scene))
        if (auto record = CopyGameObject(*object))
            snapshot.m_Objects.push_back(std::move(*record));
    return snapshot;
}

// Runs before objects are removed, so that no menu or selection still refers to one that is about
// to go.
void DropSelections(GameScene& scene)
{
    GameInterface::RemoveMenuTips();
    GameScene_OnTouchCancel();
    Tower_UnSelected();
    Model_DisSelected();
    scene.SetSelectTargetId({});
}

void RestoreValues(GameScene& scene, const WaveSnapshot& snapshot)
{
    // A rewind can follow a decided battle, so the result is cleared for play to go on.
    scene.SetResult(EResult::None);
    scene.SetResultStep(0);
    scene.SetLife(snapshot.m_Life, Record::GetInstance().getTree().life);
    scene.SetMoney(snapshot.m_Money);
    scene.SetRunningTime(snapshot.m_RunningTime);
    scene.GetMonsterCreater().OnTimeBack(snapshot.m_CurRound, snapshot.m_LoopCount, snapshot.m_HPBase2);
    g_BuildTowers = snapshot.m_BuildTowers;
    g_TryOutInfo = snapshot.m_TryOutInfo;
}

// Honey goes to the save when it is collected, so a rewind never brings it back.
bool IsHoney(const ObjectRecord& record)
{
    return record.ObjectType == EGameObjectType::Fruit && record.m_TypeName == "Honey";
}

// Bombs and fruit are caught up in their own animations, and are simpler made anew than set back.
bool IsKept(const GameObject& object, const WaveSnapshot& snapshot)
{
    // An object without a record arrived after the snapshot. For example, a tower built during the
    // wave is not found here and is removed, while one built before it stays and is only updated.
    const auto record = std::ranges::find(snapshot.m_Objects, object.GetObjectId(), &ObjectRecord::ObjectId);
    if (record == snapshot.m_Objects.end() || record->ObjectType == EGameObjectType::Bullet)
        return false;
    // Recorded honey that still lies on the map stays as it is; other fruit is removed here and
    // created again from its record.
    return record->ObjectType != EGameObjectType::Fruit || IsHoney(*record);
}

void RemoveNewObjects(GameScene& scene, const WaveSnapshot& snapshot)
{
    for (auto* object : RewoundObjects(scene)) {
        if (IsKept(*object, snapshot))
            continue;
        // The marks of a tower are taken away while it is still in the scene.
        if (const auto* tower = object->GetTower()) {
            Model_ClearLvUpTip(*tower);
            GameScene_RemoveAnimTowerRangeTips(*tower);
        }
        scene.RemoveObject(*object);
    }
}

void RestoreObjects(GameScene& scene, const WaveSnapshot& snapshot)
{
    RemoveNewObjects(scene, snapshot);
    for (const auto& record : snapshot.m_Objects) {
        // Honey still on the map was kept by IsKept, and honey collected since must not return, so
        // neither case needs work.
        if (IsHoney(record))
            continue;
        // Covers what was lost during the wave as well as the bombs and fruit just removed. The
        // new object has to be registered under its recorded id, because the next lookup is by
        // that id and its result is used at once.
        if (!scene.FindObject(record.ObjectId))
            CreateGameObject(scene, record);
        UpdateGameObject(*scene.FindObject(record.ObjectId), record);
    }
    // Buffs and tiles come last, because an object's arrival changes both, also for its neighbours.
    for (const auto& record : snapshot.m_Objects) {
        // Collected honey has a record but no object, so the lookup can be null here.
        if (auto* object = scene.FindObject(record.ObjectId)) {
            // Without this, a tower that stayed on the map would hold its present buffs and the
            // recorded ones together.
            object->ClearBuffs();
            for (const auto& buff : record.Buffs)
                object->AddBuffScript(buff);
        }
    }
    for (const TilePos tile : AllTiles())
        scene.SetPhyProp(snapshot.m_Tiles[tile], kMapGrid.CenterOf(tile));
}

void ResetRecordStat(const WaveSnapshot& snapshot)
{
    // The number of rewinds is part of the statistics that are overwritten, so it is carried
    // across. If the snapshot was taken at 0 and the count is now 2, it is 2 again when
    // OnUseTimeBack runs.
    auto& stat = Stat::GetInstance();
    const int rewinds = stat.m_FightInfo.m_UseTimeBackCount;
    stat = snapshot.m_Stat;
    stat.m_FightInfo.m_UseTimeBackCount = rewinds;
    stat.OnUseTimeBack();
    g_OneLevelList = snapshot.m_OneLevelList;
    Quest::GetInstance().m_Data = snapshot.m_Quest;
    Quest::GetInstance().OnTimeBack();
}

void RedrawTowerMarks(const GameScene& scene)
{
    for (auto* tower : scene.GetTowers()) {
        // Asked before the tip is cleared. Tower_CheckLvUpTip passes over heroes, so that check
        // would not bring back a hero's tip; it is put back here if it was showing.
        const bool hadTip = Model_HasLvUpTip(*tower);
        Model_ClearLvUpTip(*tower);
        if (!tower->IsAnimal())
            continue;
        GameScene_ShowAnimTowerRangeTips(*tower);
        if (hadTip)
            Model_OnLvUpTip(*tower, kHeroTipHeight);
    }
    GameScene_CheckTowersLvUp();
    GameScene_UpdateEffect();
}

void Redraw(GameScene& scene)
{
    const auto& gate = scene.GetBorn()->GetModel();
    gate->RemoveChild(kGateDecorationTag);
    gate->RunAnim("I");
    GameInterface::UpdateHomeLife();
    GameScene_ShowBg();
    RedrawTowerMarks(scene);
    LevelSceneUI::SetMoney(scene.GetMoney());
    LevelSceneUI::ShowTime();
    // This also ends a time stop.
    LevelSceneUI::SetPause();
    LevelSceneUI_CreateSkillBtn();
}

} // namespace

TimeBack::TimeBack() = default;
TimeBack::~TimeBack() = default;

TimeBack& TimeBack::GetInstance()
{
    static TimeBack g_TimeBack;
    return g_TimeBack;
}

void TimeBack::Init()
{
    m_GameScene.reset();
    m_IsRestarting = false;
}

void TimeBack::StartRecord()
{
    auto& scene = *GsMgr::GetGameScene();
    Log::Info("TimeBack:StartRecord m_CurRound={}", scene.GetMonsterCreater().GetCurRound());
    // With no life left an earlier snapshot stays in place, so a rewind after a defeat leads back
    // to a moment when the home still stood.
    if (scene.GetLife() > 0)
        m_GameScene = std::make_unique<WaveSnapshot>(TakeSnapshot(scene));
    else
        Log::Info("TimeBack:StartRecord skip Life=0");
}

bool TimeBack::Restart()
{
    // Calls that fail for want of a snapshot count too. The test is for equality, so calls beyond
    // that number drop no further egg.
    if (++RestartTime == EggConfig.RestartTime)
        Egg_Drop("Egg4", kEggPlace);
    if (!m_GameScene) {
        Log::Info("TimeBack:Restart self.m_GameScene == nil");
        return false;
    }
    auto& scene = *GsMgr::GetGameScene();
    Log::Info("TimeBack:Restart m_CurRound={}", m_GameScene->m_CurRound);
    if (IsDebug())
        scene.ReloadLevelData();

    // While this is set, Tower_OnCreate skips Tower_OnBuild and the level buffs, so that restored
    // towers are not booked twice. It is set after the early return, which therefore cannot leave
    // it on.
    m_IsRestarting = true;
    DropSelections(scene);
    Boss_CancelSkills();
    RestoreValues(scene, *m_GameScene);
    RestoreObjects(scene, *m_GameScene);
    // Comes after the objects, so that whatever their removal and creation add to the statistics
    // is overwritten.
    ResetRecordStat(*m_GameScene);
    RemoveFun();
    g_GiftOpenScheduler.Cancel();
    m_IsRestarting = false;

    // Reads the money, the gate and the towers from the scene, so it has to follow the whole
    // restoration.
    Redraw(scene);
    if (scene.GetLevelType() == ELevelType::Fort)
        Fort_OnTimeback();
    else if (scene.GetLevelType() == ELevelType::Boss)
        Boss_OnTimeBack(scene);
    return true;
}

void TimeBack::RemoveGift(ObjectId id)
{
    // Without its record the gift is not created again, and one still on the map counts as new and
    // is removed by the rewind.
    if (m_GameScene &&
        std::erase_if(m_GameScene->m_Objects, [id](const auto& record) { return record.ObjectId == id; }))
        Log::Info("TimeBack:RemoveGift");
}

void TimeBack::SetTowerLevel(const Tower& tower, int level)
{
    if (!m_GameScene)
        return;
    // A tower built since the snapshot matches no record, and nothing changes. A record under a
    // tower's id must hold a TowerRecord.
    for (auto& record : m_GameScene->m_Objects)
        if (record.ObjectId == tower.GetObjectId())
            std::get<TowerRecord>(record.Part).m_Level = level;
}

void TimeBack::AddTreeLift(int life)
{
    // Raises just the recorded life; the life in the running scene is not touched here.
    if (m_GameScene)
        m_GameScene->m_Life += life;
}

} // namespace hg
