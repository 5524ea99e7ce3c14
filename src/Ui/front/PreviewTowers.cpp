// The level preview's row of towers, and the panel that strengthens those below the recommended level.
#include "Campaign.h"
#include "Globals.h"
#include "Record.h"
#include "Ui/front/ChooseLevelUI.h"
#include "Ui/front/LevelPreview.h"
#include "Ui/shop/BuyUI.h"
#include "Ui/upgrade/Strength.h"
#include "Ui/widgets/GridLayOut.h"
#include "Util.h"
#include "battle/Tower.h"
#include "battle/TowerStrength.h"
#include "core/Tower.h"
#include "engine/Engine.h"
#include "guidance/Tutorial.h"
#include "util/DebugLog.h"

#include <algorithm>

namespace hg {
namespace {

using TowerTypes = std::vector<std::string>;

struct Offer {
    std::string type;
    bool locked = false; // until it is freed in the battle
};

// The towers of the preview that was built last.
struct PreviewTowers {
    // HasWeakTowers tests this handle first, so the functions called from outside do nothing while
    // it is empty.
    Handle<> center;
    ConfigNode level;
    std::vector<Offer> offers;
    // Rebuilt by RefreshTowerRow in the order of the row. The panel's cards follow it, and
    // TutorialUplevel takes its first entry.
    TowerTypes weak;
};
PreviewTowers s_Towers;

int Recommended()
{
    return RecommendedStrength(g_Progress.Level->Id);
}

int SavedStrength(const std::string& type)
{
    return Record::GetInstance().GetTowerStrengLvl(type);
}

// Lists the towers behind that entry which are too weak, each once, and answers whether there are any.
bool NoteWeakTowers(const std::string& entry)
{
    const TowerTypes types =
        entry == kRandomType ? s_Towers.level.GetChildByName("RandomTowers").Keys() : TowerTypes{entry};
    // A random entry stands for all the towers the level may draw, so one weak tower among them is
    // enough to mark its icon. The money box is passed over, and a strength equal to the
    // recommended one counts as enough.
    bool any = false;
    for (const std::string& type : types) {
        if (type == kMoneyBoxType || SavedStrength(type) >= Recommended())
            continue;
        // Set before the check for duplicates: a tower already listed by an earlier entry still
        // marks this icon as weak, but gets no second card.
        any = true;
        if (std::ranges::count(s_Towers.weak, type) == 0)
            s_Towers.weak.push_back(type);
    }
    return any;
}

// --- The row ---

NodePtr TowerIcon(const std::string& type)
{
    const std::string icon = Tower::GetIcon(type);
    if (!icon.empty())
        return Sprite::Create(g_UiIconPath + icon + ".png");
    dbglog("Not Find Tower : {}", type);
    // An empty node keeps the tower's place, so the callers can add badges and cards without
    // testing for null.
    return Node::Create();
}

NodePtr RowIcon(const Offer& offer, bool weak)
{
    auto icon = TowerIcon(offer.type);
    icon->SetName(offer.type);
    if (offer.locked)
        icon->AddAt(Util_GetLockedIcon(), CenterPos(icon, 26, 26))->SetScale(0.7);
    if (weak)
        icon->AddAt(Layout::Load("ui/parts/Weak_Badge.json"), CenterPos(icon, 28, -28));
    return icon;
}

struct IconSlot {
    Vec2 offset; // from the middle of the row's box
    double scale = 1;
};

// Up to five icons stand in one row around the middle: three at -76, 0 and 76, five at a pitch of
// 72 and slightly smaller. More are split into two rows with the odd one on top: seven give four
// above at -99, -33, 33 and 99, and three below at -66, 0 and 66.
IconSlot SlotOf(int index, int count)
{
    constexpr int kLongestRow = 5;
    constexpr double kIconWidth = 70;
    const auto along = [](int place, int of, double pitch) { return (place - (of - 1) / 2.0) * pitch; };
    if (count <= kLongestRow) {
        const bool full = count == kLongestRow;
        return {{along(index, count, kIconWidth + (full ? 2 : 6)), 0}, full ? 0.9 : 1};
    }
    constexpr double kScale = 0.8;
    constexpr double kPitch = kIconWidth * kScale + 10;
    const int upper = (count + 1) / 2;
    if (index < upper)
        return {{along(index, upper, kPitch), 35}, kScale};
    return {{along(index - upper, count - upper, kPitch), -35}, kScale};
}

void RefreshTowerRow()
{
    constexpr double kIconFit = 0.92; // the icons are drawn for the build menu's wider cells
    if (FillTowerStrengthList(s_Towers.level, g_Progress.Level->Id))
        Tutorial_Trigger("MaxTowerStrengthLevel");
    // NoteWeakTowers only appends, so towers that have since been strengthened would stay listed
    // without this.
    s_Towers.weak.clear();
    const auto row = s_Towers.center->Get("Preview/Image_Bg3");
    row->RemoveChildren();
    for (int index = 0; const Offer& offer : s_Towers.offers) {
        const IconSlot slot = SlotOf(index++, static_cast<int>(s_Towers.offers.size()));
        // NoteWeakTowers also fills the weak list while the icons are made, so the button below
        // can be set only after the loop.
        row->AddAt(RowIcon(offer, NoteWeakTowers(offer.type)), row->Center() + slot.offset)
            ->SetScale(slot.scale * kIconFit);
    }

    const auto button = s_Towers.center->Get<Button>("Preview/Button_towerLvlUp");
    button->SetEnabled(HasWeakTowers());
    button->SetDimmed(!HasWeakTowers());
    if (HasWeakTowers())
        Tutorial_Trigger("TowerStrengthLevelUp");
}

// --- The panel ---

void UplevelTower(const std::string& type)
{
    // TutorialUplevel passes a reference into the weak list, which RefreshTowerRow clears, so the
    // type must not be read after that call.
    RaiseStrength(type);
    RefreshTowerRow();
    // The panel is hidden first and UpdateForceStartUI shows it again only if a tower is still
    // weak. After the last one it therefore stays closed.
    s_Towers.center->Get("TowerLvUp")->SetVisible(false);
    UpdateForceStartUI();
}

void BuyStrength(const std::string& type)
{
    // The price is worked out again at the tap, from the strength saved at that moment. If the
    // food does not suffice, the strength stays as it is and the top-up opens for the full price.
    const int price = StrengthPrice(type, SavedStrength(type));
    if (Record::GetInstance().DelData(ESaveNumType::Food, price))
        UplevelTower(type);
    else
        BuyUI::BuyFood(PayReturnTable([] { ChooseLevelUI::CreateLevelTip(true); }), price);
}

NodePtr StrengthCard(const std::string& type)
{
    const int level = SavedStrength(type);
    auto card = Layout::Load("ui/parts/Strength_Card.json");
    card->SetName("Card_" + type);
    card->Get("Icon")->Add(TowerIcon(type));
    SetText(card, "Label_Strength", fmt::format("Lv.{}", level));
    SetText(card, "Label_Price", std::to_string(StrengthPrice(type, level)));
    OnTap(card, "Button_Strengthen", [type] { BuyStrength(type); });
    return card;
}

// A row too short to scroll stands in the middle, and the lesson's mark stays on its first card.
void ShowCards(ScrollView& view, Node& lessonMark)
{
    constexpr double kCardsInView = 4.5;
    const int count = static_cast<int>(s_Towers.weak.size());
    const Size cell{view.GetSize().width / kCardsInView, view.GetSize().height};
    const auto grid = GridLayOut::CreateGridLayOut({.columns = count, .rows = 1}, cell);
    for (const std::string& type : s_Towers.weak)
        grid->AppendChild(StrengthCard(type));
    view.Content()->RemoveChildren();
    // In a view 450 wide a cell is 100 wide, so two cards get a margin of 125 and the lesson's
    // mark stands 175 from the left edge. From five cards on the margin is 0 and the row scrolls.
    const double margin = std::max(0.0, (kCardsInView - count) * cell.width / 2);
    view.Content()->AddAt(grid, {margin, 0});
    view.SetInnerSize({cell.width * count, cell.height});
    // The view's position is taken as its middle, hence the half width to reach its left edge.
    const double left = view.Position().x - view.GetSize().width / 2;
    lessonMark.SetPosition({left + margin + cell.width / 2, lessonMark.Position().y});
}

} // namespace

void SetUpTowerRow(const NodePtr& center, const ConfigNode& level)
{
    // Replaces the whole record, which also drops the offers and weak towers of the previous
    // preview. It must come before the offers are added.
    s_Towers = {.center = center, .level = level};
    // Free towers come first in the row and the locked ones after them; animals are left out of
    // both.
    for (const auto& [key, locked] : {std::pair{"Towers", false}, {"HideTowers", true}})
        for (const std::string& type : level.GetStrings(key))
            if (!Tower_IsAnimal(type))
                s_Towers.offers.push_back({type, locked});

    OnTap(center, "Preview/Button_towerLvlUp", UpdateForceStartUI);
    RefreshTowerRow();
}

bool HasWeakTowers()
{
    return s_Towers.center && !s_Towers.weak.empty();
}

void UpdateForceStartUI()
{
    if (!HasWeakTowers())
        return;
    const auto panel = s_Towers.center->Get("TowerLvUp");
    panel->SetVisible(true);
    SetText(panel, "Label_Recommended", fmt::format("推荐等级:{}", Recommended()));
    ShowCards(*panel->Get<ScrollView>("ScrollView"), *panel->Get("TutorialTag"));
}

void TowerStrengthLevelUpRun()
{
    UpdateForceStartUI();
}

void TutorialUplevel()
{
    // Goes past BuyStrength, so the lesson does not charge its price in food.
    if (HasWeakTowers())
        UplevelTower(s_Towers.weak.front());
}

} // namespace hg
