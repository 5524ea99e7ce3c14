// One battle: its map, objects, money, life, clock and result.
#pragma once

#include "core/GameObject.h"
#include "core/GsMgr.h"
#include "core/Level.h"
#include "core/MonsterCreater.h"
#include "core/Targets.h"
#include "engine/Random.h"

#include <cstdint>
#include <unordered_map>

namespace hg {

class GameScene final : public Node {
public:
    GameScene(int chapterId, int levelId, EDupType mode, Level level);

    // The level.
    int GetChapterId() const { return m_ChapterId; }
    int GetLevel() const { return m_LevelId; }
    EDupType GetDupType() const { return m_Mode; }
    ELevelType GetLevelType() const { return m_Level.type; }
    const ConfigNode& GetLevelData() const { return m_Level.data; }
    // Reads the level's keys and waves again; the map stays. A file that has gone bad is logged and ignored.
    void ReloadLevelData();
    // The pool of the "Random" tower, as parallel lists.
    std::vector<std::string> GetRandomTowerTypes() const;
    std::vector<int> GetRandomTowerRates() const;

    // The map. Points are in the map node's space, which the root node shares; it is centred on the screen.
    const NodePtr& GetRootNode() const { return m_Root; }
    const Ptr<TileMap>& GetTmxLayer() const { return m_Map; }
    Size GetTileSize() const { return {kTileSize, kTileSize}; }
    Size GetSizePix() const { return {kMapWidth, kMapHeight}; }
    TilePos GetTilePosByPoint(Vec2 point) const { return kMapGrid.TileAt(point); }
    Vec2 GetPointByTilePos(TilePos tile) const { return kMapGrid.CenterOf(tile); }
    // What a tile holds now, and what the level's own data says. Beyond the map there is Star.
    EPhy GetPhyProp(TilePos tile) const;
    EPhy GetLevelGid(Vec2 point) const { return m_Level.phy.Or(kMapGrid.TileAt(point), EPhy::Star); }
    void SetPhyProp(EPhy kind, Vec2 point);
    int GetWayPathCount() const { return static_cast<int>(m_Level.paths.size()); }
    const WayPath& GetWayPath(int index) const { return m_Level.paths.at(index); }
    int GetMonsterCreaterPointCount() const { return static_cast<int>(m_Level.spawnerPoints.size()); }
    Vec2 GetMonsterCreaterPoint(int index) const { return m_Level.spawnerPoints.at(index); }

    // Objects. Lists are copies in the order of arrival, so they may be walked while objects come and go.
    void AddObject(Ptr<GameObject> object);
    // Takes it out of every query at once, without a callback. Doing so twice is harmless.
    void RemoveObject(GameObject& object);
    GameObject* FindObject(MaybeId id) const;
    std::vector<GameObject*> GetObjectTable(EGameObjectType kind) const;
    int GetObjectCount(EGameObjectType kind) const;
    GameObject* GetObjectByIndex(EGameObjectType kind, int index) const;
    std::vector<Tower*> GetTowers() const;
    std::vector<Monster*> GetMonsters() const;
    std::vector<Building*> GetBuildings() const;
    std::vector<Fruit*> GetFruits() const;
    std::vector<Bullet*> GetBullets() const;
    // Every level has both, from before the first obstacle is made.
    GameObject* GetHome() const { return GetObjectByIndex(EGameObjectType::Home, 0); }
    GameObject* GetBorn() const { return GetObjectByIndex(EGameObjectType::Born, 0); }
    MonsterCreater& GetMonsterCreater() { return m_Waves; }
    std::vector<ObjectId> ScriptGetObjectsByRange(const GameObject& centre, double radius, EGameObjectType kind) const;
    // The other towers inside a hero's aura.
    std::vector<ObjectId> ScriptGetTowersByAnimal(const Tower& hero) const;

    // Ids that the scene keeps. Those of the focus target and the flying boss are forgotten with their objects.
    MaybeId GetSelectTargetId() const { return m_SelectTargetId; }
    void SetSelectTargetId(MaybeId id);
    MaybeId GetSelectTowerId() const { return m_SelectTowerId; }
    void SetSelectTowerId(MaybeId id) { m_SelectTowerId = id; }
    MaybeId GetFortId() const { return m_FortId; }
    void SetFortId(MaybeId id) { m_FortId = id; }
    MaybeId GetFlyBossId() const { return FindObject(m_FlyBossId) ? m_FlyBossId : std::nullopt; }
    void SetFlyBossId(MaybeId id) { m_FlyBossId = id; }

    // Money, life and honey. SetMoney calls nothing back.
    double GetMoney() const { return m_Money; }
    void SetMoney(double money) { m_Money = money; }
    void AddMoney(double amount, bool notEarned, Vec2 where);
    void DecMoney(double amount);
    int GetLife() const { return m_Life; }
    void SetLife(int life, int maxLife);
    std::int64_t GetHoney() const { return m_Honey; }
    void SetHoney(std::int64_t honey) { m_Honey = honey; }

