// The medals that monsters drop during the festival, and the screen that exchanges them.
#include "GameSceneMgr.h"
#include "Globals.h"
#include "Record.h"
#include "Ui/festival/FestivalConfig.h"
#include "Ui/festival/FestivalScreens.h"
#include "Ui/festival/FestivalUI.h"
#include "Ui/rewards/RegisterConfig.h"
#include "Ui/rewards/RewardCards.h"
#include "battle/Fruit.h"
#include "core/Fruit.h"
#include "engine/Engine.h"
#include "util/RewardPopup.h"
#include "util/Widgets.h"

namespace hg {
namespace {

// A medal is a kind of fruit: its row names an entry of the fruit config, which holds its picture
// and the item it is saved under.
ConfigNode MedalConfig(const MedalRow& row)
{
    return Fruit::GetFruitConfig().GetChildByName(row.Tpye);
}

ESaveNumType MedalItem(const MedalRow& row)
{
    return static_cast<ESaveNumType>(MedalConfig(row).GetInt("RecordID"));
}

NodePtr PanelOf(const Node& list, std::size_t index)
{
    // The layout counts its panels from 1, so row 0 of the table is Panel_1.
    return list.Get(fmt::format("Panel_{}", index + 1));
}

void ShowProgress(const NodePtr& panel, const MedalRow& row)
{
    const int64_t medals = Record::GetInstance().GetData(MedalItem(row));
    SetText(panel, "Medals", fmt::format("{}/{}", medals, row.ChangeNeedNum));
    // With 3 medals of 12 needed, the bar stands at 25 percent.
    panel->Get<ProgressBar>("ProgressBar")->SetPercent(100.0 * static_cast<double>(medals) / row.ChangeNeedNum);
    DressClaimButton(panel->Get("Button"), "text_change.png", medals >= row.ChangeNeedNum, 1.8);
}

void Refresh(const Node& list)
{
    for (std::size_t i = 0; i < FestivalConfig.size(); ++i)
        ShowProgress(PanelOf(list, i), FestivalConfig[i]);
}

void Exchange(const Node& list, const MedalRow& row)
{
    Record& record = Record::GetInstance();
    // DelData both tests and takes the medals, so a refused payment ends here with nothing given.
    if (!record.DelData(MedalItem(row), row.ChangeNeedNum))
        return;
    // The row's ChangeTpye must be a kind that FindGiveKind knows, as value() throws otherwise.
    const GiveKind kind = FindGiveKind(row.ChangeTpye).value();
    record.AddData(kind.item, row.ChangeNum, EDataGetType::Free);
    Util_AddItemAction(
        {.icon = row.icon, .scale = 1.5 * row.scale, .text = fmt::format("{}×{}", kind.name, row.ChangeNum)});
    Refresh(list);
}

void InitDate(const NodePtr& list)
{
    for (std::size_t i = 0; const MedalRow& row : FestivalConfig) {
        const auto panel = PanelOf(*list, i++);
        panel->Get("Picture")->Add(KitSprite(row.icon))->SetScale(0.8 * row.scale);
        panel->Get("Medal")->Add(KitSprite(MedalConfig(row).GetString("Anim")));
        SetText(panel, "Count", fmt::format("×{}", row.ChangeNum));
        SetText(panel, "Name", RegisterUI::LoadLabel(row.ChangeTpye));
        // The handler keeps a reference to the row, so FestivalConfig must outlive the screen.
        OnTap(panel, "Button", [list, &row] { Exchange(*list, row); });
    }
    Refresh(*list);
}

} // namespace

void FestivalGiftDrop(Vec2 point)
{
    if (!g_ActivityOpen)
        return;
    // NoDropChance is the share of the total that belongs to no medal.
    int total = NoDropChance;
    for (const MedalRow& row : FestivalConfig)
        total += row.Chance;
    for (const MedalRow& row : FestivalConfig) {
        // The rows are tried in turn and the first hit ends the search, so a call places one medal
        // at most.
        if (Random::Int(0, total) <= row.Chance) {
            Fruit_Place(Fruit::Create(row.Tpye), point);
            return;
        }
        // A row that missed leaves the total, so the next is weighed against what remains. With
        // chances of 10 and 10 and a NoDropChance of 80, the first row draws from 100 and the
        // second from 90.
        total -= row.Chance;
    }
}

void OpenFestivalCollectUI()
{
    const auto popup = LoadFestivalScreen("ui/Festival_Collect.json");
    InitDate(popup->Get("CollectUI"));
    GsMgr_CreateTipUI(popup, {.name = "FestivalCollectUI", .entrance = TipUIConfig::FestivalCollectUI});
}

} // namespace hg
