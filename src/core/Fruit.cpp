/*
 * Takes pick-ups through their life: a flyer sways across the map until it is out of sight or
 * brought down, one on the map bobs until its time is up, and food follows the finger until let
 * go. The down flag carries the state between this code and the listener, so it is read again
 * after the listener has been told. The object's place and its model's place part during a drag
 * and meet again in a glide.
 */
#include "core/Fruit.h"

#include "core/CoreListener.h"
#include "core/Depth.h"
#include "core/GameScene.h"
#include "core/Slots.h"
#include "core/Tables.h"
#include "core/Tower.h"

#include <algorithm>

namespace hg {
namespace {

constexpr Size kTouchSize{64, 64};
constexpr Size kFlyingTouchSize{90, 90};
constexpr double kOutOfSight = 140;
constexpr double kSwaysPerSecond = 0.4;
constexpr double kWarningSeconds = 4;
constexpr double kHeldScale = 1.35;
constexpr int kGlideAction = 10;

Ptr<Model> ModelOf(const std::string& type)
{
    return Model::Create("ui/UiKit/" + Tables::Fruits().GetChildByName(type).GetString("Anim"));
}

} // namespace

ConfigNode Fruit::GetFruitConfig()
{
    return Tables::Fruits();
}

bool Fruit::IsFruit(const std::string& type)
{
    return Tables::Fruits().Has(type);
}

Ptr<Fruit> Fruit::Create(const std::string& type, int width, bool fly)
{
    return IsFruit(type) ? std::make_shared<Fruit>(type, width, fly) : nullptr;
}

Fruit::Fruit(const std::string& type, int width, bool fly)
    : GameObject(EGameObjectType::Fruit, type, ModelOf(type)), m_Config(Tables::Fruits().GetChildByName(type)),
      m_Width(width), m_Life(m_Config.GetFloat("Life"))
{
    SetFlyFruit(fly);
}

EFruitType Fruit::GetFruitType() const
{
    return static_cast<EFruitType>(m_Config.GetInt("FruitType"));
}

int Fruit::GetZOrder() const
{
    return m_Held ? Depth::kHeld : m_Flying ? Depth::kFlying : Depth::kFruit;
}

void Fruit::SetFlyFruit(bool fly)
{
    m_Flying = fly;
    SetCollideSize(fly ? kFlyingTouchSize : kTouchSize);
}

// One that starts right of the map flies to the left, whatever sign it is given.
void Fruit::SetFlyFruitMoveSpeed(Vec2 speed)
{
    // HP is compared as an x on the map here, so it must be set before this call.
    m_FlySpeed = {GetHP() > kMapWidth ? -std::abs(speed.x) : speed.x, speed.y};
}

bool Fruit::IsPicked() const
{
    return GetExtraArg(kFruitPickedSlot) == 1;
}

bool Fruit::CanBeTapped() const
{
    // A tap works while the fruit is still popping in, whereas a drag needs it lying down.
    return GetFruitType() == EFruitType::Fruit && !m_Flying && !IsPicked() && m_DownFlag != EDownFlag::Eaten;
}

bool Fruit::CanBeDragged() const
{
    return IsFood() && !m_Flying && m_DownFlag == EDownFlag::Down;
}

void Fruit::OnAdded()
{
    Listener().Fruit_OnCreate(*this);
}

void Fruit::Step(double dt)
{
    if (m_Flying && m_DownFlag == EDownFlag::Down)
        Land();
    // Held food does not age, so its time cannot run out in the player's hand.
    if (m_Held || m_DownFlag == EDownFlag::Eaten || (IsPicked() && !CanBeDragged()))
        return;
    m_Age += dt;
    if (m_Flying) {
        Fly(dt);
    } else if (m_Life > 0 && m_Age >= m_Life) {
        Expire();
    } else {
        // It bobs to catch the eye, and hurries when its time is nearly up.
        const bool hurried = m_Life > 0 && m_Life - m_Age < kWarningSeconds;
        GetModel()->SetFigureOffset({0, 5 * std::abs(std::sin(m_Age * (hurried ? 10 : 3)))});
    }
}

void Fruit::Fly(double dt)
{
    // One sway takes 2.5 seconds and ends near the height where it began; a speed y of 60 sways
    // about 24 up and down.
    const Vec2 speed{m_FlySpeed.x, m_FlySpeed.y * std::cos(2 * kPi * kSwaysPerSecond * m_Age)};
    Relocate(GetFixPosition() + speed * dt);
    if (GetFixPosition().x < -kOutOfSight || GetFixPosition().x > kMapWidth + kOutOfSight)
        Expire();
}

void Fruit::Land()
{
    const Vec2 above = GetFixPosition();
    // A flyer may come down beyond the edge: an x of -100 becomes 1, which still has a tile.
    const Vec2 onMap{std::clamp(above.x, 1.0, kMapWidth - 1), std::clamp(above.y, 1.0, kMapHeight - 1)};
    const Vec2 landing = kMapGrid.CenterOf(kMapGrid.TileAt(onMap));
    SetFlyFruit(false);
    m_Age = 0;
    // HP and max HP take the landing point's x and y, not life.
    SetHP(landing.x);
    SetMaxHP(landing.y);
    GlideTo(landing, Ease::BounceOut);
}

void Fruit::Expire()
{
    Listener().Fruit_OnTime(*this);
    Battle().RemoveObject(*this);
}

// The object is there at once; its model follows.
void Fruit::GlideTo(Vec2 anchor, Ease ease)
{
    // Relocate moves the model as well, so the place where it was seen is kept first and the glide
    // starts there.
    const Vec2 shown = GetModel()->Position();
    Relocate(anchor);
    GetModel()->SetPosition(shown).Run(MoveTo(0.3, anchor, ease), kGlideAction);
}

// Only the model follows the finger, so a snapshot finds the food where it lay.
void Fruit::DragTo(Vec2 point)
{
    // Set before GetZOrder is asked, which then puts the food at the held depth.
    m_Held = true;
    GetModel()->StopAction(kGlideAction);
    GetModel()->SetPosition(point).SetScale(kHeldScale).SetZOrder(GetZOrder());
}

void Fruit::LetGo(Tower* tower)
{
    m_Held = false;
    GetModel()->SetScale(1);
    if (tower) {
        SetExtraArg(kFruitPendingSlot, 1);
        Listener().Fruit_OnDropEnd(*tower, *this);
    } else {
        Listener().Fruit_OnDrop(*this);
    }
    // Food that was not eaten glides back to its anchor, which the drag never moved.
    const bool eaten = tower && m_DownFlag == EDownFlag::Eaten;
    if (!eaten)
        SetExtraArg(kFruitPendingSlot, 0);
    GlideTo(eaten ? tower->GetPosition() : GetFixPosition(), Ease::CubicOut);
}

} // namespace hg
