/*
 * Builds the frame that the main menu and the level map share, and keeps its changing parts up to
 * date. OpenHub loads the layout onto the running scene and passes its `Center` to one wiring
 * function for each group of buttons. It records no screen itself: the update functions find the
 * one on show through g_ChooseLvlUIWidget and g_ChooseHeroWidget, so a caller has to set these
 * after OpenHub returns. Until then an update misses the new screen.
 */
#include "Ui/front/Hub.h"

#include "GameSceneMgr.h"
#include "Globals.h"
#include "LangBridge.h"
#include "Record.h"
#include "Ui/festival/FestivalUI.h"
#include "Ui/front/ChooseLevelUI.h"
#include "Ui/front/Progression.h"
#include "Ui/front/SystemMenu.h"
#include "Ui/rewards/GambleUI.h"
#include "Ui/rewards/RegisterUI.h"
#include "Ui/shop/BuyUI.h"
#include "Ui/shop/ShopUI.h"
#include "Ui/tasks/AchievementUI.h"
#include "Ui/tasks/DayTaskUI.h"
#include "Ui/upgrade/ShowTower.h"
#include "Ui/upgrade/TreeUI.h"
#include "Util.h"
#include "battle/Tower.h"
#include "engine/Director.h"
#include "engine/Layout.h"
#include "util/DebugLog.h"

