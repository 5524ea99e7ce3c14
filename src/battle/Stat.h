// The counts of one battle, on which the win conditions rest.
#pragma once

#include <map>
#include <optional>
#include <string>

namespace hg {

class Building;
class Tower;

// Counts by type name.
using Tally = std::map<std::string, int>;

int CountOf(const Tally& tally, const std::string& type);

// A plain value: the wave snapshot copies it, and a rewind assigns the copy back.
class Stat {
public:
    struct Builds {
        int booked = 0;       // how often the build bookkeeping ran for the type
        int mostTopLevel = 0; // the most that stood at the top level at once

        bool operator==(const Builds&) const = default;
    };
    struct Damage {
        int AttackCount = 0;
        double TotalDamage = 0;

        bool operator==(const Damage&) const = default;
    };
    struct FightInfo {
        std::string m_AnimalType;
        int m_AnimalLevel = 0;
        std::string m_EquipType;
        int m_EquipLevel = 0;
        int m_UseTimeBackCount = 0;

        bool operator==(const FightInfo&) const = default;
    };

    static Stat& GetInstance();
    void Init() { *this = {}; }
    bool operator==(const Stat&) const = default;

    void OnCreateTower(const Tower& tower);
    void OnTowerLevelup(const Tower& tower);
    void OnDeleteTower();
    void OnGetTowerFromBuilding(const Tower& tower);
    void OnTowerAttack(const Tower& tower);
    void OnTowerDamage(const std::string& towerType, double damage);
    void OnKillMonster(const std::string& towerType);
    void OnDestroyBuilding(const Building& building);
    void OnGetMoney(double amount);
    void OnGetFruit(const std::string& type);
    void OnUseTimeBack() { ++m_FightInfo.m_UseTimeBackCount; }

    int GetBuildTowerCount(const std::string& type) const;
    // These two look at the map; the second leaves the hero out.
    int GetTowerCount(const std::string& type, std::optional<int> level = {}) const;
    int GetCurrentTowerCount() const;
    int GetTotalKillMonsterCount() const;
    int GetTowerCountFromBuilding() const;
    int GetTotalGetFruitCount() const;

    std::map<std::string, Builds> m_BuildTowers;
    Tally m_KillMonsters; // by the killer's type
    Tally m_DestroyBuildings;
    Tally m_TowerFromBuilding;
    Tally m_GetFruits;                                           // pick-ups that appeared, honey aside
    double m_GetMoney = 0;                                       // earned money only
    int m_MaxTowerCount = 0;                                     // the most towers at once, the hero aside
    std::map<int, std::map<std::string, Damage>> m_TowerDamages; // by wave, then by tower type
    FightInfo m_FightInfo;

private:
    void UpdateMaxTowerCount();
    Damage& DamageThisWave(const std::string& towerType);
};

} // namespace hg
