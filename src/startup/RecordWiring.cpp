/*
 * Passes changes in the save record on to the screens, the battle and the achievements, and
 * answers the record's questions about day tasks and chapters. ConnectRecord registers the one
 * listener that does this. The record can change while a screen or a battle is absent, so several
 * handlers first check that theirs exists.
 */
#include "startup/RecordWiring.h"

#include "GameSceneMgr.h"
#include "Record.h"
#include "Ui/battle/LevelSceneUI.h"
#include "Ui/front/ChooseLevelUI.h"
#include "Ui/front/Progression.h"
#include "battle/BattleState.h"
#include "battle/TimeBack.h"
#include "battle/Tower.h"
#include "battle/TryOut.h"
#include "core/GameScene.h"
#include "core/GsMgr.h"
#include "core/Tower.h"
#include "guidance/Achievement.h"
#include "guidance/AchievementConfig.h"
#include "record/RecordListener.h"
#include "util/Text.h"

namespace hg {
namespace {

// Not the record's hero in use, whom the hero screens can change while the battle goes on.
std::string OwnHeroOfBattle()
{
    // A hero on trial comes first, then the one standing on the field. Before any stands there,
    // the first of the chosen towers counts, and with none chosen the result is empty.
    if (g_TryOutInfo)
        return g_TryOutInfo->curBear;
    if (const Tower* hero = Tower_GetAnimalTower())
        return hero->GetTowerType();
    return g_BuildTowers.Towers.empty() ? "" : g_BuildTowers.Towers.front();
}

class GameRecordListener final : public RecordListener {
public:
    void OnGain(ESaveNumType kind, int64_t amount) override
    {
        if (kind == ESaveNumType::Honey)
            LevelSceneUI_OnHoneyBuy();
        Achievement_UpdateMoney(kind, amount, false);
    }

    void OnTreasureChanged() override
    {
        // Either screen may be absent, and if both exist both are updated.
        for (const NodePtr& hub : {g_ChooseLvlUIWidget.Get(), g_ChooseHeroWidget.Get()})
            if (hub)
                ChooseLevelUI_UpdateTreasure(hub->Find("Money"));
        // The pop-up is searched for its money display only while LevelTip exists.
        if (GsMgr_IsExistUI("LevelTip"))
            ChooseLevelUI_UpdateTreasure(GsMgr_GetTipUI()->Find("Center/Money"));
    }

    void OnHoneyUsed() override { Achievement_UpdateBattle_4(1, false); }

    void OnHeroSelected() override { ChooseLevelUI_UpdateHeroModel(); }

    void OnSkillLevelRaised(const std::string& heroType, int level) override
    {
        GameScene* scene = GsMgr::GetGameScene();
        // Raising the skill of a hero who is not in this battle must not change the level of the
        // one who is.
        if (!scene || heroType != OwnHeroOfBattle())
            return;
        // The scene learns the level even when no hero stands on the field. If one does, the tower
        // and TimeBack have to get the same level, or they would disagree.
        scene->SetUseEquipLevel(level);
        if (Tower* hero = Tower_GetAnimalTower()) {
            hero->SetLevel(level);
            TimeBack::GetInstance().SetTowerLevel(*hero, level);
        }
    }

    void OnLevelWon(EDupType mode, int chapterId, int levelId) override
    {
        Achievement_UpdateLevel(levelId, mode, true);
        Achievement_UpdateStar(chapterId, mode, true);
    }

    void OnCollected(const std::string& key, bool save) override { Achievement_UpdateCollect(key, 1, save); }

    void DrawDayTasks() override { Achievement_RandomDay(); }

    std::optional<int64_t> DayTaskTarget(const std::string& key) override
    {
        // An unknown key gives an empty result, which the record can tell apart from a target of
        // 0.
        const DayTaskRow* task = FindDayTask(key);
        return task ? std::optional<int64_t>(task->param1) : std::nullopt;
    }

    void OnDayTaskComplete(const std::string& key) override
    {
        // The key must be one that FindDayTask knows. The number put into the text is the same
        // param1 that DayTaskTarget reports as the target.
        const DayTaskRow& task = *FindDayTask(key);
        AchievementCompleteTip(ECompleteTip::DayTask, Util::FillNumber(task.des, task.param1));
    }

    bool IsChapterOpen(const ChapterEntry& chapter) override
    {
        return ChooseLevelUI_GetChapterOpenState(chapter) == EChapterState::Open;
    }
};

} // namespace

void ConnectRecord()
{
    // Static, so the listener still exists after this function returns. Connecting again hands
    // over the same object.
    static GameRecordListener listener;
    Record::GetInstance().SetListener(listener);
}

} // namespace hg
