// The festival's login awards: one a calendar day, and the last of them every day after the seventh.
#include "GameSceneMgr.h"
#include "HeroConfig.h"
#include "Record.h"
#include "Ui/festival/FestivalConfig.h"
#include "Ui/festival/FestivalScreens.h"
#include "Ui/front/ChooseLevelUI.h"
#include "Ui/rewards/RegisterConfig.h"
#include "Ui/rewards/RewardCards.h"
#include "Ui/shop/ItemGrant.h"
#include "core/Tower.h"
#include "engine/Engine.h"
#include "util/HeroModel.h"
#include "util/Widgets.h"

namespace hg {
namespace {

// The calendar is as long as the award table, so a row added there adds a day here.
constexpr int kLastDay = std::tuple_size_v<decltype(DayAwardConfig)>;
constexpr int kCardTagBase = 100;
constexpr DayAward kInPlaceOfHero{.giveType = GiveType::Relive, .number = 2};

// The record counts the days already claimed, from 0, so the day now due is one further: a count
// of 2 makes day 3 due.
int DueDay()
{
    return Record::GetInstance().GetNumberData() + 1;
}

// False once the record says that today's award is taken, even though DueDay has by then moved on
// to the next card.
bool CanClaim()
{
    return DueDay() <= kLastDay && !Record::GetInstance().IsGetDayAward();
}

// A player who came by the hero elsewhere gets something else.
const DayAward& AwardOf(int day)
{
    const Record& record = Record::GetInstance();
    // Days count from 1 and the table from 0. at() throws for a day outside 1 to kLastDay.
    const DayAward& award = DayAwardConfig.at(day - 1);
    // GetAwardBearFree tells a hero won here from one got elsewhere. Without it, the card of a
    // hero just claimed would turn into the substitute at the next Redraw. Both possible results
    // are constants, so the returned reference stays good.
    const bool owned =
        award.giveType == GiveType::Hero && record.IsBuyHero(award.name) && !record.GetAwardBearFree(award.name);
    return owned ? kInPlaceOfHero : award;
}

NodePtr PictureOf(const DayAward& award)
{
    // Kinds with a picture of their own end here. The rest are a hero, shown by his own icon, or
    // else the forest chest.
    if (auto item = RegisterUI::GetGiveTypeSpr(award.giveType))
        return item;
    const bool hero = award.giveType == GiveType::Hero;
    auto picture = hero ? Sprite::Create(award.icon) : KitSprite(ForestChest().sedIcon);
    picture->SetScale(hero ? 0.22 : 0.55);
    return picture;
}

NodePtr AmountOf(const DayAward& award)
{
    if (award.number > 0)
        return OutlinedText(fmt::format("×{}", award.number), 20);
    // A hero or a gift has no name below it, so its description takes that place.
    auto description = OutlinedText(award.Desp, award.giveType == GiveType::Gift ? 16 : 20);
    description->SetPosition({0, -29});
    return description;
}

NodePtr AwardCard(int day)
{
    const DayAward& award = AwardOf(day);
    const bool due = day == DueDay();
    // The last day never counts as claimed, because DueDay does not pass kLastDay. After a claim
    // its card stays highlighted and circled, and just loses its liveliness until CanClaim holds
    // again.
    const bool claimed = day < DueDay();
    auto card = DayCard({.day = day,
                         .heading = day == kLastDay ? "以后每天" : "",
                         .name = RegisterUI::LoadLabel(award.giveType),
                         .picture = PictureOf(award),
                         .amount = AmountOf(award),
                         .highlighted = due,
                         .claimed = claimed});
    if (claimed)
        GreyDayCard(card);
    if (due)
        CircleDayCard(card);
    if (due && CanClaim())
        LivenDayCard(card);
    return card;
}

void Redraw(const Node& center)
{
    const auto calendar = center.Get("Image_Bg1");
    for (int day = 1; day <= kLastDay; ++day) {
        // The tag finds the card of the previous drawing, so a Redraw after a claim replaces cards
        // instead of stacking them.
        calendar->RemoveChild(kCardTagBase + day);
        calendar->AddAt(AwardCard(day), calendar->Center() + DayCardPlace(day), {}, kCardTagBase + day);
    }
    DressClaimButton(center.Get("Button_Get"), "text_getgift.png", CanClaim());
}

// The record comes first, since AddHeroMode reads the ownership from it to choose the menu's
// buttons. The indices are set by hand because AddHeroMode does nothing while the main menu is not
// shown.
void GrantHero(const std::string& type)
{
    Record& record = Record::GetInstance();
    record.AddHero(type);
    record.SetAwardBearFree(type);
    // He is now the hero in use, so the main menu must not start with another, nor the preview show one.
    g_SelectHero = g_HeroIndex = HeroIndexOf(type).value();
    AddHeroMode(type);
    const std::string name = Tower::ConfigOf(type).GetString("Name");
    Util_AddItemAction({.scale = 1.1,
                        .text = "“" + name + "”" + "领取成功!",
                        .node = Uitl_GetHeroModel("I", type, 0.5),
                        .position = {0, -50}});
}

void ClaimAward(const Node& center)
{
    if (!CanClaim())
        return;
    // The award must be fetched before the count moves, or DueDay would already name tomorrow's.
    const DayAward& award = AwardOf(DueDay());
    // The count stops one short of kLastDay. With seven days, a count of 5 pays day 6 and becomes
    // 6; a count of 6 pays day 7 and stays 6, so day 7 is due again.
    Record::GetInstance().AddNumberData(DueDay() < kLastDay ? 1 : 0);
    if (award.giveType == GiveType::Hero)
        GrantHero(award.name);
    else if (award.giveType == GiveType::Gift)
        GetGift(ForestChest(), false);
    else
        RegisterUI::SaveCommodity({award.giveType, award.number});
    Redraw(center);
}

} // namespace

void OpenFestivalDailyUI()
{
    const auto popup = LoadFestivalScreen("ui/Festival_Daily.json");
    const auto center = popup->Get("Center");
    OnTap(center, "Button_Get", [center] { ClaimAward(*center); });
    Redraw(*center);
    GsMgr_CreateTipUI(popup, {.name = "FestivalDailyUI", .entrance = TipUIConfig::FestivalDailyUI});
}

} // namespace hg
