// One win condition: how it is read, what it counts, and how it is described.
#include "battle/Quest.h"

#include "Globals.h"
#include "Record.h"
#include "battle/ActorTools.h"
#include "battle/Stat.h"
#include "battle/Tower.h"
#include "core/Building.h"
#include "core/Fruit.h"
#include "core/Tower.h"
#include "util/DebugLog.h"
#include "util/Numbers.h"
#include "util/Text.h"

namespace hg {
namespace {

using enum EQuest;

// Parse relies on this list to know that the first piece of the arguments is the count and not a
// type.
bool TakesOnlyACount(EQuest type)
{
    return type == BuildTowerMost || type == KillMonsterInTime || type == FindTower || type == GetMoney ||
           type == GetMoneyLeast || type == GetFruitX;
}

// The description without its time limit.
std::optional<std::string> DemandOf(const QuestEntry& entry)
{
    const auto& [type, count] = entry.Args;
    switch (entry.Type) {
    case BuildTowerMost:
        return fmt::format("最多只能建造{}个炮塔", count);
    case BuildTowerTopLevel:
        return fmt::format("建造{}个顶级的【{}】", count, Quest::GetTowerName(type));
    case BuildTowerLimit:
        return fmt::format("最多只能建造{}个【{}】", count, Quest::GetTowerName(type));
    case NoBuildTower:
        return fmt::format("禁止建造【{}】", Quest::GetTowerName(type));
    case KillMonsterInTime:
        return fmt::format("消灭{}个怪物", count);
    case KillMonsterByTower:
        return fmt::format("由【{}】消灭{}个怪物", Quest::GetTowerName(type), count);
    case DestroyBuilding:
        return fmt::format("消灭{}个【{}】", count, Quest::GetBuildingName(type));
    case GetTowerFromBuilding:
        return fmt::format("找出{}个【{}】", count, Quest::GetTowerName(type));
    case NoDestroyBuilding:
        return fmt::format("不能消灭【{}】", Quest::GetBuildingName(type));
    case FindTower:
        return fmt::format("找出{}个炮塔", count);
    case GetMoney:
        return fmt::format("获得{}熊币", count);
    case GetMoneyLeast:
        return fmt::format("至少获得{}熊币", count);
    case NoUseSkill:
        return "不能使用技能";
    case FullHP:
        return "满血通关";
    case ClearAllBuilding:
        return "清除所有障碍物";
    case GetFruit:
        return fmt::format("找出{}个【{}】", count, Quest::GetFruitName(type));
    case GetFruitX:
        return fmt::format("找出{}个道具", count);
    default:
        // NoUseMoneyInTime ends up here too, but GetDesc words it before it asks for a demand.
        return std::nullopt;
    }
}

std::optional<std::string> PictureIn(const std::string& folder, const std::string& stem)
{
    // An empty stem must not become a path made of the folder and ".png" alone, so callers get
    // nothing and can leave the picture out.
    return stem.empty() ? std::nullopt : std::optional(folder + stem + ".png");
}

// A limit that has its verdict shows the count at which it got it.
std::optional<int> ShownCount(const QuestEntry& entry)
{
    const bool isMet = entry.State == EQuestState::Met;
    // The live count may move on after the verdict, so a met limit of 5 is shown as 5/5 whatever
    // stands on the map.
    if (isMet && (entry.Type == BuildTowerMost || entry.Type == BuildTowerTopLevel))
        return entry.Args.count;
    // The first tower too many broke the limit, so a limit of 2 is shown as 3/2 even if more were
    // built or some have gone since.
    if (entry.Type == BuildTowerLimit && entry.State == EQuestState::Violated)
        return entry.Args.count + 1;
    // These kinds start at 0 and then show just the count that JudgeGoals stored within the limit,
    // so finds made too late don't appear.
    if (entry.Type == FindTower || entry.Type == GetFruit || entry.Type == GetFruitX)
        return entry.ProgressArg.value_or(0);
    // Kinds that JudgeGoals stores nothing for, such as KillMonsterByTower, fall through to the
    // live count.
    return entry.ProgressArg ? entry.ProgressArg : entry.Count();
}

} // namespace

QuestEntry QuestEntry::Parse(EQuest type, const std::string& args, double time)
{
    auto pieces = Util::SplitString(args, ",");
    // Puts an empty type in front, so that the count is the second piece for these kinds as well:
    // "20" becomes "" and "20", hence a count of 20.
    if (TakesOnlyACount(type))
        pieces.insert(pieces.begin(), "");
    // Guarantees two pieces for the indexing below: missing ones are filled with empty strings and
    // extra ones dropped.
    pieces.resize(2);
    // "Hero,5" asks for 5 kills by the tower in use. The name is resolved on reading, so the entry
    // keeps that tower even if the choice changes later.
    if (type == KillMonsterByTower && pieces[0] == "Hero")
        pieces[0] = Record::GetInstance().GetUseTower();
    return {.Type = type, .Args = {pieces[0], Util::ToInt(NumberIn(pieces[1]))}, .Time = time};
}

QuestEntry QuestEntry::Read(const ConfigNode& element)
{
    // The number is cast unchecked. One that matches no kind gets no count, no icon and the
    // fallback description.
    return Parse(static_cast<EQuest>(element.GetInt("Type")), element.GetString("Args"), element.GetFloat("Time"));
}

// The kinds that pass unless they are broken. IsAllComplete, OnMonsterClear and the chips all
// depend on this split, so a new kind that forbids something must be added here. NoUseMoneyInTime
// is left out because it has to be earned by waiting.
bool QuestEntry::IsProhibition() const
{
    return Type == BuildTowerMost || Type == BuildTowerLimit || Type == NoBuildTower || Type == NoDestroyBuilding ||
           Type == NoUseSkill;
}

bool QuestEntry::IsWithinLimit() const
{
    // The limit itself still counts: with a Time of 60, a goal reached at exactly 60 seconds is
    // met.
    return Time <= 0 || Battle().GetRunningTime() <= Time;
}

bool QuestEntry::IsWatched() const
{
    // Here the limit is excluded: with a Time of 60, a tower built at exactly 60 seconds breaks
    // nothing.
    return Time <= 0 || Battle().GetRunningTime() < Time;
}

// Reads the live totals on each call and stores nothing, so the answer can fall as well as rise.
// Kinds without a number answer nothing, and callers must allow for that.
std::optional<int> QuestEntry::Count() const
{
    const Stat& stat = Stat::GetInstance();
    switch (Type) {
    case BuildTowerMost:
        // The chip counts the towers standing now, while OnUpdateMaxTowerCount judges by the peak.
        return stat.GetCurrentTowerCount();
    case BuildTowerTopLevel:
        // Only towers at the top level count, which is why an upgrade has to be judged as well as
        // a new tower.
        return stat.GetTowerCount(Args.type, kTowerTopLevel);
    case BuildTowerLimit:
        return stat.GetTowerCount(Args.type);
    case KillMonsterInTime:
        return stat.GetTotalKillMonsterCount();
    case KillMonsterByTower:
        return CountOf(stat.m_KillMonsters, Args.type);
    case DestroyBuilding:
        return CountOf(stat.m_DestroyBuildings, Args.type);
    case GetTowerFromBuilding:
        return CountOf(stat.m_TowerFromBuilding, Args.type);
    case FindTower:
        return stat.GetTowerCountFromBuilding();
    case GetMoney:
    case GetMoneyLeast:
        return Util::ToInt(stat.m_GetMoney);
    case GetFruit:
        return CountOf(stat.m_GetFruits, Args.type);
    case GetFruitX:
        return stat.GetTotalGetFruitCount();
    default:
        return std::nullopt;
    }
}

std::string Quest::GetDesc(const QuestEntry& entry)
{
    // The time stands inside this sentence, so it must not also be put in front as it is for the
    // other kinds.
    if (entry.Type == NoUseMoneyInTime)
        return fmt::format("任意{}不消耗熊币", GetTimeString(entry.Time));
    const auto demand = DemandOf(entry);
    if (!demand)
        return "not finish";
    // A goal of 20 kills with a Time of 60 reads "60秒内消灭20个怪物"; with a Time of 0 the demand stands
    // alone.
    return entry.Time > 0 ? GetTimeString(entry.Time) + *demand : *demand;
}

std::string Quest::GetDescByString(const ConfigNode& element)
{
    return element.Has("Type") ? GetDesc(QuestEntry::Read(element)) : "nil";
}

std::string Quest::GetTowerName(const std::string& type)
{
    return Tower::ConfigOf(type).GetString("Name");
}

std::string Quest::GetBuildingName(const std::string& type)
{
    return Building::GetBuildingConfig().GetChildByName(type).GetString("Name");
}

std::string Quest::GetFruitName(const std::string& type)
{
    return Fruit::GetFruitConfig().GetChildByName(type).GetString("Name");
}

std::string Quest::GetTimeString(double seconds)
{
    // The g format drops trailing zeros: 90.0 gives "90秒内" and 7.5 gives "7.5秒内".
    return fmt::format("{:g}秒内", seconds);
}

std::optional<std::string> Quest::GetProgressText(const QuestEntry& entry)
{
    const auto count = ShownCount(entry);
    return count ? std::optional(fmt::format("{}/{}", *count, entry.Args.count)) : std::nullopt;
}

std::optional<std::string> Quest::GetIconName(const QuestEntry& entry)
{
    return Quest_GetIconName(entry.Type, entry.Args);
}

std::optional<std::string> Quest_GetIconName(EQuest type, const QuestArgs& args)
{
    // There is no default, so a kind without a case drops out of the switch, is logged and gets no
    // picture. Quest::CreateNode then makes no chip for it.
    switch (type) {
    case BuildTowerMost:
    case FindTower:
        return "ui/UiKit/icontask_tower.png";
    case BuildTowerTopLevel:
    case BuildTowerLimit:
    case NoBuildTower:
    case GetTowerFromBuilding:
        return PictureIn(g_UiIconPath, Tower_GetIcon(args.type));
    case KillMonsterInTime:
    case KillMonsterByTower:
        return "ui/UiKit/icontask_monster1.png";
    case DestroyBuilding:
    case NoDestroyBuilding:
        return PictureIn(g_UiKitPath, Building::GetBuildingConfig().GetChildByName(args.type).GetString("TaskIcon"));
    case GetMoney:
    case GetMoneyLeast:
    case NoUseMoneyInTime:
        return "ui/UiKit/icontask_coin.png";
    case NoUseSkill:
        return "ui/UiKit/iconls_coin.png";
    case FullHP:
        return "ui/UiKit/icontask_hp.png";
    case ClearAllBuilding:
        return "ui/UiKit/icontask_tombstone.png";
    case GetFruit:
        return PictureIn(g_UiKitPath, Fruit::GetFruitConfig().GetChildByName(args.type).GetString("TaskIcon"));
    case GetFruitX:
        return "ui/UiKit/icontask_food.png";
    }
    dbglog("not find icon, questType={}", static_cast<int>(type));
    return std::nullopt;
}

} // namespace hg
