// A level's win conditions: goals to reach and prohibitions to keep.
#pragma once

#include "core/Enums.h"
#include "engine/Node.h"

namespace hg {

class ConfigNode;

enum class EQuestState {
    Running = 0,
    Met = 1,
    Missed = 2, // out of time, or the home was bitten
    Violated = 3,
};

struct QuestArgs {
    std::string type{}; // the tower, obstacle or pick-up that is meant, if any
    int count = 0;

    bool operator==(const QuestArgs&) const = default;
};

struct QuestEntry {
    EQuestState State = EQuestState::Running;
    EQuest Type{};
    QuestArgs Args{};
    double Time = 0;                  // the limit in seconds of battle time; 0 for none
    std::optional<int> ProgressArg{}; // the count reached within the limit
    double CountTime = 0;             // seconds since money was last spent

    // From the "Type", "Args" and "Time" of an element of a level's "Quest1" to "Quest3".
    static QuestEntry Parse(EQuest type, const std::string& args, double time);
    static QuestEntry Read(const ConfigNode& element);

    bool HasFailed() const { return State == EQuestState::Missed || State == EQuestState::Violated; }
    bool IsProhibition() const;
    // In the running battle: a goal still counts, a prohibition is still watched, and what the entry counts.
    bool IsWithinLimit() const;
    bool IsWatched() const;
    std::optional<int> Count() const;
    bool operator==(const QuestEntry&) const = default;
};

class Quest {
public:
    static Quest& GetInstance();

    // Reads the conditions of the running battle's level and mode.
    void Init();
    void Update(double dt);

    // Events of the battle. They do nothing once it has a result.
    void OnCreateTower(const std::string& type);
    void OnTowerLevelup();
    void OnUpdateMaxTowerCount();
    void OnKillMonster();
    void OnDestroyBuilding(const std::string& type);
    void OnGetMoney();
    void OnGetTowerFromBuilding();
    void OnGetFruit();
    void OnUseSkill(const std::string& skill);
    // These two act even then.
    void OnUseMoney(double amount);
    void OnMonsterAttack();

    // Closes what can only be met by the level's end.
    void OnMonsterClear();
    bool IsAllComplete() const;
    bool HasAllBuildingClear() const;
    // After a rewind has put `m_Data` back.
    void OnTimeBack();

    // Texts. The names are "" for an unknown type.
    static std::string GetDesc(const QuestEntry& entry);
    static std::string GetDescByString(const ConfigNode& element);
    static std::string GetTowerName(const std::string& type);
    static std::string GetBuildingName(const std::string& type);
    static std::string GetFruitName(const std::string& type);
    static std::string GetTimeString(double seconds);
    // As in "3/5"; nothing for a kind that counts nothing.
    static std::optional<std::string> GetProgressText(const QuestEntry& entry);
    static std::optional<std::string> GetIconName(const QuestEntry& entry);

    // The HUD's strip of chips.
    NodePtr CreateNode();
    void UpdateNode();

    std::vector<QuestEntry> m_Data;

private:
    std::vector<QuestEntry*> Running(std::initializer_list<EQuest> kinds);
    void JudgeGoals(std::initializer_list<EQuest> kinds);
    void ForbidType(EQuest kind, const std::string& type);
    void Complete(QuestEntry& entry);
    void Fail(QuestEntry& entry, EQuestState state);
    void OnCompleteQuest(const QuestEntry& entry);
    void OnQuestFailed(const QuestEntry& entry);
    static void OnQuestFailedAction(const QuestEntry& entry);

    double CreateInfoNode(double x, const QuestEntry& entry);
    void UpdateTimeNode();
    int GetQuestNodeTag(const QuestEntry& entry) const;
    NodePtr ChipOf(const QuestEntry& entry) const;
    void Stamp(const QuestEntry& entry);
    void RemoveStamp(const QuestEntry& entry);

    Handle<> m_Node;
};

// The picture of a condition; nothing for an unknown kind or type.
std::optional<std::string> Quest_GetIconName(EQuest type, const QuestArgs& args);
// As in "差3个", or that the condition is met when nothing is missing.
std::string GetQuestDesStr(const std::string& prefix, int missing);

// Offers to replay the wave in which a condition failed.
void OpenReplayUI();

} // namespace hg
