#include "shop/Pay.h"

#include "Globals.h"
#include "Record.h"

namespace hg {

void BuyGoods(int) {} // TODO

bool HasPayGoods(int)
{
    return false; // TODO
}

void PayCallBack(const std::string&) {} // TODO

void ActiveCallBack(const std::string&) {} // TODO

void SetShowInfo(const std::string& field)
{
    g_IsShowInfo = field == "1";
}

void SetGoumai(const std::string& field)
{
    g_IsGouMai = field == "1";
    g_GouMaiInfo = g_IsGouMai ? "购买" : "获取";
    g_LJGMInfo = g_IsGouMai ? "立即购买" : "立即获取";
}

void SetDropGift(const std::string& field)
{
    Record::GetInstance().SetDropGift(field == "1");
}

} // namespace hg
