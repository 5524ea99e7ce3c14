/*
 * Decides what follows a finished battle and shows it. The outcome is reported first; a loss may
 * then open a gift offer, which carries a continuation back to Init, while the other cases go to
 * Init directly. Init builds the win or the lose screen over the battle. The remaining functions
 * serve both screens: closing them, leaving for the level choice and reaching the hero screen.
 */
#include "Ui/result/ResultUI.h"

#include "GameSceneMgr.h"
#include "Globals.h"
#include "HeroConfig.h"
#include "LangBridge.h"
#include "Record.h"
#include "Ui/front/ChooseLevelUI.h"
#include "Ui/result/ResultScreens.h"
#include "Ui/shop/BuyUI.h"
#include "Ui/upgrade/HeroUI.h"
#include "battle/SkillCutIn.h"
#include "core/GsMgr.h"
#include "core/ResPool.h"
#include "engine/Widget.h"
#include "util/Sound.h"

#include <algorithm>

namespace hg::ResultUI {
namespace {

// The row of ShopGiftConfig that consoles for a loss.
std::optional<int> GiftAfterLoss(int levelId)
{
    // Level 1 depends on g_ShowAGift alone; later levels need both flags.
    if (!g_ShowAGift || (levelId != 1 && !g_ShowBGift))
        return std::nullopt;
    // Levels 1 to 3 and the even ones give row 4, the other odd ones row 2: level 3 gives 4, level
    // 5 gives 2, level 6 gives 4.
    return levelId <= 3 || levelId % 2 == 0 ? 4 : 2;
}

} // namespace

void Create(bool win, int chapterId, int levelId, EDupType mode)
{
    LangBridge_LevelInfo(win ? ELevelReport::Won : ELevelReport::Lost, levelId);
    const PlayedLevel level{chapterId, levelId, mode};
    if (const auto gift = win ? std::nullopt : GiftAfterLoss(levelId))
        OpenGiftUI(ShopGiftConfig(*gift), LossAfterOffer(level), true);
    else
        Init(win, level);
}

void Init(bool win, PlayedLevel level)
{
    // A continuation can arrive after the battle scene has gone, and there is nothing to show a
    // result over then.
    if (!GsMgr::GetGameScene())
        return;
    RemoveFun();
    Util_StopMusic();
    GsMgr_CreateTipUI(win ? WinInit(level) : LoseInit(level), {.name = "resultUI", .tag = ESceneTag::ResultTipUI});
}

PayReturnTable LossAfterOffer(PlayedLevel level)
{
    // The same table goes to the offer and to GsMgr_WhenNoTipUI, so the loss is shown whether the
    // offer ends in a payment or is just closed.
    PayReturnTable showLoss([level] { Init(false, level); });
    GsMgr_WhenNoTipUI([showLoss] { showLoss.Run(); });
    return showLoss;
}

void Close()
{
    RemoveSceneChild(ESceneTag::Mask);
    RemoveSceneChild(ESceneTag::ResultTipUI);
}

void PromoteUI(const NodePtr& center)
{
    OnTap(center, "upBtn", [] { OpenInfoUI(); });
}

bool CanRaiseAHero()
{
    return std::ranges::any_of(HeroConfig, [](const HeroRow& hero) {
        return Record::GetInstance().GetSkillLvl(hero.towerType) < kHeroTopLevel;
    });
}

void GoHome()
{
    Close();
    Record::GetInstance().setClickOutPass(false);
    ResPool::GetInstance().ClearAll();
    GsMgr_RunScene(ChooseLevelUI::Create());
    Util_PlayMusic(g_BgMusic);
}

} // namespace hg::ResultUI
