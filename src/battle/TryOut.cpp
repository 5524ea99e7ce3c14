/*
 * Runs a hero trial from the chest's offer to the sale that follows it. Opening the chest's panel
 * stores an offer in g_Offer; accepting it moves the offer into g_TryOutInfo and swaps the hero on
 * the map. Later the player's own hero is put back, and the same panel layout returns as a sale,
 * paid with diamonds or through the shop. OpenPanel pauses the battle for both, and CloseAndResume
 * ends the pause.
 */
#include "battle/TryOut.h"

#include "GameSceneMgr.h"
#include "Globals.h"
#include "HeroConfig.h"
#include "Record.h"
#include "Ui/shop/BuyUI.h"
#include "battle/Pause.h"
#include "battle/Quest.h"
#include "battle/Tower.h"
#include "core/Fruit.h"
#include "core/Tower.h"
#include "engine/Layout.h"
#include "shop/Pay.h"
#include "util/Geometry.h"
#include "util/HeroModel.h"
#include "util/Recipes.h"
#include "util/Widgets.h"

#include <fmt/core.h>

namespace hg {
namespace {

constexpr double kHeroScale = 0.88;
constexpr double kStarPitch = 40;

struct Offer {
    std::string hero;
    int endWave;
};

// What the open free-trial panel offers.
std::optional<Offer> g_Offer;

// An unknown type falls back to the first configured hero, so a panel has a picture and stars to
// show. Buy does its own lookup instead, and so sells nothing for an unknown type. HeroConfig must
// not be empty.
const HeroRow& RowOrFirst(const std::string& heroType)
{
    const HeroRow* row = FindHero(heroType);
    return row ? *row : HeroConfig.front();
}

void CloseAndResume()
{
    GsMgr_CloseTipUI();
    GameScene_SetPause(false);
}

void ShowHero(Node& center, const std::string& heroType)
{
    center.AddAt(KitSprite(fmt::format("hero_stage_{}.png", RowOrFirst(heroType).towerType)), {0, -72}, 3)
        ->SetScale(0.92);
    center.AddAt(KitSprite("hero_pedestal.png"), {0, -172}, 4)->SetScale(0.8);
    const auto halo = center.AddAt(KitSprite("tx_jl1.png"), {0, -75}, 3);
    halo->SetScale(1.3).SetOpacity(204).Run(Spinning(60));
    // A hero stands on its origin, so its feet go below the halo's centre.
    const auto hero = center.AddAt(Uitl_GetHeroModel("I", heroType, kHeroScale), {0, -160}, 5);
    Anim_StarFlash2(hero, 140, 140, -70, 20, 1 / kHeroScale);
}

void ShowStars(Node& center, int count)
{
    // The row is centred on x = 0: three stars stand at -40, 0 and 40, two at -20 and 20. Dividing
    // by 2.0 keeps the half step of an even count, which integer division would drop.
    for (int star = 0; star < count; ++star)
        center.AddAt(KitSprite("Star_Small.png"), {(star - (count - 1) / 2.0) * kStarPitch, 34}, 6)->SetScale(0.8);
}

void AddSparkles(Node& background)
{
    for (const Vec2 point : {Vec2{100, 100}, {150, 350}, {550, 100}, {550, 350}})
        Anim_StarFlash2(background.AddAt(Node::Create(), point, 2), 0, 0);
}

void InitTryOutUI(const NodePtr& center, const std::string& heroType)
{
    OnTap(center, "Button_Close", CloseAndResume);
    ShowHero(*center, heroType);
    AddSparkles(*center->Get("Image_Bg"));
    ShowStars(*center, RowOrFirst(heroType).heroStar);
}

// The battle is paused, and the panel has its title and its text.
NodePtr OpenPanel(const std::string& heroType, const char* title, const NodePtr& text)
{
    GameScene_SetPause(true);
    auto panel = Layout::Load("ui/BearTryOut.json");
    InitTryOutUI(panel->Get("Center"), heroType);

    const auto background = panel->Get("Image_Bg");
    background->AddAt(KitSprite(title), CenterPos(background, 0, 180), 1);
    background->AddAt(text, CenterPos(background, 0, 82), 1);
    // The note goes with the text: when OpenHeroOffer has hidden the fee line, the note is hidden
    // too. The text's visibility must therefore be settled before the panel is opened.
    background->Get("Image_Note")->SetVisible(text->IsVisible());
    GsMgr_CreateTipUI(panel);
    return panel;
}

NodePtr CreateGiftLines(const std::string& heroType)
{
    constexpr char kFont[] = "ui/font/text_gift.fnt";
    auto lines = Node::Create();
    lines->AddAt(BitmapLabel::Create(kFont, g_NoteFreeBearTip_1), {0, 12});
    lines->AddAt(BitmapLabel::Create(kFont, fmt::format(g_NoteFreeBearTip_2, Quest::GetTowerName(heroType))), {0, -13})
        ->SetScale(0.9);
    return lines;
}

std::string SpokenPrice(const HeroRow& hero)
{
    // Diamonds come first when a hero has both prices. Buy checks in the same order, so the line
    // names the currency that is charged; a hero with neither price gives an empty string.
    if (hero.buyDiamond)
        return std::to_string(*hero.buyDiamond) + "钻石";
    return hero.buyRMB ? std::to_string(*hero.buyRMB) + "元" : "";
}

NodePtr CreatePriceLine(const std::string& heroType)
{
    const CompLabelRun run{
        .Txt = fmt::format(g_NoteTryBearTip_1, Quest::GetTowerName(heroType), SpokenPrice(RowOrFirst(heroType))),
        .strokeSize = 2,
        .strokeColor = {149, 41, 0}};
    return CompLabel::CreateWithTable(
        {.Context = {run}, .Wrap = 500, .fontSize = 18, .fontColor = {254, 252, 30}, .strokeEnabled = true});
}

void StartTrial(const Offer& offer)
{
    const Tower* hero = Tower_GetAnimalTower();
    // No trial starts without a hero on the map, or when the offered hero already stands there.
    // The offer is spent all the same, since tryOutBtn_OnWork has already taken it out of g_Offer.
    if (!hero || hero->GetTowerType() == offer.hero)
        return;
    // A hero on loan from an earlier chest is not the player's own.
    const std::string own = g_TryOutInfo ? g_TryOutInfo->curBear : hero->GetTowerType();
    // A second chest replaces the running trial as a whole. With A owned, B on loan and C offered,
    // curBear stays A, tryOutBear becomes C and the free skill uses start again at 2.
    g_TryOutInfo = TryOutInfo{.curBear = own, .tryOutBear = offer.hero, .tryOutRound = offer.endWave};
    if (!Tower_ChangeAnimal(offer.hero, Record::GetInstance().GetSkillLvl(own)))
        g_TryOutInfo.reset();
}

void BuyForDiamonds(int price, const std::string& ownHero, const std::string& trialHero)
{
    Record& record = Record::GetInstance();
    // When the diamonds cannot be taken, the diamond shop opens with a way back that builds this
    // same offer anew. This path does not resume the battle.
    if (!record.DelData(ESaveNumType::Diamond, price)) {
        GsMgr_CloseTipUI();
        return BuyUI::BuyDiamond(PayReturnTable([=] { CreateTryOutIsBuyUI(ownHero, trialHero); }), price);
    }
    record.AddHero(trialHero);
    // The bought hero enters at skill level 1. During the loan he played at the level of the
    // player's own hero.
    Tower_ChangeAnimal(trialHero, 1);
    CloseAndResume();
}

void Buy(const std::string& ownHero, const std::string& trialHero)
{
    const HeroRow* row = FindHero(trialHero);
    if (row && row->buyDiamond) {
        BuyForDiamonds(*row->buyDiamond, ownHero, trialHero);
    } else if (row && row->buyRMB) {
        GsMgr_CloseTipUI();
        BuyGoods(kHeroGoods);
    }
}

} // namespace

void ResetTryOut()
{
    // Both are globals and outlive a battle scene, so they have to be cleared explicitly.
    g_TryOutInfo.reset();
    g_Offer.reset();
}

void OpenHeroOffer(const std::string& heroType, const char* title, const NodePtr& feeLine, std::function<void()> buy)
{
    feeLine->SetVisible(TakeShowInfo());
    DressBuyButton(OnTap(OpenPanel(heroType, title, feeLine), "Button_LingQu", std::move(buy)));
}

void CreateTryOutUI(const Fruit& chest)
{
    g_Offer = Offer{chest.GetConfig().GetString("TowerType"), chest.GetConfig().GetInt("TryOutRound")};
    const auto panel = OpenPanel(g_Offer->hero, "text_freetry.png", CreateGiftLines(g_Offer->hero));
    DressButton(OnTap(panel, "Button_LingQu", tryOutBtn_OnWork), "text_trynow.png");
    // With the close button hidden, the panel leaves the player only the button that accepts the
    // trial.
    panel->Get("Button_Close")->SetVisible(false);
}

void tryOutBtn_OnWork()
{
    // Emptying g_Offer while reading it makes accepting a one-time act: a second tap finds no
    // offer, and merely closes and resumes.
    if (const auto offer = std::exchange(g_Offer, std::nullopt))
        StartTrial(*offer);
    CloseAndResume();
}

void CreateTryOutIsBuyUI(const std::string& ownHero, const std::string& trialHero)
{
    // A replayed wave ends the trial again, perhaps after the hero was bought.
    if (Record::GetInstance().IsBuyHero(trialHero))
        return;
    // The swap back is made only while the trial hero is on the map, so a repeated call does not
    // replace a hero who has already returned.
    if (const Tower* hero = Tower_GetAnimalTower(); hero && hero->GetTowerType() == trialHero)
        Tower_ChangeAnimal(ownHero, Record::GetInstance().GetSkillLvl(ownHero));
    // The names are captured by value, because the tap comes after this call has returned.
    OpenHeroOffer(trialHero, "text_recommend.png", CreatePriceLine(trialHero), [=] { Buy(ownHero, trialHero); });
}

} // namespace hg
