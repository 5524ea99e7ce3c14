/*
 * Runs the pop-up in which a player looks through the tower types and strengthens them.
 * OpenShowTowerUI chooses a type; Create loads the layout, fills the grid and hands over to
 * Select, which redraws the page for one type. A tap on an open cell leads back to Select, and the
 * strengthen button leads to Strengthen, which takes the price, raises the level and ends in
 * Select too. Levels are kept in Record and read anew at each redraw.
 */
#include "Ui/upgrade/ShowTower.h"

#include "Campaign.h"
#include "GameSceneMgr.h"
#include "Globals.h"
#include "Record.h"
#include "Ui/shop/BuyUI.h"
#include "Ui/upgrade/Step.h"
#include "Ui/upgrade/Strength.h"
#include "Ui/widgets/GridLayOut.h"
#include "battle/Tower.h"
#include "core/Model.h"
#include "core/Tower.h"
#include "engine/Engine.h"
#include "util/Recipes.h"
#include "util/Widgets.h"

namespace hg {
namespace ShowTowerUI {
namespace {

// The order counts twice: it is the order of the cells, and the book opens at the last entry that
// is open.
constexpr std::array g_ShowTowerConfig{"HuoChai", "PingGuoZhaDan", "LengDong", "LengGuang", "ZuQiu",    "YuSan",
                                       "HuoGuo",  "HuiXuanBiao",   "YanHua",   "MuChui",    "PenSheQi", "MoneyBox"};
// Fifteen cells for twelve types, so the last three show the blank picture. A sixteenth type would
// get no cell.
constexpr GridSize kGrid{5, 3};
constexpr Vec2 kModelPlace{118, 118};

enum class Tag { Model = 1, Highlight, RedMark, Badge, GreyLabel };

void OpenBookAt(const std::string& type);

bool IsOpen(const std::string& type)
{
    return type == g_ShowTowerConfig.front() || Record::GetInstance().GetTowerIntr(type);
}

// The money box has nothing to strengthen: this one test turns off its steps, price and button.
bool HasAttack(const std::string& type)
{
    return type != "MoneyBox";
}

// A tower whose level was never set stands at 1.
int StrengthOf(const std::string& type)
{
    return std::max(Record::GetInstance().GetTowerStrengLvl(type), 1);
}

// The cap is the strength that the next level of the campaign recommends.
int StepsLeft(const std::string& type)
{
    // With a cap of 4, a tower at 2 has two steps left, and one at 5 has 0, not -1.
    const int cap = RecommendedStrength(Record::GetInstance().GetOpenLastLevel() + 1);
    return HasAttack(type) ? std::max(cap - StrengthOf(type), 0) : 0;
}

// --- The page of the selected tower ---

void ShowModel(Node& bench, const std::string& type)
{
    const ConfigNode look = ShownLook(type);
    bench.RemoveChild(Tag::Model);
    bench.AddAt(Model::Create(look.GetString("Anim"), look.GetString("AnimName")), kModelPlace, 2, Tag::Model)
        ->SetScale(1.6)
        .Run(ScaleTo(0.25, 2.0, Ease::BackOut));
}

void ShowProse(Node& field, const std::string& text)
{
    field.RemoveChildren();
    field.AddAt(
        CompLabel::CreateWithTable({.Context = {{.Txt = text}}, .Wrap = 210, .fontSize = 22, .fontColor = kBlack}),
        field.Center());
}

// The button outlives the selection, so the badge and grey label of the type shown before go
// first. With no steps left, a tower with an attack still keeps its button enabled, because the
// tap has to reach ShowCapNotice.
void ShowStepsLeft(Button& button, const std::string& type)
{
    button.RemoveChild(Tag::Badge);
    button.RemoveChild(Tag::GreyLabel);
    button.SetEnabled(HasAttack(type));
    button.SetDimmed(!HasAttack(type));
    button.Get("Image_12")->SetVisible(HasAttack(type));
    if (!HasAttack(type))
        Util_GraySprite(button.AddAt(KitSprite("text_powerup2.png"), button.Center() + kButtonFace, 1, Tag::GreyLabel),
                        true);
    if (const int steps = StepsLeft(type); steps > 0)
        button.AddAt(Util_GetNumLab(steps, 1.2), {button.GetSize().width - 14, button.GetSize().height - 8}, 1,
                     Tag::Badge);
}

void ShowOffer(Node& center, const std::string& type)
{
    center.Get("Image_15")->SetVisible(HasAttack(type));
    center.Get("money_bar")->SetVisible(HasAttack(type));
    ShowStepsLeft(*center.Get<Button>("Button_lvlUp"), type);
    const auto price = center.Get("lvlUp");
    if (!HasAttack(type)) {
        ShowStep(*center.Get("AttackAbiliy"), "无");
        return ShowStep(*price, "不可强化", {}, 28);
    }
    const int level = StrengthOf(type);
    ShowStep(*center.Get("AttackAbiliy"), std::to_string(ShownAttack(type, level)),
             std::to_string(ShownAttack(type, level + 1)), 28);
    // The field may still hold the words that ShowStep put there for the money box.
    price->RemoveChildren();
    Util::ReplaceWithBMFont(kNumberFont, price, std::to_string(StrengthPrice(type, level)), 0.85);
}

// Strength times g_EachStrengthLevel is the campaign level to pass for the next step. Were that
// constant 5, strength 3 with 12 levels passed would leave 15 - 12 = 3; if 15 lay beyond
// kLevelCount, the top wording would show.
void ShowCapNotice(Node& center, const std::string& type)
{
    const auto notice = center.Get("TowerLvUp");
    const int passed = Record::GetInstance().GetOpenLastLevel();
    const int levelsToPass = g_EachStrengthLevel * StrengthOf(type) - passed;
    SetText(notice, "Label_Levels", std::to_string(levelsToPass));
    // Beyond the last Normal level no further step opens.
    const bool isTop = passed + levelsToPass > kLevelCount;
    notice->Get("Wording_Levels")->SetVisible(!isTop);
    notice->Get("Wording_Top")->SetVisible(isTop);
    notice->SetVisible(true);
    for (const char* button : {"Button_Close", "Button_Know"})
        OnTap(notice, button, [notice] { notice->SetVisible(false); });
}

void Select(const NodePtr& center, const std::string& type);

// The cap is tested before anything is paid, and the price is taken before the level rises. When
// DelData refuses, the level stays and the shop opens, with a way back to the book at the same
// type.
void Strengthen(const NodePtr& center, const std::string& type)
{
    if (StepsLeft(type) == 0)
        return ShowCapNotice(*center, type);
    const int price = StrengthPrice(type, StrengthOf(type));
    if (!Record::GetInstance().DelData(ESaveNumType::Food, price))
        return BuyUI::BuyFood(PayReturnTable([type] { OpenBookAt(type); }), price);
    RaiseStrength(type);
    Select(center, type);
}

// Clears the highlight from every cell of the grid, so the previous selection need not be
// remembered. FillCell sets the red mark; here it only goes, since strengthening uses steps up.
void MarkCell(Node& center, const std::string& type)
{
    const auto cell = center.Get("ScrollView/" + type);
    for (const auto& other : cell->Parent()->Children())
        other->RemoveChild(Tag::Highlight);
    cell->AddAt(KitSprite("tower_bg2.png"), cell->Center(), 1, Tag::Highlight);
    if (StepsLeft(type) == 0)
        cell->RemoveChild(Tag::RedMark);
}

// Stores level 1 for a lower record because RaiseStrength reads the raw value: from 0 it would
// announce 0 to 1 while the page already said level 1.
void Select(const NodePtr& center, const std::string& type)
{
    // What is shown must be what a strengthening starts from.
    if (Record& record = Record::GetInstance(); record.GetTowerStrengLvl(type) < 1)
        record.SetTowerStrengLvl(type, 1);

    const ConfigNode config = Tower::ConfigOf(type);
    MarkCell(*center, type);
    ShowModel(*center->Get("TowerIcon"), type);
    SetText(center, "TowerIcon/Label_Name", config.GetString("Name"));
    SetText(center, "TowerIcon/Label_Level", fmt::format("LV.{}", StrengthOf(type)));
    ShowProse(*center->Get("Describe"), config.GetString("Descp"));
    ShowProse(*center->Get("AddEffect"), config.GetString("Descp3"));
    ShowOffer(*center, type);
    OnTap(center, "Button_lvlUp", [center, type] { Strengthen(center, type); });
}

// --- The grid ---

NodePtr EmptyCell(Size size)
{
    auto cell = ButtonExten::CreateButtonExten();
    cell->SetTouchable(false).SetSize(size).SetAnchor({0.5, 0.5});
    cell->AddAt(KitPanel("ui_bg4.png", {95, 96}, 24), cell->Center());
    return cell;
}

// A locked type returns before it gets a tap handler or a red mark. The name set here is what
// MarkCell looks up.
void FillCell(const NodePtr& cell, const NodePtr& center, const std::string& type)
{
    cell->SetName(type);
    const auto icon = cell->AddAt(Sprite::Create(g_UiIconPath + Tower::GetIcon(type) + ".png"), cell->Center());
    if (!IsOpen(type)) {
        Util_GraySprite(icon, true);
        cell->AddAt(Util_GetLockedIcon(), cell->Center() + Vec2{22, -20})->SetScale(0.8);
        return;
    }
    OnTap(cell, [center, type] { Select(center, type); });
    if (StepsLeft(type) > 0) {
        const auto mark = cell->AddAt(KitSprite("popup2.png"), cell->Center() + Vec2{33, 35}, 2, Tag::RedMark);
        mark->SetScale(1.2).AddAt(KitSprite("popup2_mark.png"), mark->Center());
    }
}

void InitDate(const NodePtr& center)
{
    const auto view = center->Get<ScrollView>("ScrollView");
    const Size cellSize{view->GetSize().width / kGrid.columns, view->GetSize().height / kGrid.rows};
    const auto grid = view->Content()->Add(GridLayOut::CreateGridLayOut(kGrid, cellSize));
    for (std::size_t index = 0; index < std::size_t{kGrid.columns} * kGrid.rows; ++index) {
        const auto cell = EmptyCell(cellSize);
        grid->AppendChild(cell);
        if (index < g_ShowTowerConfig.size())
            FillCell(cell, center, g_ShowTowerConfig[index]);
        else
            cell->AddAt(KitSprite("tower_blank.png"), cell->Center());
    }
}

void LightBench(const NodePtr& bench)
{
    bench->AddAt(KitSprite("tx_jl1.png"), bench->Center(), 1)->SetScale(1.15).SetOpacity(150).Run(Spinning(40));
    Anim_StarFlash2(bench, 100, 100, bench->Center().x - 50, bench->Center().y - 50);
}

NodePtr Create(const std::string& type)
{
    auto panel = Layout::Load("ui/Turret_Book.json");
    const auto center = panel->Get("Center");
    OnTap(center, "Button_Close", GsMgr_CloseTipUI);
    // The cells must exist before Select, which looks one up to highlight it.
    InitDate(center);
    LightBench(center->Get("TowerIcon"));
    Select(center, type);
    return panel;
}

void OpenBookAt(const std::string& type)
{
    GsMgr_CreateTipUI(Create(type), {.name = "showTowerUI", .entrance = TipUIConfig::showTowerUI});
}

} // namespace
} // namespace ShowTowerUI

void OpenShowTowerUI()
{
    using namespace ShowTowerUI;
    // IsOpen accepts the first entry without a record, so this search from the back cannot run off
    // the end.
    OpenBookAt(*std::find_if(g_ShowTowerConfig.rbegin(), g_ShowTowerConfig.rend(), IsOpen));
}

} // namespace hg
