// Reading buffs, and how an object carries them.
#include "core/Buff.h"

#include "core/GameObject.h"
#include "core/Tables.h"

#include <algorithm>

namespace hg {
namespace {

// A stunned monster cannot be stunned again until it has been free for this long.
constexpr double kStunRespite = 1;
// Steps added up in floating point miss their mark by a hair: 1 less ten times 0.1 leaves about
// 1e-16, not 0. The slack lets such a buff end, or act, in the step where it is due.
constexpr double kLifeSlack = 1e-9;

constexpr std::pair<std::string_view, EBuffType> kBuffTypes[] = {
    {"Speed", EBuffType::Speed},
    {"CantMove", EBuffType::CantMove},
    {"Damage", EBuffType::Damage},
    {"Power", EBuffType::Power},
    {"Life", EBuffType::Life},
    {"AttackCD", EBuffType::AttackCD},
    {"CantMoveCD", EBuffType::CantMoveCD},
    {"AddBullet", EBuffType::AddBullet},
    {"AddRange", EBuffType::AddRange},
    {"Baoji", EBuffType::Baoji},
    {"AttackRange", EBuffType::AttackRange},
    {"DamageReduce", EBuffType::DamageReduce},
    {"SpeedImmune", EBuffType::SpeedImmune},
    {"CantBeAttack", EBuffType::CantBeAttack},
};

// Needs no return at the end, because Refuse always throws.
EBuffType ReadType(const ConfigNode& row)
{
    const std::string name = row.RequireString("Type");
    for (const auto& [known, type] : kBuffTypes)
        if (known == name)
            return type;
    row.Refuse("Type", "no such kind of buff");
}

// The size counts, not the sign, so a value of -0.5 is stronger than one of -0.3.
double Strength(const Buff& buff)
{
    return std::abs(buff.m_Value) + buff.m_AddPower;
}

} // namespace

// The use comes first, then the table's row, then the default: a use with a life of 3 beats a row
// with 5, and if neither has one the buff lasts the whole battle. ConflictId, Stack, Effect and
// Every are read from the row alone.
Buff ReadBuff(const ConfigNode& use)
{
    const ConfigNode row = Tables::Buffs().GetChildByName(use.RequireString("Name"));
    if (!row)
        use.Refuse("Name", "no such buff");
    const EBuffType type = ReadType(row);
    // Only these two kinds act repeatedly, so only they must have a period. The others get 0,
    // which StepBuffs takes as never acting.
    const bool acts = type == EBuffType::Damage || type == EBuffType::Life;
    return {
        .m_Type = type,
        .m_Value = use.GetFloat("Value", row.GetFloat("Value")),
        .m_Life = use.GetFloat("Life", row.GetFloat("Life", kWholeBattle)),
        .m_ConflictId = row.GetInt("ConflictId"),
        .m_Priority = static_cast<int>(use.GetFloat("Priority", row.GetInt("Priority"))),
        .m_Stack = row.GetInt("Stack"),
        .m_EffectName = row.GetString("Effect"),
        .m_ExecuteTime = acts ? row.RequirePositive("Every") : 0,
    };
}

void GameObject::AddBuffScript(const Buff& buff)
{
    if (IsImmuneTo(buff))
        return;
    const auto place = PlaceFor(buff);
    if (!place)
        return;
    // PlaceFor gives the list's size to mean a new entry; a smaller index is a rival to overwrite.
    if (*place == m_Buffs.size()) {
        m_Buffs.push_back(buff);
    } else {
        // A burn that is renewed faster than it acts must still act.
        const double ticker = m_Buffs[*place].m_Ticker;
        m_Buffs[*place] = buff;
        m_Buffs[*place].m_Ticker = ticker;
    }
    // The respite starts together with the stun and outlasts it: a stun of 2 seconds bars the next
    // one for 3. It is pushed directly, without the contest in PlaceFor.
    if (buff.m_Type == EBuffType::CantMove)
        m_Buffs.push_back({.m_Type = EBuffType::CantMoveCD, .m_Life = buff.m_Life + kStunRespite});
    RefreshBuffState();
}

bool GameObject::IsImmuneTo(const Buff& buff) const
{
    // Only a slowdown is refused; a positive speed buff gets through the immunity.
    if (buff.m_Type == EBuffType::Speed)
        return buff.m_Value < 0 && HasBuff(EBuffType::SpeedImmune);
    return buff.m_Type == EBuffType::CantMove && HasBuff(EBuffType::CantMoveCD);
}

// The index of the rival that it replaces, the end of the list when there is room, or nothing when it loses.
std::optional<std::size_t> GameObject::PlaceFor(const Buff& buff) const
{
    // Tuples compare from the left: priority decides first, then strength, then the time left.
    const auto standing = [](const Buff& rival) { return std::tuple(rival.m_Priority, Strength(rival), rival.m_Life); };
    int rivals = 0;
    std::size_t weakest = 0;
    // A conflict id of 0 skips the loop, so no rivals are counted and the buff is always appended.
    for (std::size_t index = 0; buff.m_ConflictId != 0 && index < m_Buffs.size(); ++index) {
        const Buff& other = m_Buffs[index];
        if (other.m_Type != buff.m_Type || other.m_ConflictId != buff.m_ConflictId)
            continue;
        if (++rivals == 1 || standing(other) < standing(m_Buffs[weakest]))
            weakest = index;
    }
    if (rivals < std::max(buff.m_Stack, 1))
        return m_Buffs.size();
    // Priority alone decides here, so a weaker newcomer of equal priority still replaces a
    // stronger rival. With a stack of 2, one rival leaves room for it, and two make the lesser of
    // them give way.
    return buff.m_Priority >= m_Buffs[weakest].m_Priority ? std::optional(weakest) : std::nullopt;
}

double GameObject::SumOfBuffs(EBuffType type) const
{
    double sum = 0;
    if (HasBuff(type))
        for (const Buff& buff : m_Buffs)
            sum += buff.m_Type == type ? buff.m_Value : 0;
    return sum;
}

// The list is refreshed only when something was really removed, which spares the model needless
// updates.
template <class Predicate>
void GameObject::RemoveBuffsIf(Predicate doomed)
{
    if (std::erase_if(m_Buffs, doomed) > 0)
        RefreshBuffState();
}

void GameObject::RemoveBuffByTypeAndValue(EBuffType type, double value)
{
    // Values are compared exactly, so the caller must pass the very number the buff was added
    // with. For CantBeAttack the value is ignored and each buff of that type goes.
    RemoveBuffsIf([&](const Buff& buff) {
        return buff.m_Type == type && (type == EBuffType::CantBeAttack || buff.m_Value == value);
    });
}

void GameObject::RemoveBuffsCastBy(ObjectId caster)
{
    RemoveBuffsIf([caster](const Buff& buff) { return buff.m_CasterId == caster; });
}

void GameObject::ClearBuffs()
{
    RemoveBuffsIf([](const Buff&) { return true; });
}

// Ages the buffs and lets those that are due act. Ended ones are removed after the loop, so a buff
// whose life runs out in the step of its last act still acts: with a life of 3 and a period of 1
// it acts three times. The loop stops once the object has left the battle, as its own burn may
// cause.
void GameObject::StepBuffs(double dt)
{
    bool anyOver = false;
    // By index: what a buff does may change the list.
    for (std::size_t index = 0; index < m_Buffs.size() && m_InBattle; ++index) {
        Buff& buff = m_Buffs[index];
        buff.m_Life -= dt;
        anyOver |= buff.m_Life <= kLifeSlack;
        if (buff.m_ExecuteTime <= 0 || (buff.m_Ticker += dt) < buff.m_ExecuteTime - kLifeSlack)
            continue;
        // Reset before acting, because the reference may dangle once Execute has changed the list;
        // for the same reason Execute gets a copy. Time beyond the period is dropped, so a buff
        // acts at most once a step.
        buff.m_Ticker = 0;
        Execute(Buff(buff));
    }
    if (anyOver)
        RemoveBuffsIf([](const Buff& buff) { return buff.m_Life <= kLifeSlack; });
}

void GameObject::Execute(const Buff& buff)
{
    if (buff.m_Type == EBuffType::Damage) {
        DamageThroughArmour(buff.m_Value + buff.m_AddPower, buff.m_TowerType);
    } else if (buff.m_Type == EBuffType::Life) {
        // The value is a share of full health: 0.05 on a maximum of 200 restores 10, and never
        // above the maximum.
        m_HP = std::min(m_MaxHP, m_HP + m_MaxHP * buff.m_Value);
        UpdateStatus();
    }
}

// Rebuilds the mask from nothing rather than clearing single bits, since two buffs of one type
// share a bit and one may remain. Whatever changes the list must end up here.
void GameObject::RefreshBuffState()
{
    m_BuffKinds = 0;
    std::vector<std::string> effects;
    for (const Buff& buff : m_Buffs) {
        // One bit for each type, so the enum's values must stay below 32.
        m_BuffKinds |= 1u << static_cast<int>(buff.m_Type);
        if (!buff.m_EffectName.empty())
            effects.push_back(buff.m_EffectName);
    }
    m_Model->ShowBuffEffects(effects, BuffEffectScale());
    OnBuffsChanged();
}

} // namespace hg
