// Food and every other pick-up of config/fruits.json.
#pragma once

#include "core/GameObject.h"

namespace hg {

enum class EDownFlag {
    Down = 0,  // lies on the map; a flying fruit comes down
    InAir = 1, // popping in, flying or expired; every fruit starts so
    Eaten = 2,
};

class Fruit : public GameObject {
public:
    // The table's root, with a child for each type.
    static ConfigNode GetFruitConfig();
    static bool IsFruit(const std::string& type);

    // Null for an unknown type. `width` is the footprint of the obstacle that held it.
    static Ptr<Fruit> Create(const std::string& type, int width = 1, bool fly = false);

    Fruit(const std::string& type, int width, bool fly);

    const ConfigNode& GetConfig() const { return m_Config; }
    EFruitType GetFruitType() const;
    bool IsFood() const { return GetFruitType() == EFruitType::None; }
    int GetWidht() const { return m_Width; }

    EDownFlag GetDownFlag() const { return m_DownFlag; }
    void SetDownFlag(EDownFlag flag) { m_DownFlag = flag; }

    // A flying fruit crosses the map at speed x, swaying at speed y. Once it has come down it is plain food.
    bool IsFlyFruit() const { return m_Flying; }
    void SetFlyFruit(bool fly);
    Vec2 GetFlyFruitMoveSpeed() const { return m_FlySpeed; }
    void SetFlyFruitMoveSpeed(Vec2 speed);

    int GetZOrder() const override;

    // The player's finger; the core's touch listener calls these.
    bool CanBeTapped() const;
    bool CanBeDragged() const;
    void DragTo(Vec2 point);
    void LetGo(Tower* tower);

private:
    void OnAdded() override;
    void Step(double dt) override;
    void Fly(double dt);
    void Land();
    void Expire();
    void GlideTo(Vec2 anchor, Ease ease);
    bool IsPicked() const;

    ConfigNode m_Config;
    int m_Width;
    bool m_Flying = false;
    Vec2 m_FlySpeed{};
    EDownFlag m_DownFlag = EDownFlag::InAir;
    double m_Life; // 0 for one that stays
    double m_Age = 0;
    bool m_Held = false;
};

} // namespace hg
