/*
 * Assembles the pop-up that is shown before a battle, for the level selected in g_Progress.
 * CreateLevelTip reads the level file, fills the areas of the layout one after another and then
 * shows the result. Pages opened from here get Reopen as a callback, which builds the preview
 * afresh so that it shows what changed there. Start puts the strengthening panel before the battle
 * when a tower is too weak.
 */
#include "Ui/front/LevelPreview.h"

#include "GameSceneMgr.h"
#include "Globals.h"
#include "HeroConfig.h"
#include "Record.h"
#include "Ui/front/ChooseLevelUI.h"
#include "Ui/front/Progression.h"
#include "Ui/shop/ShopUI.h"
#include "Ui/upgrade/HeroUI.h"
#include "Util.h"
#include "battle/LoadingScene.h"
#include "battle/Tower.h"
#include "core/Model.h"
#include "engine/Engine.h"
#include "guidance/Tutorial.h"

namespace hg {
namespace {

// Empty, after a line in the log, when the file cannot be read.
ConfigNode ReadLevel(int levelId)
{
    try {
        return ConfigNode::Load(fmt::format("Level/Level{}.json", levelId));
    } catch (const ConfigError& error) {
        Log::Error("{}", error.what());
        return {};
    }
}

void Reopen()
{
    ChooseLevelUI::CreateLevelTip();
}

void Start()
{
    // Relies on SetUpTowerRow having settled the towers' strength, which CreateLevelTip does
    // before wiring this.
    if (HasWeakTowers())
        UpdateForceStartUI();
    else
        LoadingScene::Create();
}

void ShowHero(const NodePtr& preview)
{
    const std::string chosen = HeroAt(g_HeroIndex)->towerType;
    // The carousel's index may point at a hero the player has not bought, in which case the hero
    // in use is shown.
    const std::string hero = Record::GetInstance().IsBuyHero(chosen) ? chosen : Record::GetInstance().GetUseTower();
    preview->Get("Image_Bg2/Stand")->Add(Uitl_GetHeroModel("I", hero, 0.75));
    OnTap(preview, "Button_BearLvlUp", [] { OpenInfoUI({.callBack = Reopen}); });
}

void ShowHeroBonus(const NodePtr& center)
{
    const auto bonus = center->Get("Preview/Bonus");
    bonus->SetVisible(RecommendedStrength(g_Progress.Level->Id) > 1);
    // A power of 0.15 reads as +15%.
    SetText(bonus, "Label_Bonus", fmt::format("攻击+{}%", Util::ToInt(Tower_getEquipPower() * 100)));

    const auto help = center->Get("BearHelp");
    OnTap(bonus, "Button_BearHelp", [help] { help->SetVisible(true); });
    Util_FixButtonFont(OnTap(help, "Button_Know", [help] { help->SetVisible(false); }));
    OnTap(help, "Button_Close", [help] { help->SetVisible(false); });
}

void ShowHeading(const NodePtr& center)
{
    const char* mode = g_Progress.Hard == EDupType::Hard ? " 困难" : "";
    SetText(center, "Label_Level", fmt::format("第{}关{}", g_Progress.Level->Name, mode));
    ChooseLevelUI_UpdateTreasure(center->Get("Money"));
    OnTap(center, "Money/Button_Cookies", [] { ShopUI_Open(EShopTab::Cakes, PayReturnTable(Reopen)); });
    OnTap(center->Child("Button_Close"), GsMgr_CloseTipUI);
}

} // namespace

void ChooseLevelUI::CreateLevelTip(bool openPanel)
{
    const ConfigNode level = ReadLevel(g_Progress.Level->Id);
    // ReadLevel has already logged the error. Leaving before the layout is loaded means that no
    // half-filled pop-up appears.
    if (!level)
        return;

    const auto panel = Layout::Load("ui/ChooseLevelTip.json");
    const auto center = panel->Get("Center");
    const auto preview = center->Get("Preview");
    ShowHeading(center);
    ShowLevelRecord(*preview, level);
    SetUpTowerRow(center, level);
    ShowHero(preview);
    ShowHeroBonus(center);
    SetUpLevelBuffs(center);
    Btn_Light(OnTap(preview, "Button_Start", Start), KitPath("Btn_StartGame.png"), 1, 300);
    // Goes straight to the battle, without the check for weak towers that Start makes.
    Util_FixButtonFontTxt(OnTap(center, "TowerLvUp/Button_GO", LoadingScene::Create), "直接开始");

    if (openPanel)
        UpdateForceStartUI();
    GsMgr_CreateTipUI(panel, {.name = kPreviewName, .entrance = TipUIConfig::LevelTip});
    // Triggered last, when the preview is built and on show.
    Tutorial_Trigger("UseLevelBuff");
}

} // namespace hg
