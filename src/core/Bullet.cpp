/*
 * Supplies what shots have in common, and the one kind that can be made from its tower type alone,
 * a lit bomb. The bomb counts its time in Step, swelling as it burns, and at the end of the
 * weapon's wind-up it leaves the map and strikes what its splash reaches.
 */
#include "core/Bullet.h"

#include "core/CoreListener.h"
#include "core/Depth.h"
#include "core/GameScene.h"
#include "core/Strike.h"
#include "core/Tables.h"

namespace hg {
namespace {

// Its blast grows with the campaign as a hero's weapon does, and spares neither monsters nor obstacles.
class LitBomb : public Bullet {
public:
    LitBomb(const ConfigNode& config, int level)
        : Bullet(std::string(kBombType), level, Model::Create(LevelProperty(config, level, "Anim").AsString())),
          m_Weapon(std::make_shared<Weapon>(ReadWeapon(config, level)))
    {
    }

private:
    void Step(double dt) override
    {
        m_Burnt += dt;
        // Grows steadily to 1.3 times its size by the end of the fuse, with a quick tremble of up
        // to 0.06 on top.
        GetModel()->SetScale(1 + 0.3 * m_Burnt / m_Weapon->windUp + 0.06 * std::sin(40 * m_Burnt));
        if (m_Burnt >= m_Weapon->windUp)
            Explode();
    }

    void Explode()
    {
        // Fetched while the bomb is still in battle, as the scene is needed after Remove.
        GameScene& scene = Battle();
        // Asked when it goes off, not when it is lit, so the hero's power at that moment counts.
        // It must come before the hits, which read this same weapon through the strike.
        m_Weapon->power = scene.AskHeroPower(m_Weapon->power);
        const Strike strike{.scene = &scene, .weapon = m_Weapon, .towerType = GetTowerType()};
        Remove();
        Listener().Tower_BombSound();
        strike.ShowArea(GetPosition(), m_Weapon->splash, Depth::kHitEffect);
        for (GameObject* caught : scene.GetObjectTable(EGameObjectType::MonsterAndBuilding))
            if (Targets::Reaches(GetPosition(), m_Weapon->splash, *caught))
                strike.Hit(*caught);
    }

    std::shared_ptr<Weapon> m_Weapon;
    double m_Burnt = 0;
};

} // namespace

Ptr<Bullet> Bullet::ScriptCreate(const std::string& towerType, int level)
{
    if (towerType != kBombType)
        return nullptr;
    return std::make_shared<LitBomb>(Tables::Towers().GetChildByName(towerType), level);
}

Bullet::Bullet(const std::string& towerType, int level, Ptr<Model> model)
    : GameObject(EGameObjectType::Bullet, towerType, std::move(model)), m_Level(level)
{
}

void Bullet::Remove()
{
    // A second call, or one for a bullet that was never put on the map, does nothing.
    if (IsInBattle())
        Battle().RemoveObject(*this);
}

int Bullet::GetZOrder() const
{
    return Depth::kBullet;
}

} // namespace hg
