/*
 * Runs the pop-up that sells levels of the home tree. OpenTreeUI pauses the battle and builds the
 * panel, and InitData fills it from Record. A purchase goes through ClickShopCookies, which pays,
 * saves, redraws the panel, passes the gain to a battle if there is one, and shows the reward.
 */
#include "Ui/upgrade/TreeUI.h"

#include "GameSceneMgr.h"
#include "Record.h"
#include "TreeConfig.h"
#include "Ui/shop/BuyUI.h"
#include "Ui/upgrade/Step.h"
#include "battle/GameInterface.h"
#include "battle/Pause.h"
#include "battle/TimeBack.h"
#include "core/GameScene.h"
#include "core/Model.h"
#include "engine/Engine.h"
#include "util/RewardPopup.h"
#include "util/Widgets.h"

namespace hg {
namespace {

constexpr double kValueSize = 32;

const TreeLevel& LevelRow(int level)
{
    // Levels count from 1 and rows from 0; at() throws for a level outside the table.
    return TreeConfig.protectValue.at(level - 1);
}

NodePtr TreeFigure(double scale, Vec2 place)
{
    auto figure = Node::Create();
    const auto model = figure->AddAt(Model::Create("anim/home/home.anim.json", "home"), place);
    model->RunAnim("home_4");
    model->SetScale({-scale, scale});
    return figure;
}

// Takes the level just reached, which must be 2 or more because the row before it is read as well.
void ShowTips(int level)
{
    Util_AddItemAction(
        {.scale = 1.4,
         .node = TreeFigure(1.3, {0, 20}),
         .rows = {{"text_level.png", std::to_string(level - 1), std::to_string(level)},
                  {"text_life.png", std::to_string(LevelRow(level - 1).life), std::to_string(LevelRow(level).life)}}});
}

// The home gains the new points of life; it is not healed.
void LevelUpEffect(int level)
{
    GameScene* scene = GsMgr::GetGameScene();
    if (!scene)
        return;
    // If the rows say 10 and 12, a home with 4 points left goes to 6 of 12. TimeBack is told the
    // same gain.
    const int gain = LevelRow(level).life - LevelRow(level - 1).life;
    scene->SetLife(scene->GetLife() + gain, LevelRow(level).life);
    TimeBack::GetInstance().AddTreeLift(gain);
    GameInterface::UpdateHomeLife();
}

// Needs a tree below the top level: it reads the next row and dereferences that row's price.
void ShowOffer(const NodePtr& rows, TreeState tree)
{
    const TreeLevel& next = LevelRow(tree.lvl + 1);
    ShowStep(*rows->Get("level"), std::to_string(tree.lvl), std::to_string(tree.lvl + 1), kValueSize);
    ShowStep(*rows->Get("life"), std::to_string(tree.life), std::to_string(next.life), kValueSize);
    SetText(rows, "Cost/Image_barbg2/Price", std::to_string(*next.levelMoney));
}

void InitData(const NodePtr& center)
{
    const TreeState tree = Record::GetInstance().getTree();
    SetText(center, "Image_Bg2/Label_Level", fmt::format("LV.{}", tree.lvl));
    SetText(center, "Image_Bg2/Label_Life", std::to_string(tree.life));

    const auto rows = center->Get("Panel_All");
    const bool canGrow = tree.lvl < kTreeTopLevel;
    for (const char* name : {"buy_first", "lvupcost", "Cost"})
        rows->Get(name)->SetVisible(canGrow);
    // This button only tells that the top is reached, so it is disabled for good and takes the
    // place of the buying controls.
    rows->Get<Button>("buy_maxlv")->SetEnabled(false).SetVisible(!canGrow);
    if (canGrow)
        return ShowOffer(rows, tree);
    ShowStep(*rows->Get("level"), std::to_string(tree.lvl), {}, kValueSize);
    ShowStep(*rows->Get("life"), std::to_string(tree.life), {}, kValueSize);
}

// InitData hides the buying button at the top level, so a tap here has a next row to buy. Payment
// comes first: if DelData refuses, nothing is saved and the shop opens with a way back to this
// pop-up. The save must precede InitData, which reads the record.
void ClickShopCookies(const NodePtr& center)
{
    Record& record = Record::GetInstance();
    const int level = record.getTree().lvl + 1;
    const TreeLevel& row = LevelRow(level);
    if (!record.DelData(ESaveNumType::Food, *row.levelMoney))
        return BuyUI::BuyFood(PayReturnTable(OpenTreeUI), *row.levelMoney);
    record.AddTreeLvl(level, row.life);
    InitData(center);
    LevelUpEffect(level);
    ShowTips(level);
}

} // namespace

void OpenTreeUI()
{
    GameScene_SetPause(true);
    const auto panel = Layout::Load("ui/Tree_Upgrade.json");
    const auto center = panel->Get("Center");
    OnTap(center, "Button_Close", [] {
        // Closing by this button also lifts the pause set on opening.
        GsMgr_CloseTipUI();
        GameScene_SetPause(false);
    });
    OnTap(center, "buy_first", [center] { ClickShopCookies(center); });
    center->Get("Image_Bg2")->Add(TreeFigure(1.7, {104, 102}));
    center->Get("Describe")
        ->Add(CompLabel::CreateWithTable(
            {.Context = {{.Txt = TreeConfig.Descp}}, .Wrap = 260, .fontSize = 22, .fontColor = kBlack}));
    InitData(center);
    GsMgr_CreateTipUI(panel, {.name = "treeUI", .entrance = TipUIConfig::treeUI});
}

} // namespace hg
