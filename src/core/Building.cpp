/*
 * Sets up an obstacle from its row in the buildings table and, when there is one, from the level's
 * own entry for that piece. CreateScript turns unknown types away before the constructor reads
 * size, health and buffs from the row. After that the overrides give it its behaviour on the map:
 * the picture of a captive, a den's regular pay, the flinch and the collapse.
 */
#include "core/Building.h"

#include "core/Depth.h"
#include "core/GameScene.h"
#include "core/Remains.h"
#include "core/Slots.h"
#include "core/Tables.h"
#include "core/Tower.h"
#include "engine/Sprite.h"

namespace hg {
namespace {

constexpr double kCaptiveScale = 0.52;
constexpr double kBuffEffectMargin = 1.15;

// Looks the row up by itself because it runs for the base class, before m_Config exists.
Ptr<Model> ModelOf(const std::string& type)
{
    const ConfigNode config = Tables::Buildings().GetChildByName(type);
    return Model::Create(config.GetString("Icon"), config.GetString("AnimName"));
}

} // namespace

ConfigNode Building::GetBuildingConfig()
{
    return Tables::Buildings();
}

ConfigNode Building::GetHomeConfig()
{
    return Tables::Homes();
}

bool Building::IsBuilding(const std::string& type)
{
    return Tables::Buildings().Has(type);
}

Ptr<Building> Building::CreateScript(const std::string& type, std::shared_ptr<const TileObject> tileObject)
{
    return IsBuilding(type) ? std::make_shared<Building>(type, std::move(tileObject)) : nullptr;
}

// Having the key "MoneyCD" makes a den, whatever its value. m_Config is declared before m_IsDen
// and so is ready to be asked.
Building::Building(const std::string& type, std::shared_ptr<const TileObject> tileObject)
    : GameObject(EGameObjectType::Building, type, ModelOf(type)), m_Config(Tables::Buildings().GetChildByName(type)),
      m_TileObject(std::move(tileObject)), m_IsDen(m_Config.Has("MoneyCD"))
{
    // Width and height are in tiles, 1 when absent. The size must be set before the buffs are
    // added, since BuffEffectScale reads it.
    SetCollideSize({m_Config.GetFloat("Width", 1) * kTileSize, m_Config.GetFloat("Height", 1) * kTileSize});
    SetMaxHP(m_Config.GetFloat("HP"));
    SetHP(GetMaxHP());
    for (const ConfigNode& use : m_Config.GetChildren("Buffs"))
        AddBuffScript(ReadBuff(use));
}

std::string Building::GetExtraPropertyString(std::string_view key) const
{
    return m_TileObject ? m_TileObject->properties.GetString(key) : std::string();
}

double Building::GetExtraPropertyDouble(std::string_view key) const
{
    if (!m_TileObject)
        return 0;
    // "x" and "y" come from the corner, so properties of those names in the legend are never read.
    return key == "x"   ? m_TileObject->corner.x
           : key == "y" ? m_TileObject->corner.y
                        : m_TileObject->properties.GetFloat(key);
}

// By its front row, and one step nearer, so that a net covers its tower.
int Building::GetZOrder() const
{
    // The position is the centre, so this moves to the middle of the front row: by half a tile for
    // a height of two, by nothing for one.
    return Depth::OfStanding(GetFixPosition().y - (GetCollideSize().height - kTileSize) / 2) + 1;
}

void Building::OnAdded()
{
    if (m_Config.GetInt("ShowsCaptive") == 1)
        ShowCaptive();
}

void Building::ShowCaptive()
{
    const std::string releases = GetExtraPropertyString("Tower");
    // "Tower" may list several names parted by commas; the first one is shown. Without a comma the
    // whole text is taken.
    const std::string icon = Tower::GetIcon(releases.substr(0, releases.find(',')));
    if (!icon.empty())
        GetModel()->GetSprite()->Add(Sprite::Create("ui/Icon/" + icon + ".png"), -1)->SetScale(kCaptiveScale);
}

// A den pays for as long as it is left standing.
void Building::Step(double dt)
{
    GameObject::Step(dt);
    const double period = GetExtraArg(kDenPeriodSlot);
    // The timer runs only for a den whose period is set, because the earlier tests cut the
    // condition short.
    if (!m_IsDen || period <= 0 || (m_DenTimer += dt) < period)
        return;
    m_DenTimer = 0;
    Battle().AddMoney(GetExtraArg(kDenMoneySlot), true, GetPosition());
}

void Building::OnHurt()
{
    GetModel()->Flinch();
}

// What lies in a bubble comes out whole.
void Building::OnKilled()
{
    if (m_Config.GetInt("HasBubble") != 1)
        Remains::Collapse(*Battle().GetTmxLayer(), *this);
}

double Building::BuffEffectScale() const
{
    // A building two tiles wide gets a scale of 2.3.
    return kBuffEffectMargin * GetCollideSize().width / kTileSize;
}

} // namespace hg