namespace hg {
namespace {

// Circling lower, a shelf button's stars would cross its caption.
constexpr double kShelfStarsRadius = 28;
constexpr Vec2 kShelfStarsRise{0, 20};

// The level map comes first, then the menu. Callers test the result, since neither may be on show.
NodePtr ShownHub()
{
    return g_ChooseLvlUIWidget ? g_ChooseLvlUIWidget.Get() : g_ChooseHeroWidget.Get();
}

void WireShop(const NodePtr& center)
{
    OnTap(center, "Money/Button_Cookies", [] { ShopUI_Open(EShopTab::Cakes); });
    OnTap(center, "Money/Button_Diamond", [] { ShopUI_Open(EShopTab::Diamonds); });
    ChooseLevelUI_UpdateTreasure(center->Get("Money"));

    const auto shop = OnTap(center, "Button_Shop", [] { ShopUI_Open(); });
    // One round takes 0.5 + 0.2 + 1 + 0.2 + 3 = 4.9 seconds. The two turns cancel out and the
    // scale ends at 1.0, so the tip does not drift as the loop repeats.
    shop->AddAt(KitSprite("btncl_shangcheng_tip.png"), CenterPos(shop, 20, 20))
        ->Run(Loop(ScaleTo(0.5, 1.8), RotateBy(0.2, 20, Ease::SineOut), RotateBy(1, -20, Ease::ElasticOut),
                   ScaleTo(0.2, 1.0), Delay(3)));
}

// The panel holds both captions, and one flag shows exactly one of them. WireGifts picks the pack
// by the same flag, so caption and pack agree.
void ShowGiftCaption(const Node& center)
{
    const bool bought = Record::GetInstance().IsBuyFirstGift();
    center.Get("Panel_Gift_2/Button_mall_new")->SetVisible(!bought);
    center.Get("Panel_Gift_2/Button_mall_up")->SetVisible(bought);
}

// The row comes as a function because it is asked at the tap: after the first gift is bought, the
// same button opens kGrowthPack without being wired again.
void WireGift(const NodePtr& panel, std::string_view name, int (*row)())
{
    // The panel is hidden rather than removed, so ShowGiftCaption can still look up its children
    // on the channel without gifts.
    panel->SetVisible(g_MediaCode != "Zelpa");
    const auto button = OnTap(panel, name, [row] { OpenGiftUI(ShopGiftConfig(row())); });
    Anim_GiftBeat(button);
    Anim_StarFlash2(button, 50, 50, 0, 30);
}

void WireGifts(const NodePtr& center)
{
    WireGift(center->Get("Panel_Gift"), "Button_mall", [] { return kSupremePack; });
    WireGift(center->Get("Panel_Gift_2"), "Button_mall_2",
             [] { return Record::GetInstance().IsBuyFirstGift() ? kGrowthPack : kNovicePack; });
    ShowGiftCaption(*center);
}

void WireTasks(const NodePtr& center)
{
    OnTap(center, "Button_Achieve", [] { OpenAchievementUI(); });
    const auto tasks = OnTap(center, "Button_Task", [] { OpenDayTaskUI(); });
    if (!DayTaskAllGet())
        Anim_Bob(tasks->AddAt(KitSprite("btn_marktip.png"), {68, 55}));
}

// The button and the locked picture share one place, so exactly one of them is visible.
void ShowTowerBookButton(const Node& center)
{
    const bool open = Record::GetInstance().GetOpenLastLevel() >= g_EachStrengthLevel;
    center.Get("Button_Tower")->SetVisible(open);
    center.Get("Image_TowerLocked")->SetVisible(!open);
}

void WireUpgrades(const NodePtr& center)
{
    OnTap(center, "Button_tree", [] { OpenTreeUI(); });
    const auto book = OnTap(center, "Button_Tower", [] { OpenShowTowerUI(); });
    AddShelfStars(book);
    Util::RegBtnFun(center, "Button_PaoTa", [] { OpenShowTowerUI(); });
    ShowTowerBookButton(*center);
}

// The buttons that only some channels, or some seasons, have.
void WireOccasionalButtons(const NodePtr& center)
{
    // These buttons are wired even when they stay hidden, so the layouts of both screens must
    // contain them.
    const auto festival = OnTap(center, "Button_Festival", [] { OpenFestivalActivityUI(); });
    festival->SetVisible(g_ActivityOpen);
    Util_AddBtnEffect(festival);

    const auto activity = OnTap(center, "Button_Activity", [] { LangBridge_GetActiveInfor(1); });
    activity->SetVisible(g_ShowActiveUI);
    Anim_Beat(activity);

    const auto phone = OnTap(center, "ServicePhone", ComplainUI_Open);
    phone->SetVisible(HasServicePhone());
    Util_AddBtnEffect(phone);
    Anim_Creep(phone);
}

} // namespace

NodePtr OpenHub(std::string_view layout, std::function<void()> onBack)
{
    dbglog("showing {}", layout);
    // Each of these screens has a full-screen painting, and the one before had too.
    Director::Get().ReleaseTextures();
    const auto root = Layout::Load(layout);
    root->SetPosition(g_vSize.Center());
    Util_RegBackAction(root, std::move(onBack));
    // The layout goes to whichever scene is running, so a caller must run its own scene first, as
    // CreateLevel does.
    SetSceneChild(ESceneTag::UI, root);

    auto center = root->Get("Center");
    Util_SetAllPercentPos(center);
    OnTap(center, "Button_System", OpenTotalUI);
    OnTap(center, "Button_Turntable", [] { GambleUI_Open(); });
    WireShop(center);
    WireGifts(center);
    WireTasks(center);
    WireUpgrades(center);
    WireOccasionalButtons(center);
    return center;
}

// With the centre raised by 20 and a radius of 28, the stars dip just 8 below the button's middle.
void AddShelfStars(const NodePtr& button)
{
    Util_AddBtnEffect(button, kShelfStarsRadius)->SetPosition(button->Center() + kShelfStarsRise);
}

void OfferSignIn()
{
    if (!RegisterUI::IsTodayRegister())
        OpenRegisterUI();
}

// The level preview uses this as well, so its `Money` node needs the same two paths. Null is
// accepted and does nothing.
void ChooseLevelUI_UpdateTreasure(const NodePtr& money)
{
    if (!money)
        return;
    ShopUI::ShowCount(money->Find("Cooking/Cookies"), ESaveNumType::Food);
    ShopUI::ShowCount(money->Find("Diamond/Cookies"), ESaveNumType::Diamond);
}

void ChooseLevelUI_UpdateGiftButton()
{
    if (const auto hub = ShownHub())
        ShowGiftCaption(*hub);
}

// The tower button is refreshed on either screen. The map is also rebuilt, which scrolls it back
// to the hero.
void ChooseLevelUI_UpdateProgress()
{
    if (const auto hub = ShownHub())
        ShowTowerBookButton(*hub);
    if (const auto map = g_ChooseLvlUIWidget.Get())
        ChooseLevelUI::InitUI(map);
}

} // namespace hg