    // Time. At double speed a tick simulates two steps.
    double GetRunningTime() const;
    void SetRunningTime(double seconds);
    bool IsPause() const { return m_Paused; }
    void SetPause(bool pause) { m_Paused = pause; }
    bool IsSpeedUp() const { return m_SpeedUp; }
    void SetSpeedUp(bool speedUp) { m_SpeedUp = speedUp; }
    bool IsCountDown() const { return m_CountDown; }
    void SetCountDown(bool countDown) { m_CountDown = countDown; }
    double GetStartAnimTimer() const { return m_StartAnimTimer; }
    void SetStartAnimTimer(double seconds) { m_StartAnimTimer = seconds; }

    // Nothing is simulated while a result stands. With result step 1 the player is first offered a second chance.
    EResult GetResult() const { return m_Result; }
    void SetResult(EResult result);
    int GetResultStep() const { return m_ResultStep; }
    void SetResultStep(int step) { m_ResultStep = step; }

    // What the game tells the level.
    void SetUseTower(std::string heroType) { m_UseTower = std::move(heroType); }
    void SetUseTowerLevel(int level) { m_UseTowerLevel = level; }
    void SetUseEquip(std::string equipType) { m_UseEquip = std::move(equipType); }
    void SetUseEquipLevel(int level) { m_UseEquipLevel = level; }
    void SetAnimalPower(double power) { m_AnimalPower = power; }
    void SetHoneyMonsterType(std::string type) { m_HoneyMonsterType = std::move(type); }
    void SetIsTryOut(bool tryOut) { m_IsTryOut = tryOut; }
    bool GetDelTili() const { return m_DelTili; }
    void SetDelTili(bool due) { m_DelTili = due; }

    // A digest of the simulation: equal for two runs that went alike.
    std::uint64_t GetStateHash() const;

    // The rest is the core's.
    void SetUp();
    // The two halves of RemoveObject, between which a death is reported.
    void Withdraw(GameObject& object);
    void ForgetFocusOn(const GameObject& object);
    void SetObjectsPaused(bool pause);
    void SetObjectsSpedUp(bool speedUp);
    void BiteHome(Monster& monster);
    void ShowEffect(const std::string& name, Vec2 point, double scale, int z);
    // The effect of one hit. A crowd shows only so many at a time.
    void ShowSpark(const std::string& name, Vec2 point, double scale);
    double AskHeroPower(double base);
    int GetWeaponLevel(const std::string& equipType, int heroLevel) const;
    std::string AskHoneyMonsterType();
    const Targets& GetTargets() const { return m_Targets; }
    const std::vector<Ptr<GameObject>>& ObjectsOf(EGameObjectType kind) const;
    // The simulation draws from a stream of its own, so that no sparkle or sound can change a battle.
    bool Chance(double probability) { return m_Random.Chance(probability); }

private:
    static constexpr std::size_t kKindCount = 10;

    template <class T>
    std::vector<T*> ListOf(EGameObjectType kind) const;
    double AnimSpeed() const;
    void RefreshAnimSpeeds();

    void PlaceHomeAndGate();
    void PlaceObstacles();
    void PlaceTowers();
    void AnnounceNamedObjects();

    void Update(double seconds) override;
    void Exited() override;
    void RunStartAnim();
    void LoseIfHomeFell();
    void ReportResult();
    bool IsRunning() const;
    void Step();
    void StepAll(EGameObjectType kind);

    int m_ChapterId;
    int m_LevelId;
    EDupType m_Mode;
    Level m_Level;
    NodePtr m_Root;
    Ptr<TileMap> m_Map;
    Ptr<TileLayer> m_Phy;

    std::array<std::vector<Ptr<GameObject>>, kKindCount> m_Objects;
    std::unordered_map<ObjectId, GameObject*> m_ById;
    std::vector<Ptr<GameObject>> m_Removed; // kept until the next tick
    std::vector<GameObject*> m_Stepping;
    MonsterCreater m_Waves;
    Targets m_Targets;
    RandomStream m_Random;
    int m_SparksLeft = 0;

    MaybeId m_SelectTargetId;
    MaybeId m_SelectTowerId;
    MaybeId m_FortId;
    MaybeId m_FlyBossId;

    double m_Money;
    int m_Life = 5;
    int m_MaxLife = 5;
    std::int64_t m_Honey = 0;

    std::int64_t m_Steps = 0; // the running time
    bool m_Paused = true;
    bool m_ObjectsPaused = false;
    bool m_SpeedUp = false;
    bool m_ObjectsSpedUp = false;
    bool m_CountDown = true;
    bool m_ShowsPathMarks = true;
    double m_StartAnimTimer = 0;

    EResult m_Result = EResult::None;
    int m_ResultStep = 0;
    bool m_SecondChanceOffered = false;
    bool m_ResultReported = false;

    std::string m_UseTower = "Bear1";
    int m_UseTowerLevel = 1;
    std::string m_UseEquip;
    int m_UseEquipLevel = 1;
    double m_AnimalPower = 0;
    std::string m_HoneyMonsterType;
    bool m_IsTryOut = false;
    bool m_DelTili = false;
};

} // namespace hg
