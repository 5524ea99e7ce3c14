// The record's heroes, weapons, home tree and tower strengths.
#include "EquipConfig.h"
#include "Record.h"
#include "record/RecordListener.h"

namespace hg {
namespace {

// Handed out by GetUseTower when no hero is in use, and left out of collect_01.
constexpr char kFirstHero[] = "Bear1";

bool IsInUse(const Json& entry)
{
    return entry["isUse"].AsInt() == 1;
}

// Does nothing when the type has no entry.
void UseOnly(Json& entries, const std::string& type)
{
    // Checked before the loop, since an unknown type would otherwise clear every mark and leave
    // nothing in use.
    if (!entries.Has(type))
        return;
    for (const auto& [key, entry] : entries.Members())
        entries.Slot(key).Set("isUse", key == type ? 1 : 0);
}

} // namespace

// A hero without a stored level counts as level 1.
int Record::GetSkillLvl(const std::string& heroType) const
{
    return m_Data["m_SkillData"][heroType].AsInt(1);
}

void Record::AddSkillLvl(const std::string& heroType, int levels)
{
    const int level = GetSkillLvl(heroType) + levels;
    m_Data.Slot("m_SkillData").Set(heroType, level);
    // The hero's weapon rises by the same number of levels, from its own level. A hero at 3 with a
    // weapon at 5, raised by 2, ends at 5 and 7.
    const std::string equipType = Util_GetEquipTypeByTowerType(heroType);
    const int equipLevel = GetEquipLvl(equipType) + levels;
    m_Data.Slot("m_Equip").Slot(equipType).Set("curLvl", equipLevel);

    // Both are reported again at each raise that ends at or above the top level, not only when it
    // is first reached.
    if (FindHero(heroType) && level >= kHeroTopLevel) {
        m_Listener->OnCollected("collect_03", false);
        m_Listener->OnCollected("collect_04", false);
    }
    m_Listener->OnSkillLevelRaised(heroType, level);
    Save();
}

// A hero on trial has an entry too, so the entry alone does not prove a purchase.
bool Record::IsBuyHero(const std::string& heroType) const
{
    const Json& entry = m_Data["m_Hero"][heroType];
    return entry.IsObject() && !entry["isTryOut"].AsBool();
}

void Record::AddHero(const std::string& heroType)
{
    // Slot gives null for a hero without an entry. One that exists is kept, so adding a hero twice
    // loses nothing.
    Json& hero = m_Data.Slot("m_Hero").Slot(heroType);
    if (hero.IsNull())
        hero = Json::Object({{"isUse", 0}});
    hero.Erase("isTryOut"); // a hero who is paid for is owned
    Json& equip = m_Data.Slot("m_Equip").Slot(Util_GetEquipTypeByTowerType(heroType));
    // Only a missing weapon starts at level 1; one already raised keeps its level.
    if (equip.IsNull())
        equip = Json::Object({{"curLvl", 1}, {"isUse", 0}});

    if (heroType != kFirstHero)
        m_Listener->OnCollected("collect_01", false);
    m_Listener->OnCollected("collect_02", false);
    // Comes last because only types with an entry can be put to use. It also saves what was added
    // above.
    SetUseHero(heroType);
}

void Record::SetUseHero(const std::string& heroType)
{
    UseOnly(m_Data.Slot("m_Hero"), heroType);
    UseOnly(m_Data.Slot("m_Equip"), Util_GetEquipTypeByTowerType(heroType));
    // Saved before the listener hears of it, so the stored choice is already the new one.
    Save();
    m_Listener->OnHeroSelected();
}

bool Record::IsUseHero(const std::string& heroType) const
{
    return IsInUse(m_Data["m_Hero"][heroType]);
}

// The first hero in the order of the config who is in use wins. If there is none, the first hero
// is added and put to use, so this getter can change the record, save it and call the listener.
std::string Record::GetUseTower()
{
    for (const HeroRow& hero : HeroConfig)
        if (IsUseHero(hero.towerType))
            return hero.towerType;
    AddHero(kFirstHero);
    return kFirstHero;
}

bool Record::IsBuyEquip(const std::string& equipType) const
{
    return m_Data["m_Equip"].Has(equipType);
}

int Record::GetEquipLvl(const std::string& equipType) const
{
    return m_Data["m_Equip"][equipType]["curLvl"].AsInt(1);
}

bool Record::IsUseEquip(const std::string& equipType) const
{
    return IsInUse(m_Data["m_Equip"][equipType]);
}

EquipInUse Record::GetUseEquip() const
{
    for (const EquipRow& equip : EquipConfig)
        if (IsUseEquip(equip.towerType))
            return {equip.towerType, GetEquipLvl(equip.towerType)};
    // With no weapon in use the first row stands in at level 1, and unlike GetUseTower nothing is
    // stored.
    return {EquipConfig.front().towerType, 1};
}

// The flag is stored the other way round: true until SetFirstSkill has been called.
bool Record::IsFirstSkill() const
{
    return !IsSet("m_FirstSkill");
}

void Record::SetFirstSkill()
{
    StoreFlag("m_FirstSkill", true);
}

bool Record::IsMoreHoney() const
{
    return IsSet("m_MoreHoney");
}

TreeState Record::getTree() const
{
    const Json& tree = m_Data["m_Tree"];
    return {.lvl = tree["lvl"].AsInt(), .life = tree["life"].AsInt()};
}

// Sets the level and life as given, without adding to the old ones.
void Record::AddTreeLvl(int level, int life)
{
    Json& tree = m_Data.Slot("m_Tree");
    tree.Set("lvl", level);
    tree.Set("life", life);
    m_Listener->OnCollected("collect_05", false);
    Save();
}

int Record::GetTowerStrengLvl(const std::string& towerType) const
{
    return m_Data["m_TowerStrengLvlData"][towerType].AsInt();
}

void Record::SetTowerStrengLvl(const std::string& towerType, int level)
{
    m_Data.Slot("m_TowerStrengLvlData").Set(towerType, level);
    Save();
}

// A stored level of 2 becomes 3. Saving is left to the setter.
void Record::AddTowerStrengLvl(const std::string& towerType)
{
    SetTowerStrengLvl(towerType, GetTowerStrengLvl(towerType) + 1);
}

} // namespace hg
