// The level map's screen: the frame around the chain of islands, and the two modes.
#include "GameSceneMgr.h"
#include "Globals.h"
#include "LandCreate.h"
#include "Record.h"
#include "Tili.h"
#include "Ui/front/ChooseLevelUI.h"
#include "Ui/front/Hub.h"
#include "Ui/front/IslandChain.h"
#include "Ui/front/Progression.h"
#include "Ui/shop/BuyUI.h"
#include "Ui/upgrade/HeroUI.h"
#include "Util.h"
#include "engine/Log.h"
#include "guidance/Tutorial.h"

namespace hg {
namespace {

constexpr int kLockTag = 1;
constexpr Vec2 kLockPlace{24, 4}; // hung from the foot of the upright Hard tab, below its caption
constexpr double kLockScale = 0.6;

// Runs when the scene is entered. The welcome lesson takes precedence, so a new player does not
// get the sign-in window on top of it.
void Greet()
{
    if (Record::GetInstance().TutorialHasFinished(kWelcomeLesson, true))
        OfferSignIn();
    else
        Tutorial_Trigger(kWelcomeLesson);
}

void ChooseMode(const NodePtr& center, EDupType mode)
{
    if (mode == EDupType::Hard && !IsHardModeUnlocked())
        return GsMgr_ShowTipWithText(LockedHardModeText());
    // Choosing the current mode again would rebuild the chain and lose the player's scroll
    // position.
    if (g_Progress.Hard == mode)
        return;
    // Set before InitUI, because the tabs, the star counter and the chain read the mode from here.
    g_Progress.Hard = mode;
    ChooseLevelUI::InitUI(center);
}

void ShowModeButton(Node& button, EDupType mode)
{
    const bool chosen = g_Progress.Hard == mode;
    button.SetScale(chosen ? 1 : 0.83).SetColor(chosen ? kWhite : Color{200, 200, 200}).SetVisible(IsHardModeShown());
}

void ShowModeButtons(const Node& center)
{
    const auto hard = center.Get("Button_Hard");
    ShowModeButton(*center.Get("Button_Normal"), EDupType::Normal);
    ShowModeButton(*hard, EDupType::Hard);
    // The same tab is shown again on each refresh, so the old lock goes first. Otherwise locks
    // would pile up, or one would remain after the mode opens.
    hard->RemoveChild(kLockTag);
    if (!IsHardModeUnlocked())
        hard->AddAt(Util_GetLockedIcon(), kLockPlace, 1, kLockTag)->SetScale(kLockScale);
}

void ShowStarCounter(const NodePtr& holder)
{
    const Record& record = Record::GetInstance();
    const auto stars = fmt::format("{}/{}", record.GetCurStars(g_Progress.Hard), record.GetTotalStars());
    Util::ReplaceWithBMFont(kNumberFont, holder, stars, 0.8)->SetPosition(CenterPos(holder, 10));
}

} // namespace

void ChooseLevelUI::CreateLevel()
{
    const auto scene = Node::Create(g_vSize);
    scene->OnEnter(Greet);
    GsMgr_RunScene(scene);

    const auto center = OpenHub("ui/ChooseLevel.json", CreateLevel_BackUI);
    // Must precede InitUI: the chain finds its buttons through this global. Clearing the other one
    // leaves the map as the hub that updates reach.
    g_ChooseLvlUIWidget = center;
    g_ChooseHeroWidget = nullptr;
    PartClouds(*center);

    OnTap(center, "Button_Home", CreateLevel_BackUI);
    OnTap(center, "Button_Power", [] { BuyUI::BuyItem(EBuyItem::Tili); });
    AddShelfStars(OnTap(center, "Button_Hero", [] { OpenInfoUI(); }));
    OnTap(center, "Button_Normal", [center] { ChooseMode(center, EDupType::Normal); });
    OnTap(center, "Button_Hard", [center] { ChooseMode(center, EDupType::Hard); });
    InitUI(center);

    // Called once directly so that the counter is right from the first moment, then once a second.
    // The timer runs on a node of this screen and looks the map up anew each time.
    const auto stamina = [] { TiliUpdate(g_ChooseLvlUIWidget.Get()); };
    stamina();
    center->Get("Image_power")->Run(Every(1, stamina));
}

// Also serves mode changes and progress updates, so its steps replace what an earlier call built.
void ChooseLevelUI::InitUI(const NodePtr& center)
{
    ShowModeButtons(*center);
    ShowStarCounter(center->Get("Chapter/Image_Background/Image_bg"));
    BuildIslandChain(center->Get<ScrollView>("PageView"));
}

void CreateLevel_BackUI()
{
    GsMgr_RunScene(ChooseLevelUI::Create());
}

} // namespace hg
