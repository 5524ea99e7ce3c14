// The way out of the game: a parting offer, then the question whether to quit.
#include "GameSceneMgr.h"
#include "Globals.h"
#include "LangBridge.h"
#include "Ui/front/LoginUI.h"
#include "Ui/shop/BuyUI.h"
#include "Ui/shop/ItemGrant.h"
#include "Util.h"
#include "core/NativeUtil.h"
#include "engine/Engine.h"
#include "shop/Pay.h"

namespace hg {
namespace {

NodePtr LoadWithRays(std::string_view layout)
{
    auto panel = Layout::Load(layout);
    const auto holder = panel->Get("Bg2");
    holder->AddAt(KitSprite("light2.png"), holder->Center())->Run(Spinning(30));
    return panel;
}

void OpenQuitAlert()
{
    // Where the SDK brings its own exit dialog, that one replaces the panel below.
    if (Util_GetPlatform() == EPlatformKind::Android && g_UseSdkExitUI)
        return LangBridge_OpenQuitAlert();

    const auto panel = LoadWithRays("ui/QuitGame.json");
    const auto quit = OnTap(panel, "Button_Quit", [] { Director::Get().Quit(); });
    Util::SetUIButtonDiableWithGray(quit);
    Util_FixButtonFont(quit);
    Util_FixButtonFont(OnTap(panel, "Button_Back", GsMgr_CloseTipUI));
    GsMgr_CreateTipUI(panel);
}

void LeaveOffer()
{
    // The call names no panel, so the offer has to be closed before the question is put up.
    GsMgr_CloseTipUI();
    OpenQuitAlert();
}

void DescribePack(const NodePtr& holder, const GiftPack& pack)
{
    std::string contents;
    // The lead-in goes before the first entry and a separator before each later one, as in
    // 内含A×1、B×2. A pack without entries gives an empty text.
    for (const RewardEntry& entry : pack.gift)
        contents += fmt::format("{}{}×{}", contents.empty() ? "内含" : "、", ShopUI::GetTypeName(entry.itemType).name,
                                entry.itemCount);
    SetText(holder, "Greeting", fmt::format(g_NoteGiftTip_1, pack.name));
    SetText(holder, "Contents", contents);
    SetText(holder, "FeeLine", fmt::format(g_NoteGiftTip_2, Util::ToInt(pack.moneyValue)));
    holder->Get("FeeLine")->SetVisible(TakeShowInfo());
}

} // namespace

void BeforeOpenQuitAlert()
{
    // With the offer switched off, the player goes straight to the question.
    if (!g_ShowAGift)
        return OpenQuitAlert();

    const GiftPack& pack = ShopGiftConfig(kGrowthPack);
    const auto panel = LoadWithRays("ui/Gift_Exit.json");
    DescribePack(panel->Get("Descp"), pack);
    panel->Get("Descp")->AddAt(GiftItemRow(pack), {0, -125});
    OnTap(panel, "Button_Close", LeaveOffer);
    // The goods are copied into the handler, so it does not depend on the pack later.
    DressBuyButton(OnTap(panel, "Button_Buy", [goods = pack.buyId] {
        // A pack with nothing to buy skips the purchase. Either way the quit question follows at
        // once, without looking at how the purchase went.
        if (goods)
            BuyGoods(*goods);
        LeaveOffer();
    }));
    GsMgr_CreateTipUI(panel);
}

} // namespace hg
