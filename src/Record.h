// The save record: all of the player's progress. docs/formats/save.md describes the file.
#pragma once

#include "Enum.h"
#include "engine/Json.h"
#include "record/RecordTypes.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace hg {

class RecordListener;

inline constexpr int g_MaxTili = 5; // stamina regenerates up to this
inline int64_t g_useHoney = 0;      // honey spent in the current battle
inline int64_t g_restartNumber = 0; // replay cards spent in the current battle

// An operation that changes something saves, unless it takes a save flag or says otherwise. Times are epoch seconds.
// Whatever the file held, levels, stars and days lie within the ranges of their tables.
class Record {
public:
    static Record& GetInstance();

    void SetListener(RecordListener& listener) { m_Listener = &listener; }
    // The key for a device that has neither an id nor a MAC address.
    void SetFallbackKey(std::string key) { m_FallbackKey = std::move(key); }

    // Storage. Init resets the record to a first run's; Load then replaces it by the file's, if there is one.
    void Init();
    void Load();
    void Save();
    std::string GetKey() const;
    bool IsAlreadyLogin() const;
    void SetAlreadyLogin();
    bool GetEnableMusic() const;
    void SetEnableMusic(bool on);
    bool GetEnableSoundEffect() const;
    void SetEnableSoundEffect(bool on);

    // Counted items. DelData gives false, and takes nothing, when too few are held.
    int64_t GetData(ESaveNumType kind) const;
    void AddData(ESaveNumType kind, int64_t amount, EDataGetType source);
    bool DelData(ESaveNumType kind, int64_t amount);

    // Level results. With create, a missing result is made empty, without saving.
    std::optional<LevelResult> GetLevelData(EDupType mode, int chapterId, int levelId, bool create = false);
    int GetLevelStar(EDupType mode, int chapterId, int levelId) const;
    LevelWinOutcome OnLevelWin(EDupType mode, int chapterId, int levelId, int stars, double seconds);
    bool IsFirstWin(EDupType mode, int chapterId, int levelId) const;
    bool IsFullLife(EDupType mode, int chapterId, int levelId) const;
    bool IsClearBuild(EDupType mode, int chapterId, int levelId) const;
    bool IsEatAllFruit(EDupType mode, int chapterId, int levelId) const;
    void AddFirstWin(EDupType mode, int chapterId, int levelId);
    void AddFullLife(EDupType mode, int chapterId, int levelId);
    void AddClearBuild(EDupType mode, int chapterId, int levelId);
    void AddEatAllFruit(EDupType mode, int chapterId, int levelId);

    // Progress through the campaign. Pass counts stop at a chapter's first level without a star.
    bool IsChapterPass(EDupType mode, int chapterId) const;
    int GetPassLevelCount(EDupType mode, int chapterId) const;
    int GetTotalPassCount(EDupType mode) const;
    int GetStarOfChapter(EDupType mode, int chapterId) const;
    int GetCurStars(EDupType mode) const;
    int GetTotalStarOfChapter(int chapterId) const;
    int GetTotalStars() const;
    // The last level of the unbroken run of Normal wins; 1 before the first win.
    int GetOpenLastLevel() const;
    NextLevel GetNextLevel(int chapterId, int levelId) const;
    // The open mark is 0 until the player opens the chapter.
    int GetOpenStateOfChapter(EDupType mode, int chapterId) const;
    void SetOpenStateOfChapter(EDupType mode, int chapterId, int mark);
    void ResetChapters();
    bool IsExChange(const std::string& towerType) const;

    // Heroes and their weapons. GetUseTower gives the player the first hero when none is in use.
    int GetSkillLvl(const std::string& heroType) const;
    void AddSkillLvl(const std::string& heroType, int levels);
    bool IsBuyHero(const std::string& heroType) const;
    void AddHero(const std::string& heroType);
    void SetUseHero(const std::string& heroType);
    bool IsUseHero(const std::string& heroType) const;
    std::string GetUseTower();
    bool IsBuyEquip(const std::string& equipType) const;
    int GetEquipLvl(const std::string& equipType) const;
    bool IsUseEquip(const std::string& equipType) const;
    EquipInUse GetUseEquip() const;
    bool IsFirstSkill() const;
    void SetFirstSkill();
    bool IsMoreHoney() const;

    // The home tree and tower strengthening. A tower never strengthened has level 0.
    TreeState getTree() const;
    void AddTreeLvl(int level, int life);
    int GetTowerStrengLvl(const std::string& towerType) const;
    void SetTowerStrengLvl(const std::string& towerType, int level);
    void AddTowerStrengLvl(const std::string& towerType);

