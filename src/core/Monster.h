// A monster of config/monsters.json.
#pragma once

#include "core/GameObject.h"
#include "core/Move.h"

namespace hg {

class Monster : public GameObject {
public:
    // At the start of its path, with its type's own life and speed; null for an unknown type or path, and outside a
    // battle. `waveEntry` becomes its GetExtraConfig and may be absent.
    static Ptr<Monster> ScriptCreate(const ConfigNode& waveEntry, const std::string& type, int wayPathIndex);

    Monster(const ConfigNode& waveEntry, const std::string& type, const WayPath& path, int pathIndex);

    const std::string& GetMonsterType() const { return GetTypeName(); }
    // Its type's row of the table.
    const ConfigNode& GetMonsterConfig() const { return m_Config; }
    // The wave entry that sent it; false when none did.
    const ConfigNode& GetExtraConfig() const { return m_WaveEntry; }

    Move& GetMove() { return m_Move; }
    const Move& GetMove() const { return m_Move; }
    // Null unless it is the flying boss.
    MoveFlyBoss* GetMoveFlyBoss() { return m_Flight ? &*m_Flight : nullptr; }

    int GetZOrder() const override;
    // Throws it back along its path. A boss stands firm.
    void KnockBack(double distance, double seconds);
    bool IsBoss() const { return m_IsBoss; }
    void TravelTo(Vec2 anchor);

private:
    void OnPlaced() override;
    void OnAdded() override;
    void Step(double dt) override;
    void OnHurt() override;
    void OnKilled() override;
    void OnBuffsChanged() override;
    double BuffEffectScale() const override;
    void HealNeighbours(double dt);
    void RefreshTint();

    ConfigNode m_Config;
    ConfigNode m_WaveEntry;
    Move m_Move;
    std::optional<MoveFlyBoss> m_Flight;
    bool m_IsBoss;
    double m_Pace = 1;
    double m_HealEvery;
    double m_HealTimer = 0;
    double m_FlashTime = 0;
};

} // namespace hg
