/*
 * Judges the conditions of the running level. Init reads them into m_Data, battle events and the
 * tick in Update move them from Running to a verdict, and Complete and Fail carry the verdict to
 * the chip, the banner and the replay offer. Counts are read from Stat, so Stat must be up to date
 * before the matching event method is called. OnMonsterClear has to run before IsAllComplete is
 * asked at the level's end, since it settles the full-health goal.
 */
#include "battle/Quest.h"

#include "Record.h"
#include "battle/ActorTools.h"
#include "battle/Building.h"
#include "battle/SecondChance.h"
#include "battle/Stat.h"
#include "util/DebugLog.h"
#include "util/Widgets.h"

#include <algorithm>

namespace hg {
namespace {

using enum EQuest;

constexpr int kBannerTag = 9999;

// These two are met by their count even between their limit and the tick that notices it.
bool IgnoresLimitWhenMet(EQuest type)
{
    return type == BuildTowerTopLevel || type == KillMonsterByTower;
}

} // namespace

Quest& Quest::GetInstance()
{
    static Quest g_Quest;
    return g_Quest;
}

void Quest::Init()
{
    // Both are reset before the lookup, so a level without conditions ends up with an empty list
    // and no strip from the battle before.
    m_Data.clear();
    m_Node = nullptr;
    const int mode = static_cast<int>(Battle().GetDupType());
    const ConfigNode conditions = Battle().GetLevelData().GetChildByName("Quest" + std::to_string(mode));
    if (!conditions)
        return dbglog("no quest data : star={}", mode);
    for (const ConfigNode& element : conditions.Elements())
        m_Data.push_back(QuestEntry::Read(element));
}

void Quest::Update(double dt)
{
    if (HasResult(Battle()))
        return;
    // Prohibitions are not in this list: when their time is up they simply stop being watched.
    for (QuestEntry* goal :
         Running({BuildTowerTopLevel, KillMonsterInTime, KillMonsterByTower, DestroyBuilding, GetTowerFromBuilding,
                  FindTower, GetMoney, FullHP, ClearAllBuilding, GetFruit, GetFruitX})) {
        if (!goal->IsWithinLimit())
            Fail(*goal, EQuestState::Missed);
    }
    for (QuestEntry* thrift : Running({NoUseMoneyInTime})) {
        thrift->CountTime += dt;
        // With a Time of 30 this is met after 30 seconds in a row without spending, as OnUseMoney
        // sets the count back to 0. A Time of 0 is not met here.
        if (thrift->Time > 0 && thrift->CountTime >= thrift->Time)
            Complete(*thrift);
    }
    UpdateTimeNode();
}

void Quest::OnCreateTower(const std::string& type)
{
    for (QuestEntry* limit : Running({BuildTowerLimit})) {
        // Reaching the limit is allowed: with a count of 2, the third tower breaks it.
        if (limit->IsWatched() && limit->Count() > limit->Args.count)
            Fail(*limit, EQuestState::Violated);
    }
    JudgeGoals({BuildTowerTopLevel});
    ForbidType(NoBuildTower, type);
}

void Quest::OnTowerLevelup()
{
    JudgeGoals({BuildTowerTopLevel});
}

void Quest::OnUpdateMaxTowerCount()
{
    const int peak = Stat::GetInstance().m_MaxTowerCount;
    for (QuestEntry* limit : Running({BuildTowerMost})) {
        if (limit->IsWatched() && peak > limit->Args.count) {
            // GetProgressText prefers this stored value, so the peak that broke the limit stays on
            // show even if the number of towers drops later.
            limit->ProgressArg = peak;
            Fail(*limit, EQuestState::Violated);
        }
    }
}

void Quest::OnKillMonster()
{
    JudgeGoals({KillMonsterInTime, KillMonsterByTower});
    // JudgeGoals redraws the chips only when a goal is met, so the counters need this after a kill
    // that completes nothing.
    UpdateNode();
}

void Quest::OnDestroyBuilding(const std::string& type)
{
    JudgeGoals({DestroyBuilding});
    ForbidType(NoDestroyBuilding, type);
    // This kind has no count, so it can't go through JudgeGoals and asks the map directly.
    for (QuestEntry* goal : Running({ClearAllBuilding})) {
        if (goal->IsWithinLimit() && HasAllBuildingClear())
            Complete(*goal);
    }
}

void Quest::OnGetMoney()
{
    JudgeGoals({GetMoney, GetMoneyLeast});
}

void Quest::OnGetTowerFromBuilding()
{
    JudgeGoals({GetTowerFromBuilding, FindTower});
}

void Quest::OnGetFruit()
{
    // A step of 0 leaves the no-spending count alone but first fails the goals whose time ran out
    // since the last tick.
    Update(0);
    JudgeGoals({GetFruit, GetFruitX});
}

void Quest::OnUseSkill(const std::string& skill)
{
    ForbidType(NoUseSkill, skill);
}

void Quest::OnUseMoney(double amount)
{
    // Running would answer nothing once the battle has a result, so the list is walked directly
    // here and in OnMonsterAttack.
    for (QuestEntry& entry : m_Data) {
        if (amount > 0 && entry.Type == NoUseMoneyInTime && entry.State == EQuestState::Running)
            entry.CountTime = 0;
    }
    UpdateTimeNode();
}

void Quest::OnMonsterAttack()
{
    for (QuestEntry& entry : m_Data) {
        if (entry.Type == FullHP && entry.State == EQuestState::Running && !IsHomeUnhurt())
            Fail(entry, EQuestState::Missed);
    }
}

void Quest::OnMonsterClear()
{
    if (HasResult(Battle()))
        return;
    for (QuestEntry& entry : m_Data) {
        // A prohibition that is still Running has not been broken by now, so the end of the level
        // meets it, whether or not its time had run out.
        const bool holds = entry.IsProhibition() || (entry.Type == FullHP && entry.IsWithinLimit() && IsHomeUnhurt());
        if (entry.State == EQuestState::Running && holds)
            Complete(entry);
    }
}

bool Quest::IsAllComplete() const
{
    return std::ranges::all_of(m_Data, [](const QuestEntry& entry) {
        // A prohibition passes while it is still Running, but a goal must have been met. An empty
        // list counts as complete.
        return entry.IsProhibition() ? !entry.HasFailed() : entry.State == EQuestState::Met;
    });
}

bool Quest::HasAllBuildingClear() const
{
    return Building_IsAllClear();
}

void Quest::OnTimeBack()
{
    UpdateNode();
    UpdateTimeNode();
    for (const QuestEntry& entry : m_Data) {
        // Stamp leaves an existing stamp in place, so the old one must go before the restored
        // verdict can put on its own.
        RemoveStamp(entry);
        if (entry.State == EQuestState::Met)
            OnCompleteQuest(entry);
        else if (entry.HasFailed())
            OnQuestFailed(entry);
    }
}

// None once the battle has a result.
std::vector<QuestEntry*> Quest::Running(std::initializer_list<EQuest> kinds)
{
    // The pointers lead into m_Data and hold only until the list is refilled or changes its size.
    std::vector<QuestEntry*> entries;
    for (QuestEntry& entry : m_Data) {
        if (entry.State == EQuestState::Running && std::ranges::count(kinds, entry.Type) > 0 && !HasResult(Battle()))
            entries.push_back(&entry);
    }
    return entries;
}

void Quest::JudgeGoals(std::initializer_list<EQuest> kinds)
{
    for (QuestEntry* goal : Running(kinds)) {
        // Only kinds for which Count gives a number may be passed in; for the others value()
        // throws.
        const int count = goal->Count().value();
        if (!IgnoresLimitWhenMet(goal->Type)) {
            if (!goal->IsWithinLimit())
                continue;
            // Stored only while the limit holds, so the last count reached in time survives later
            // changes in Stat.
            goal->ProgressArg = count;
        }
        if (count >= goal->Args.count)
            Complete(*goal);
    }
}

void Quest::ForbidType(EQuest kind, const std::string& type)
{
    for (QuestEntry* ban : Running({kind})) {
        if (ban->IsWatched() && ban->Args.type == type)
            Fail(*ban, EQuestState::Violated);
    }
}

void Quest::Complete(QuestEntry& entry)
{
    dbglog("Quest Complete : quest.Type={}", static_cast<int>(entry.Type));
    // The state is set before the redraw because the caption is chosen from it.
    entry.State = EQuestState::Met;
    UpdateNode();
    OnCompleteQuest(entry);
}

void Quest::Fail(QuestEntry& entry, EQuestState state)
{
    dbglog("Quest Failed : quest.Type={}", static_cast<int>(entry.Type));
    entry.State = state;
    UpdateNode();
    OnQuestFailed(entry);
}

void Quest::OnCompleteQuest(const QuestEntry& entry)
{
    Stamp(entry);
}

void Quest::OnQuestFailed(const QuestEntry& entry)
{
    Stamp(entry);
    OnQuestFailedAction(entry);
    // Entries are compared by Type, so the entry itself and others of its kind don't hold the
    // offer back.
    const bool isFirstFailure = std::ranges::none_of(
        m_Data, [&](const QuestEntry& other) { return other.Type != entry.Type && other.HasFailed(); });
    if (isFirstFailure && Battle().GetLevelType() != ELevelType::Boss)
        OpenReplayUI();
}

// The description drops in from the map's top, turns red, and flutters away.
void Quest::OnQuestFailedAction(const QuestEntry& entry)
{
    const Size map = Battle().GetSizePix();
    const auto banner = OutlinedText(GetDesc(entry), 30);
    Battle().GetTmxLayer()->AddAt(banner, {map.width / 2, map.height}, kBannerTag, kBannerTag);
    // The colour steps are over after 1.5 s. The second sequence waits until 3 s, then five swings
    // of 0.2 s fill the 1 s fade, so the banner is gone after 4 s.
    banner->Run(
        Sequence(MoveBy(0.5, {0, -70}), Delay(0.5), TintTo(0, {255, 110, 150}), Delay(0.5), TintTo(0, {254, 0, 0})));
    banner->Run(Sequence(Delay(3),
                         Parallel(FadeOut(1), Repeat(5, Sequence(MoveBy(0.1, {30, -15}), MoveBy(0.1, {-30, -15})))),
                         RemoveSelf()));
}

void OpenReplayUI()
{
    if (GameScene* scene = GsMgr::GetGameScene())
        DialogBox_RePlaying_Auto(*scene, EReplayKind::QuestFailed, false,
                                 PayReturnTable(OpenReplayUI, PayReturnTable::Kind::OpenReplayUI));
}

} // namespace hg