    // Stamina. The "NoDel" operations concern the unlimited period, the flag a point that the battle still owes.
    int64_t GetTili();
    void AddTili(int64_t amount, EDataGetType source);
    void DelTili(int64_t amount);
    void AddNoDelTili(int days = 30);
    bool IsNoDelTili() const;
    int64_t GetNoDelLeftTime() const;
    int64_t GetTiliChangeTime() const;
    void SetTiliChangeTime(int64_t time);
    bool GetDelTiliFlag() const;
    void SetRecordDelTiliFlag(bool due);

    // Replays and relives. Reading an expired replay right clears it; seconds extend a right that still runs.
    ReplayRight GetAuthorityRestart();
    void SetAuthorityRestart(bool bought = false, int64_t start = 0, std::optional<int64_t> seconds = {});
    bool IsCanFreeRelive() const;
    void UseFreeReliveNum();

    // Tutorials are finished either for good (global) or for the current level.
    void TutorialOnFinish(const std::string& name, bool global);
    bool TutorialHasFinished(const std::string& name, bool global) const;
    void TutorialClear(bool global);

    // Daily tasks. The first three operations draw new tasks on a new day. ClearDayAchievement does not save.
    std::vector<DayTask> GetDayAchievement();
    void ChangeDayAchievement(const std::string& key, int64_t amount, bool save = true);
    void SetDayAchievementKey(const std::string& key);
    void ClearDayAchievement();
    void SetDayTaskGet(const std::string& key);
    bool GetDayAllTaskGet() const;
    void SetDayAllTaskGet();

    // Achievements. "Get" means that the reward was claimed.
    int64_t GetAchievementNum(const std::string& key);
    bool GetAchievementComplete(const std::string& key);
    bool GetAchievementGet(const std::string& key);
    void SetAchievementNum(const std::string& key, int64_t progress, bool save);
    void SetAchievementComplete(const std::string& key, bool complete, bool save);
    void SetAchievementGet(const std::string& key, bool claimed, bool save);

    // What happens only once.
    bool HasDropRecord(const std::string& key) const;
    void AddDropRecord(const std::string& key);
    bool IsBuyFirstGift() const;
    void SetBuyFirstGift();
    bool IsBuyHongBaoGift() const;
    void SetHongBaoGift();
    bool IsBuyHongBaoGift2() const;
    void SetHongBaoGift2();
    bool HasGetGift() const;
    bool GetFestivalGift() const;
    void SetFestivalGift();
    bool GetAwardBearFree(const std::string& heroType) const;
    void SetAwardBearFree(const std::string& heroType);
    bool GetTowerIntr(const std::string& towerType) const;
    void SetTowerIntr(const std::string& towerType);

    // The host's gift-drop switch, the money paid through it (in fen), and the mark that offers the daily award.
    void SetDropGift(bool on);
    void AddRecharge(double amount);
    bool IsClickOutPass() const;
    void setClickOutPass(bool on);

    // The sign-in (no date means today), the daily login award and the turntable. SetGamleTime does not save.
    SignInState getRigster() const;
    void setRegister(int loop = 1, const std::optional<std::string>& date = {}, int days = 0);
    int GetNumberData() const;
    void AddNumberData(int days = 1);
    bool IsGetDayAward() const;
    int64_t GetGamleTime() const;
    void SetGamleTime(int64_t time);

    // Online-time rewards. SetOnlineTime adds its seconds; RefreshOnlineItem forgets the time and the claims.
    int64_t GetOnlineTime() const;
    void SetOnlineTime(int64_t seconds);
    bool GetOnlineItem(int index) const;
    void AddOnlineItem(int index);
    void RefreshOnlineItem();
    int64_t GetOnlineDate();
    void SetOnlineDate();

private:
    friend void FirstEnterGame();
    Record();

    bool IsSet(const char* flag) const;
    void StoreFlag(const char* flag, bool on);
    void Append(const char* list, const std::string& text);
    bool ListHolds(const char* list, const std::string& text) const;
    void RaiseLevelCounter(EDupType mode, int chapterId, int levelId, const char* counter);
    void CountSpend(ESaveNumType kind, int64_t amount);
    Json& TodaysTasks();
    Json& AchievementEntry(const std::string& key);

    Json m_Data;
    RecordListener* m_Listener;
    std::string m_FallbackKey;
};

// Grants the gifts of the very first start.
void FirstEnterGame();

} // namespace hg
