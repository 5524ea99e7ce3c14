// The level preview's four buff slots and their help page. Picking uses nothing up: the battle takes what was picked.
#include "GameSceneMgr.h"
#include "Record.h"
#include "Ui/front/ChooseLevelUI.h"
#include "Ui/front/LevelPreview.h"
#include "Ui/front/Progression.h"
#include "Ui/shop/BuyUI.h"
#include "Util.h"
#include "engine/Engine.h"

namespace hg {
namespace {

constexpr double kHelpPitch = 115;
constexpr double kFlipSeconds = 0.3;

NodePtr SlotOf(const Node& center, const LevelBuff& buff)
{
    return center.Get(fmt::format("Buff/useBtn{}", buff.buffType));
}

// Returns a reference, so an assignment changes the global pick itself. Buff types count from 1
// and the array from 0: type 3 is element 2, and a type outside 1 to 4 throws from at().
bool& Picked(const LevelBuff& buff)
{
    return g_selectLevelBuf.at(buff.buffType - 1);
}

int64_t Owned(const LevelBuff& buff)
{
    return Record::GetInstance().GetData(buff.Item());
}

// An unpicked slot shows either the tap hint, when some are owned, or the price, when none are. A
// picked slot shows neither, only its glow and mark.
void ShowSlot(const Node& slot, const LevelBuff& buff)
{
    slot.Get("Glow")->SetVisible(Picked(buff));
    slot.Get("Selected")->SetVisible(Picked(buff));
    slot.Get("TapToUse")->SetVisible(!Picked(buff) && Owned(buff) > 0);
    slot.Get("Price")->SetVisible(!Picked(buff) && Owned(buff) <= 0);
    const auto count = slot.Get("Count");
    // The slot is redrawn after each tap; without this the new number would be drawn over the old
    // one.
    count->RemoveChildren();
    count->Add(Util_GetNumLab(Owned(buff), 1.3, Owned(buff) > 99 ? 14 : 18));
}

// When the player cannot pay, it opens the top-up instead.
bool BuyOne(const LevelBuff& buff)
{
    Record& record = Record::GetInstance();
    if (record.DelData(buff.moneyType, buff.money)) {
        record.AddData(buff.Item(), 1, EDataGetType::Buy);
        return true;
    }
    const auto topUp = buff.moneyType == ESaveNumType::Food ? BuyUI::BuyFood : BuyUI::BuyDiamond;
    // The payment callback opens the preview again. The slot itself stays unpicked, because the
    // caller stops on false.
    topUp(PayReturnTable([] { ChooseLevelUI::CreateLevelTip(); }), buff.money);
    return false;
}

void TapSlot(const Node& slot, const LevelBuff& buff)
{
    // The order of the tests decides when money is spent: only on picking a slot with none owned.
    // With 0 owned, the first tap buys one and picks it, the second unpicks it, and the third
    // picks it again at no cost, since the bought one is still owned.
    if (!Picked(buff) && Owned(buff) <= 0 && !BuyOne(buff))
        return;
    Picked(buff) = !Picked(buff);
    ShowSlot(slot, buff);
    if (Picked(buff)) {
        slot.Get("Icon")->Run(Sequence(ScaleTo(0.2, 1.2), ScaleTo(0.2, 1.0)));
        slot.Get("Tick")->SetScale(2).Run(ScaleTo(0.1, 1.0));
    }
}

void SetUpSlot(const NodePtr& slot, const LevelBuff& buff)
{
    SetText(slot, "Name", buff.name);
    slot->Get("Icon")->Add(KitSprite(buff.icon))->SetScale(1.15);
    slot->Get("Price")->Add(PriceTag(CurrencyOf(buff.moneyType), buff.money, 0.7, kNumberFont));
    slot->Get("Glow")->Run(Spinning(60));
    // The buff is captured by reference, so callers must pass an element of LevelBuffConfig, as
    // SetUpLevelBuffs does, and not a temporary.
    OnTap(slot, [slot, &buff] { TapSlot(*slot, buff); });
    ShowSlot(*slot, buff);
}

void AddHelpRow(Node& list, const LevelBuff& buff)
{
    // Rows run downwards by type: type 1 sits at 0 and type 3 at -230.
    const auto row = list.AddAt(Layout::Load("ui/parts/Buff_HelpRow.json"), {0, -kHelpPitch * (buff.buffType - 1)});
    row->Get("Icon")->Add(KitSprite(buff.icon));
    SetText(row, "Name", buff.name);
    SetText(row, "Effect", buff.des);
}

// A tap during a flip is ignored, or both pages could end up shown.
void FlipPages(const NodePtr& preview, const NodePtr& help)
{
    if (preview->HasActions() || help->HasActions())
        return;
    if (preview->IsVisible())
        Util_Flip(preview, help, kFlipSeconds);
    else
        Util_Flip(help, preview, kFlipSeconds);
}

} // namespace

void SetUpLevelBuffs(const NodePtr& center)
{
    // Picks from an earlier preview are dropped before the slots are set up, because ShowSlot
    // reads them.
    g_selectLevelBuf = {};
    const auto preview = center->Get("Preview");
    const auto help = center->Get("BUff_Help");
    for (const LevelBuff& buff : LevelBuffConfig) {
        SetUpSlot(SlotOf(*center, buff), buff);
        AddHelpRow(*help->Get("List"), buff);
    }
    OnTap(center, "Buff/Button_BuffHelp", [=] { FlipPages(preview, help); });
    Util_FixButtonFont(OnTap(help, "Btn_Close", [=] { FlipPages(preview, help); }));
}

void ChooseLevelUI_UseBuffLevel()
{
    if (!GsMgr_IsExistUI(kPreviewName))
        return;
    const LevelBuff& first = LevelBuffConfig.front();
    // Sets the pick without looking at the count or the price, and does not toggle it, so a
    // repeated call leaves the slot picked.
    Picked(first) = true;
    ShowSlot(*SlotOf(*GsMgr_GetTipUI(), first), first);
}

} // namespace hg
