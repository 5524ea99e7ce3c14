// A shot in flight, a lit bomb or a hero's whirlwind.
#pragma once

#include "core/GameObject.h"

namespace hg {

constexpr std::string_view kBombType = "Bomb";

class Bullet : public GameObject {
public:
    // A lit bomb that goes off where it is put. Null for any other tower type: their shots cannot be recreated.
    static Ptr<Bullet> ScriptCreate(const std::string& towerType, int level);

    Bullet(const std::string& towerType, int level, Ptr<Model> model);

    const std::string& GetTowerType() const { return GetTypeName(); }
    int GetLevel() const { return m_Level; }
    MaybeId GetShooterId() const { return m_ShooterId; }
    void SetShooterId(MaybeId id) { m_ShooterId = id; }

    // Takes it off the map without a hit.
    void Remove();

    int GetZOrder() const override;

private:
    int m_Level;
    MaybeId m_ShooterId;
};

} // namespace hg
