// The festival's prize wheel. A spin costs festival points and needs the activity service's leave.
#include "GameSceneMgr.h"
#include "Record.h"
#include "Ui/festival/ActivityClient.h"
#include "Ui/festival/FestivalConfig.h"
#include "Ui/festival/FestivalScreens.h"
#include "Ui/shop/ItemGrant.h"
#include "Ui/shop/ShopUI.h"
#include "engine/Engine.h"
#include "util/Widgets.h"

namespace hg {
namespace {

constexpr double kLampRadius = 185;
constexpr double kPictureRadius = 120;
constexpr double kLabelRadius = 80;
constexpr double kRowZeroDegrees = 90;
constexpr int kRowAtPointer = 2; // before any turn

constexpr int kTickerPrefixes[]{130, 131, 132, 155, 156, 186, 185, 134, 135, 136, 137, 138, 139, 150,
                                151, 152, 157, 158, 159, 182, 183, 188, 187, 133, 153, 180, 181, 189};
constexpr int kTickerAmounts[]{20, 20, 20, 50, 50, 100};

// The winners are made up.
std::string TickerText()
{
    const int prefix = Random::Pick(kTickerPrefixes);
    const int ending = Random::Int(0, 999);
    return fmt::format("恭喜玩家{}*****{:03}成功抽中{}元话费!", prefix, ending, Random::Pick(kTickerAmounts));
}

constexpr double kTickerScale = 1.9;
constexpr double kTickerStart = 600; // right of the centre
constexpr double kTickerEnd = -700;
constexpr double kTickerSeconds = 10;
constexpr double kTickerMargin = 12;
constexpr double kTickerFirstPause = 1; // the pop-up's entrance, and a moment to read

// How wide the line's first characters are, as many of them as fit into `room`.
double WholeCharactersWithin(const Label& line, double room)
{
    const std::u32string characters = Utf8::Decode(line.Text());
    double fitting = 0;
    for (std::size_t count = 1; count <= characters.size(); ++count) {
        const double width = Label::Create(Utf8::Encode(characters.substr(0, count)), line.Style())->GetSize().width;
        if (width > room)
            break;
        fitting = width;
    }
    return fitting;
}

// Where the first winner rests: its start in the window, and the window's end between two of its characters.
double FirstRest(const Label& line, double halfWindow)
{
    const double width = line.GetSize().width;
    const double shown = WholeCharactersWithin(line, 2 * halfWindow - kTickerMargin);
    const double left = shown < width ? halfWindow - shown : -halfWindow + kTickerMargin;
    return left + width / 2;
}

// Each winner crosses the window from the right to the left. The first is already on its way, and waits a moment with
// its start in the window, so that the ticker never opens on a cut character.
void RunTicker(const Ptr<Label>& line, double halfWindow, bool first)
{
    line->SetText(TickerText());
    const double start = first ? FirstRest(*line, halfWindow) : kTickerStart;
    const double from = std::min(start, kTickerStart);
    line->SetPosition({from, 0});
    const double seconds = kTickerSeconds * (from - kTickerEnd) / (kTickerStart - kTickerEnd);
    line->Run(Sequence(Delay(first ? kTickerFirstPause : 0), MoveBy(seconds, {kTickerEnd - from, 0}),
                       Call([line, halfWindow] { RunTicker(line, halfWindow, false); })));
}

void AddTicker(Node& banner)
{
    const auto window = KitSprite("bossloding.png");
    window->SetScale(kTickerScale);
    const auto line = banner.AddAt(StencilNode::Create(window), banner.Center())
                          ->Add(Label::Create("", {.fontSize = 30, .color = kWhite}));
    line->SetName("Ticker");
    RunTicker(line, window->GetSize().width * kTickerScale / 2, true);
}

std::string LabelOf(const RewardEntry& entry)
{
    const std::string count = std::to_string(entry.itemCount);
    return entry.itemType == EShopItemType::RMB ? count + "元" : "×" + count;
}

void AddPrizes(const NodePtr& plate)
{
    for (int row = 1; const WheelPrize& prize : Festival_GambleConfig) {
        const double degrees = kRowZeroDegrees + kSectorDegrees * row++;
        const auto picture = KitSprite(prize.entry.icon);
        const auto label = BitmapLabel::Create("ui/font/text_gift.fnt", LabelOf(prize.entry));
        picture->SetScale(0.8 * prize.scale);
        label->SetScale(0.8);
        PutOnWheel(plate, picture, degrees, kPictureRadius);
        PutOnWheel(plate, label, degrees, kLabelRadius);
    }
}

void UpdateMoney()
{
    if (GsMgr_IsExistUI(kFestivalWheelName))
        ShopUI::ShowCount(GsMgr_GetTipUI()->Get("Cooking/Cookies"), ESaveNumType::HolidayScore);
}

void EnableButtons(const Node& center, bool enabled)
{
    for (const char* name : {"Button_Get", "Button_Close"})
        center.Get<Widget>(name)->SetEnabled(enabled);
}

void GrantPhoneCredit(int row, const RewardEntry& entry)
{
    // A game that is closing cannot ask for a phone number, so the spin is paid back instead.
    if (!RunningScene()) {
        Record::GetInstance().AddData(ESaveNumType::HolidayScore, g_costScore, EDataGetType::Free);
        return;
    }
    ExchangeOnlineItem(row, entry.itemCount);
    ShowReward(entry.icon, fmt::format("获得{}元手机话费！", entry.itemCount));
}

void GrantPrize(int row)
{
    const RewardEntry& entry = Festival_GambleConfig[row - 1].entry;
    if (entry.itemType == EShopItemType::RMB)
        GrantPhoneCredit(row, entry);
    else if (entry.itemType == EShopItemType::Gift)
        GetGift(ForestChest(), false);
    else
        GrantWheelItem(entry);
}

void Spin(const NodePtr& center)
{
    const auto row = DrawRow(Festival_GambleConfig);
    if (!row || !Record::GetInstance().DelData(ESaveNumType::HolidayScore, g_costScore)) {
        EnableButtons(*center, true);
        return;
    }
    UpdateMoney();
    const auto payOut = [center, row] {
        EnableButtons(*center, true);
        GrantPrize(*row);
    };
    TurnWheel(center->Get("plate"),
              {.rest = (*row - kRowAtPointer) * kSectorDegrees, .firstPeg = kSectorDegrees / 2, .payOut = payOut});
}

void AskToSpin(const NodePtr& center)
{
    if (Record::GetInstance().GetData(ESaveNumType::HolidayScore) < g_costScore) {
        GsMgr_ShowTipWithText("积分不足！请闯关来获取积分！");
        const auto button = center->Get<Button>("Button_Get");
        button->SetEnabled(false);
        button->SetDimmed(true);
        return;
    }
    EnableButtons(*center, false);
    const Handle<> wheel = center;
    GetZhuanpanPro([wheel] { Spin(wheel.Get()); }, [wheel] { EnableButtons(*wheel.Get(), true); });
}

void InitDate(const NodePtr& center)
{
    AddTicker(*center->Get("baner"));
    AddWheelLamps(center->Get("plate"), kLampRadius);
    AddPrizes(center->Get("plate"));
    SetText(center, "Price", fmt::format("每次{}积分", g_costScore));
    OnTap(center, "Button_Get", [center] { AskToSpin(center); });
}

} // namespace

void OpenFestivalGambleUI()
{
    const auto popup = LoadFestivalScreen("ui/Festival_Gambling.json");
    InitDate(popup->Get("Center"));
    GsMgr_CreateTipUI(popup, {.name = kFestivalWheelName});
    UpdateMoney();
}

} // namespace hg
