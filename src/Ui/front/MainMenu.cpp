// The main menu: the hub between battles, around the hero carousel.
#include "GameSceneMgr.h"
#include "Globals.h"
#include "HeroConfig.h"
#include "Record.h"
#include "Ui/front/ChooseLevelUI.h"
#include "Ui/front/HeroCarousel.h"
#include "Ui/front/Hub.h"
#include "Ui/front/LoginUI.h"
#include "Ui/front/Progression.h"
#include "Ui/front/SystemMenu.h"
#include "Ui/rewards/RegisterUI.h"
#include "Ui/upgrade/HeroUI.h"
#include "Util.h"
#include "guidance/Tutorial.h"

namespace hg {
namespace {

constexpr char kHeroLesson[] = "HeroLvlUp";
constexpr int kOfferedHero = 4;
constexpr int kSignInCycles = 3;

// Tutorial_Trigger comes first in the condition, so it is called on each visit. The pass flag is
// cleared only when that call answers false, Util_IsGaldo is false and the flag is still set.
void StartLesson()
{
    Record& record = Record::GetInstance();
    if (!Tutorial_Trigger(kHeroLesson) && !Util_IsGaldo() && record.IsClickOutPass())
        record.setClickOutPass(false);
}

void EnterGame()
{
    Record& record = Record::GetInstance();
    // Goes by the hero the carousel last drew, not by g_SelectHero. A hero not yet bought opens
    // its info page, and the saved choice stays as it was.
    const std::string hero = HeroAt(g_HeroIndex)->towerType;
    if (!record.IsBuyHero(hero))
        return OpenInfoUI();
    record.SetUseHero(hero);
    ChooseLevelUI::CreateLevel();
}

// Two channels put a hero that is still for sale in the window, once the lesson no longer needs the first one.
int FirstHeroShown()
{
    const bool advertises = (g_MediaCode == "Korvi" || g_MediaCode == "Zelpa") &&
                            Record::GetInstance().TutorialHasFinished(kHeroLesson, true);
    const int inUse = GetHeroUseIndex();
    // With every hero bought there is no index to advertise, so the window falls back to the hero
    // in use.
    return advertises ? GetHeroNoBuyIndex().value_or(inUse) : inUse;
}

void CreateReal()
{
    StartLesson();
    const auto center = OpenHub("ui/HeroChoose.json", BeforeOpenQuitAlert);
    g_ChooseHeroWidget = center;
    // The two handles tell which screen is up, so the map's is dropped when the menu's is set.
    g_ChooseLvlUIWidget = nullptr;

    Btn_Light(OnTap(center, "Button_EnterGame", EnterGame), KitPath("Btn_StartGame.png"), 1, 300);
    OnTap(center, "Button_Achievement", OpenStatisticsUI);
    OnTap(center, "Button_Sign", [] {
        OpenRegisterUI();
    })->SetVisible(Record::GetInstance().getRigster().loop <= kSignInCycles);
    SetUpHeroCarousel(center, FirstHeroShown());
}

void OfferLastHero()
{
    if (!Record::GetInstance().IsBuyHero(HeroAt(kOfferedHero)->towerType))
        HeroUI::BuyHero(kOfferedHero);
}

} // namespace

NodePtr ChooseLevelUI::Create(bool offerHero)
{
    auto scene = Node::Create(g_vSize);
    // The menu is built on entering, not on creation, so it reads the record as it stands then.
    // CreateReal has to come before the offers, which open over the menu; offerHero chooses one of
    // them, never both.
    scene->OnEnter([offerHero] {
        CreateReal();
        Util_PlayMusic(g_BgMusic);
        if (offerHero)
            OfferLastHero();
        else
            OfferSignIn();
    });
    return scene;
}

} // namespace hg
