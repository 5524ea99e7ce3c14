/*
 * Carries a purchase from the request to the reward. BuyGoods looks the goods up, then grants them
 * at once, asks the player first or sends the request to the host. Await notes the goods, the
 * scene, the open pop-up and the continuation in variables that the whole file shares. BuySuccess
 * and BuyFailure end the wait through RunContinuation. There is room for one wait, so a new
 * purchase replaces the one before it.
 */
#include "shop/Pay.h"

#include "DialogBox.h"
#include "GameSceneMgr.h"
#include "Globals.h"
#include "LangBridge.h"
#include "Record.h"
#include "Ui/shop/ShopUI.h"
#include "engine/Director.h"
#include "shop/GoodsGrants.h"
#include "shop/PayCodeConfig.h"
#include "util/Channel.h"
#include "util/DebugLog.h"

#include <algorithm>

namespace hg {
namespace {

// Goods 1001, at 400 fen, cost 4 yuan.
constexpr double kFenPerYuan = 100;
constexpr double kLirrenHeroPrice = 10;

// The ids are tied to the pay codes: 1001 to 1016 stand for products 1 to 16, and goods outside
// the channel's range cannot be requested. Each callBack receives the id of its own row, which
// lets rows share a function.
Goods g_GoodsId[]{
    {.id = 1001, .name = "补充蛋糕(小)", .rmb = 400, .callBack = Pay::BuyMoney},
    {.id = 1002, .name = "补充蛋糕(中)", .rmb = 900, .callBack = Pay::BuyMoney},
    {.id = 1003, .name = "补充蛋糕(大)", .rmb = 1900, .callBack = Pay::BuyMoney},
    {.id = 1004, .name = "补充钻石(小)", .rmb = 400, .callBack = Pay::BuyMoney},
    {.id = 1005, .name = "补充钻石(中)", .rmb = 900, .callBack = Pay::BuyMoney},
    {.id = 1006, .name = "补充钻石(大)", .rmb = 1900, .callBack = Pay::BuyMoney},
    {.id = 1007, .name = "召唤Dravost", .isRepeat = false, .rmb = 2000, .callBack = Pay::BuyHero},
    {.id = 1008, .name = "新手红包", .isRepeat = false, .rmb = 600, .callBack = Pay::BuyShopGift},
    {.id = 1009, .name = "成长红包", .rmb = 600, .callBack = Pay::BuyShopGift},
    {.id = 1010, .name = "至尊宝盒", .rmb = 2000, .callBack = Pay::BuyShopGift},
    {.id = 1011, .name = "神秘宝藏", .rmb = 1000, .callBack = Pay::BuyShopGift},
    {.id = 1012, .name = "豪华森林宝箱", .rmb = 2900, .callBack = Pay::BuyShopGift},
    {.id = 1013, .name = "幸运红包", .rmb = 0.01, .callBack = Pay::BuyShopGift},
    {.id = 1014, .name = "补充复活", .rmb = 300, .callBack = Pay::BuyRelive2},
    {.id = 1015, .name = "补充5点体力", .rmb = 300, .callBack = Pay::BuyTili5},
    {.id = 1016, .name = "超值红包", .rmb = 0.1, .callBack = Pay::BuyShopGift},
};

// The continuation of the purchase in progress, and the goods that it waits for.
PayReturnTable g_PayReturnTable;
// Empty while no purchase is waited for.
std::optional<int> s_AwaitedGoods;
// Weak, so that waiting for the host does not keep a scene alive that the game has left.
std::weak_ptr<Node> s_BuyingScene;
Handle<> s_Seller; // the pop-up that was open when it was asked for

void Await(int goodsId, PayReturnTable then)
{
    s_AwaitedGoods = goodsId;
    s_BuyingScene = RunningScene();
    s_Seller = GsMgr_GetTipUI();
    g_PayReturnTable = std::move(then);
}

// A late answer about other goods leaves the continuation waiting for its own.
void RunContinuation(std::optional<int> goodsId)
{
    // While 1014 is awaited, an answer about 1001 stops here. An answer without an id ends
    // whatever wait there is.
    if (goodsId && goodsId != s_AwaitedGoods)
        return;
    // The wait is cleared before the continuation runs, because that may start another purchase,
    // whose own wait must not be wiped afterwards.
    s_AwaitedGoods.reset();
    const PayReturnTable then = std::exchange(g_PayReturnTable, {});
    // It leads back to a screen of the scene that asked, which would be out of place in any other.
    if (s_BuyingScene.lock() == RunningScene())
        then.Run();
}

// A pop-up that opened while the host took its time may be the only way on, such as the offer to relive.
bool HasPlayerMovedOn()
{
    // Only has meaning before RunContinuation, which clears the awaited id. With nothing awaited
    // the answer is false.
    return s_AwaitedGoods && s_Seller.Get() != GsMgr_GetTipUI();
}

bool IsGrantedFree()
{
    // On the desktop everything is free, whatever the channel. Elsewhere both the channel and the
    // switch must agree.
    return Util_GetPlatform() == EPlatformKind::Desktop || (g_MediaCode == "our" && g_IsFree);
}

void SendPayRequest(const Goods& goods, const PayReturnTable& then)
{
    // Goods without a code on this channel send nothing. The wait is not touched either, so the
    // new continuation is dropped unrun.
    if (const auto payCode = GetGoodsPayCode(goods.id)) {
        Await(goods.id, then);
        LangBridge_DoPay(*payCode, "PayCallBack", true, goods.isRepeat);
    }
}

// The button keeps a reference to the goods, so they must outlive the dialog, as the rows of the
// static table do. The continuation is copied into the button, and the wait begins only when that
// is pressed. Cancelling leaves no wait behind.
void AskBeforePaying(const Goods& goods, const PayReturnTable& then)
{
    const double yuan = goods.id == kLuckyPacketGoods ? 0.1 : goods.rmb / kFenPerYuan;
    DialogBox_Push({
        .msg = {.Context = {{.Txt = fmt::format("点击“购买”将从您话费账户支付{}元", yuan)}}, .fontSize = 20},
        .caption = CompLabelDesc{.Context = {{.Txt = fmt::format("{}，花费{}元？", goods.name, yuan), .strokeSize = 3}},
                                 .Wrap = 450,
                                 .fontSize = 26,
                                 .fontColor = kWhite,
                                 .strokeEnabled = true},
        .leftCmd = DialogCmd{.spr = "ui/UiKit/btn1_y1.png",
                             .txt = "购买",
                             .callFun = [&goods, then] { SendPayRequest(goods, then); }},
        .rightCmd = DialogCmd{.spr = "ui/UiKit/btn1_g1.png", .txt = "取消"},
    });
}

} // namespace

// The pointer leads into the table itself, so a change made through it lasts for the rest of the
// run.
Goods* GetGoodsConfig(int goodsId)
{
    if (Goods* goods = std::ranges::find(g_GoodsId, goodsId, &Goods::id); goods != std::end(g_GoodsId))
        return goods;
    dbglog("errer !! cant find goodsid in g_GoodsId. goodsid:{}", goodsId);
    return nullptr;
}

void BuyGoods(int goodsId, PayReturnTable then)
{
    const Goods* goods = GetGoodsConfig(goodsId);
    if (!goods)
        return;
    if (IsGrantedFree()) {
        // The wait has to be set first, since BuySuccess ends by running the stored continuation
        // before it returns.
        Await(goodsId, std::move(then));
        BuySuccess(goodsId);
    } else if (g_MediaCode == "Trebka") {
        AskBeforePaying(*goods, then);
    } else {
        SendPayRequest(*goods, then);
    }
}

// Goods are granted even if nobody waits for them, for example when the answer comes after another
// purchase has taken over the wait. An unknown id changes nothing.
void BuySuccess(int goodsId)
{
    Goods* goods = GetGoodsConfig(goodsId);
    if (!goods)
        return;
    if (g_MediaCode == "Lirren" && goodsId == kHeroGoods)
        goods->rmb = kLirrenHeroPrice;
    Record::GetInstance().AddRecharge(goods->rmb);
    goods->callBack(goodsId);
    dbglog(" buy succeed. goodsid:{}", goodsId);

    // The reward is already in the record here, so the shop shows the new amounts. Outside the
    // shop the pop-up closes, unless a different one has opened since the request.
    if (ShopUI::IsOpen())
        ShopUI::UpdateMoney();
    else if (!HasPlayerMovedOn())
        GsMgr_CloseTipUI();
    // Comes last: the check above still needs the awaited id, and a screen that the continuation
    // opens would otherwise be closed as the seller.
    RunContinuation(goodsId);
}

void BuyFailure(std::optional<int> goodsId)
{
    RunContinuation(goodsId);
}

bool HasPayGoods(int goodsId)
{
    const Goods* goods = GetGoodsConfig(goodsId);
    // Goods that can be bought again are answered with false without asking the host, and so are
    // unknown goods and those without a code.
    const auto payCode = goods && !goods->isRepeat ? GetGoodsPayCode(goodsId) : std::nullopt;
    return payCode && LangBridge_HasPayGoods(*payCode);
}

void SetShowInfo(const std::string& field)
{
    g_IsShowInfo = field == "1";
}

void SetGoumai(const std::string& field)
{
    g_IsGouMai = field == "1";
    // The wording follows the switch at once, and the notice for a bought hero uses it too.
    g_GouMaiInfo = g_IsGouMai ? "购买" : "获取";
    g_LJGMInfo = g_IsGouMai ? "立即购买" : "立即获取";
}

void SetDropGift(const std::string& field)
{
    Record::GetInstance().SetDropGift(field == "1");
}

bool TakeShowInfo()
{
    // After the host sends "0", the first call returns false and the next one true.
    return std::exchange(g_IsShowInfo, true);
}

} // namespace hg
