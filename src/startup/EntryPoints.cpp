/*
 * Lets the host call a game function by its name, through a fixed table that is searched from the
 * top.
 */
#include "startup/EntryPoints.h"

#include "LangBridge.h"
#include "battle/HostReports.h"
#include "shop/Pay.h"

namespace hg {
namespace {

struct EntryPoint {
    std::string_view name;
    void (*call)(const std::string& text);
};

// The names are a contract with the host: Pay.cpp passes "PayCallBack" as text when it asks for a
// payment. Functions without a parameter are wrapped to fit the common signature.
constexpr EntryPoint kEntryPoints[]{
    {"PayCallBack", PayCallBack},
    {"ActiveCallBack", ActiveCallBack},
    {"LangBridge_CallBack", LangBridge_CallBack},
    {"GameScene_GetHeroLvl", GameScene_GetHeroLvl},
    {"GameScene_GetEquipLvl", GameScene_GetEquipLvl},
    {"GameScene_GetPassCount", [](const std::string&) { GameScene_GetPassCount(); }},
    {"GameScene_GetTotalStar", [](const std::string&) { GameScene_GetTotalStar(); }},
    {"GameScene_GetChapterType", GameScene_GetChapterType},
};

} // namespace

bool CallEntryPoint(std::string_view name, const std::string& text)
{
    for (const EntryPoint& entry : kEntryPoints) {
        if (entry.name == name) {
            entry.call(text);
            return true;
        }
    }
    return false;
}

} // namespace hg
