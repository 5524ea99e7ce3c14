// Switches scenes, and keeps to one pop-up at a time over the running one. Toasts come with it.
#pragma once

#include "Enum.h"
#include "engine/Node.h"
#include "util/Toasts.h"

namespace hg {

// How each pop-up enters. One that is not listed scales in.
namespace TipUIConfig {
inline constexpr ETipAct dialogBox = ETipAct::Down;
inline constexpr ETipAct TimeBack = ETipAct::Scale;
inline constexpr ETipAct buyHoney = ETipAct::Scale;
inline constexpr ETipAct giftUI = ETipAct::Down;
inline constexpr ETipAct shopUI = ETipAct::Right;
inline constexpr ETipAct questUI = ETipAct::Down;
inline constexpr ETipAct buyXingGuang = ETipAct::Down;
inline constexpr ETipAct achievemenUI = ETipAct::Down;
inline constexpr ETipAct moreGameUI = ETipAct::Random;
inline constexpr ETipAct chapterPreViewUI = ETipAct::Random;
inline constexpr ETipAct chooseUI = ETipAct::None;
inline constexpr ETipAct equipUI = ETipAct::Right;
inline constexpr ETipAct heroUI = ETipAct::Left;
inline constexpr ETipAct heroInfoUI = ETipAct::Left;
inline constexpr ETipAct menuUI = ETipAct::Scale;
inline constexpr ETipAct quitAlertUI = ETipAct::Scale;
inline constexpr ETipAct settingUI = ETipAct::Scale;
inline constexpr ETipAct registerUI = ETipAct::Down;
inline constexpr ETipAct promoteUI = ETipAct::Scale;
inline constexpr ETipAct showTowerUI = ETipAct::Right;
inline constexpr ETipAct treeUI = ETipAct::Scale;
inline constexpr ETipAct dayAward = ETipAct::Down;
inline constexpr ETipAct ReplayConfigUI = ETipAct::Down;
inline constexpr ETipAct LevelTip = ETipAct::Down;
inline constexpr ETipAct DayTaskUI = ETipAct::Down;
inline constexpr ETipAct AchievementUI = ETipAct::Left;
inline constexpr ETipAct gambleUI = ETipAct::Right;
inline constexpr ETipAct Festival_Activity = ETipAct::Right;
inline constexpr ETipAct FestivalgambleUI = ETipAct::Right;
inline constexpr ETipAct FestivalCollectUI = ETipAct::Left;
inline constexpr ETipAct FestivalDailyUI = ETipAct::Down;
inline constexpr ETipAct ComplainUI = ETipAct::Left;
} // namespace TipUIConfig

// Runs a new scene that holds the widget as its `UI` child.
void GsMgr_CreateFullscreenUI(const NodePtr& widget);
// Does nothing for null.
void GsMgr_RunScene(const NodePtr& scene);

struct TipOptions {
    std::string name; // what `GsMgr_IsExistUI` knows it by
    ETipAct entrance = ETipAct::Scale;
    bool noMask = false; // what lies beneath stays bright and takes touches
    ESceneTag tag = ESceneTag::TipUI;
    NodePtr parent; // the running scene when null
};

// Centres the widget on the screen in place of the current pop-up; nothing beneath it takes touches.
// GsMgr_CreateTipUI(panel, {.name = "shopUI", .entrance = TipUIConfig::shopUI}), and to close it
// OnTap(panel, "Button_Close", GsMgr_CloseTipUI).
void GsMgr_CreateTipUI(const NodePtr& widget, const TipOptions& options = {});
void GsMgr_CloseTipUI();
// Shrinks the pop-up onto the node that these child names lead to from the scene's `UI`. It stays the pop-up until it
// is gone, and then `then` runs.
void GsMgr_CloseTipUItoPos(const std::vector<std::string>& path, std::function<void()> then = {});

// Calls `then`, once, when the running scene next has no pop-up and no dialog. Whatever cannot go on until a pop-up is
// answered needs this: a late payment closes any pop-up, and a new pop-up replaces it, without a word to its owner.
void GsMgr_WhenNoTipUI(std::function<void()> then);

// Each is null when there is none.
NodePtr GsMgr_GetTipUI();
NodePtr GsMgr_GetResultTipUI();
NodePtr SceneChild(ESceneTag tag);
// Whether the current pop-up has that name.
bool GsMgr_IsExistUI(std::string_view name);

// Makes the node the running scene's only child with that tag, which is also its z-order.
void SetSceneChild(ESceneTag tag, const NodePtr& node);
void RemoveSceneChild(ESceneTag tag);

// Puts the node at the screen's centre, in place of the parent's child with that tag. A null parent is the scene.
void GsMgr_ShowNodeInCenter(NodePtr parent, const NodePtr& node, Rank z, Rank tag);

// Whether a pop-up, a dialog or a reward lies over the running scene.
bool IsCoveredByPopup();
// Asks the battle to resume; it does unless something still covers it.
void ResumeUncoveredBattle();

// What the pop-ups, the dialogs and the back key ask of the battle and the lessons, which they do not know.
class SceneListener {
public:
    virtual ~SceneListener() = default;

    virtual bool IsLessonRunning() { return false; }
    // Pauses or resumes the running battle, if there is one.
    virtual void SetBattlePause(bool /*pause*/) {}
};

// The listener must outlive its use. With none set, no lesson runs and nothing is paused.
void SetSceneListener(SceneListener& listener);
SceneListener& SceneEvents();

} // namespace hg
