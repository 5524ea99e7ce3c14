// The lose screen: Quillard gloats, the stamina is due, and the level can be tried again.
#include "Record.h"
#include "Ui/result/ResultScreens.h"
#include "Ui/shop/BuyUI.h"
#include "battle/ActorTools.h"
#include "battle/LoadingScene.h"
#include "core/Model.h"
#include "core/ResPool.h"
#include "core/Tower.h"
#include "engine/Layout.h"
#include "util/DebugLog.h"
#include "util/HeroModel.h"
#include "util/Recipes.h"
#include "util/Sound.h"
#include "util/Widgets.h"

namespace hg::ResultUI {
namespace {

constexpr int kTopTowerLevel = 3;

Ptr<Sprite> Window(Size size)
{
    return Sprite::CreateSliced(KitPath("ui_lose_bg.png"), {41, 33, 57, 2}, size);
}

// Two overlapping copies drift right and jump back together, so the band has no gap.
void AddCloudBand(Node& window, const char* picture, double y, double speed)
{
    constexpr double kOverlap = 5;
    const auto band = window.AddAt(Node::Create(), {0, y});
    // The copies overlap by kOverlap, so the pitch is a little less than the width. After a drift
    // of one pitch the left copy stands where the right one began, which hides the jump back.
    const double pitch = band->Add(KitSprite(picture))->GetSize().width - kOverlap;
    band->AddAt(KitSprite(picture), {-pitch, 0});
    // Dividing by the speed keeps it in units per second: a pitch of 500 at speed 50 takes 10
    // seconds. Place sets both coordinates, so it must repeat the band's y.
    band->Run(Loop(MoveBy(pitch / speed, {pitch, 0}), Place({0, y})));
}

void ShowQuillard(Node& holder)
{
    holder.AddAt(Window({481, 284}), holder.Center());
    // The stencil is the frame's picture made a little smaller, 475x280 inside 481x284, so a rim
    // of 3 units at the sides and 2 above and below stays uncovered.
    const auto window = holder.AddAt(StencilNode::Create(Window({475, 280})), holder.Center());
    window->Add(KitSprite("ui_lose_night.png"));
    const auto quillard = window->AddAt(Model::Create("res/anim/born/born.anim.json", "born"), {0, -40});
    // The negative x mirrors the model.
    quillard->SetScale({-1.7, 1.7});
    quillard->RunAnim("L", true);
    Anim_Bob(quillard);
    AddCloudBand(*window, "ui_lose_cloud2.png", -78, 50);
    AddCloudBand(*window, "ui_lose_cloud1.png", -120, 100);
}

// The scene's flag says whether this battle still owes its stamina. Clearing it with the payment
// lets the lose screen be built again for the same battle, as happens after an offer, without a
// second charge.
void TakeOwedStamina(GameScene& scene)
{
    if (!scene.GetDelTili())
        return;
    Record::GetInstance().DelTili(1);
    scene.SetDelTili(false);
}

// The first field stands for the device's address, which is the save's key and stays out of the log.
void LogLoss(GameScene& scene)
{
    int towers = 0;
    int topTowers = 0;
    // Animals stand in the tower list too but are left out of both counts. A tower at
    // kTopTowerLevel or above adds one to each count.
    for (const Tower* tower : scene.GetTowers()) {
        if (tower->IsAnimal())
            continue;
        ++towers;
        topTowers += tower->GetLevel() >= kTopTowerLevel;
    }
    const Record& record = Record::GetInstance();
    dbglog("Fail ***_{}_{}_{}_{}_{}_{}_{}_{}_{}_{}", scene.GetLevel(), static_cast<int>(scene.GetDupType()),
           scene.GetMonsterCreater().GetCurRound(), towers, topTowers, scene.GetMoney(), g_useHoney,
           record.GetData(ESaveNumType::Honey), g_restartNumber, record.GetData(ESaveNumType::RestartNumber));
}

// The stamina for the lost battle was taken when the screen was built, so the test concerns what
// is left for the next one. A player who lost with 1 owed and 1 in hand has 0 here and gets the
// stamina offer, after which the lose screen returns.
void TryAgain(PlayedLevel level)
{
    ResPool::GetInstance().ClearAll();
    if (Record::GetInstance().GetTili() > 0)
        return LoadingScene::Restart();
    Close();
    BuyUI::BuyItem(EBuyItem::Tili, LossAfterOffer(level));
}

} // namespace

// Needs a running battle, which Init checks before it calls this. The screen may be built more
// than once for one loss, so whatever is added here must bear repeating.
NodePtr LoseInit(PlayedLevel level)
{
    auto panel = Layout::Load("ui/LoseNew.json");
    const auto center = panel->Get("Center");
    PromoteUI(center);
    OnTap(center, "home", GoHome);
    OnTap(center, "restar", [level] { TryAgain(level); });
    if (CanRaiseAHero())
        Anim_Bob(center->Get("upBtn/tip"));
    ShowQuillard(*center->Get("bg_1"));
    center->Get("Node_Hero")->Add(Uitl_GetHeroModel("cry"));

    TakeOwedStamina(Battle());
    Util_PlaySoundEffect("shibai.wav");
    LogLoss(Battle());
    return panel;
}

} // namespace hg::ResultUI
