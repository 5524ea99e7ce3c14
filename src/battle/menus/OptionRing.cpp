// The rings of buttons around a tower, the hero and the home, and the swipe that stands for their upper button.
#include "battle/GameInterface.h"

#include "Record.h"
#include "battle/ActorTools.h"
#include "battle/BuildHints.h"
#include "battle/HitTests.h"
#include "battle/Model.h"
#include "battle/MoneyBox.h"
#include "battle/Stat.h"
#include "battle/Tower.h"
#include "battle/TryOut.h"
#include "battle/menus/MapMenu.h"
#include "core/Bullet.h"
#include "core/Tower.h"
#include "util/DebugLog.h"
#include "util/Sound.h"
#include "util/Widgets.h"

namespace hg {
namespace {

// MaxLevel and Upgrade share the upper place, and a ring gets at most one of them.
enum class ERingTag { Lower = 0, MaxLevel = 1, Upgrade = 2, Food = 5 };

constexpr Vec2 kUpperPlace{0, 80};
constexpr Vec2 kLowerPlace{0, -70};
constexpr Vec2 kLeftPlace{-95, 0};
constexpr Vec2 kRightPlace{80, 0};
constexpr double kHomeRingRadius = 140;
constexpr double kHomeReach = 10;
constexpr int kWreckZ = 1001;

// A button's action: it does nothing once the tower is gone or netted, or the battle is over.
std::function<void()> ActOn(const Tower& tower, void (*act)(Tower&))
{
    // The id is kept instead of a reference, because the tower can be removed while its ring is
    // open. The lookup at the tap then finds nothing.
    return [id = tower.GetObjectId(), act] {
        if (Tower* found = Fetch<Tower>(id); found && found->IsEnable() && !HasResult(Battle()))
            act(*found);
    };
}

void Upgrade(Tower& tower)
{
    // Both the ring and the swipe lead here, so level and money are checked in this place. The
    // price is read before the level rises, as it is the price of the step now being taken.
    const int price = Tower_GetLvUpMoney(tower);
    if (tower.GetLevel() >= kTowerTopLevel || Battle().GetMoney() < price)
        return;
    Tower_LevelUp(tower);
    Battle().DecMoney(price);
}

void LeaveWreck(GameScene& scene, Vec2 point)
{
    const auto wreck = GameObject::Create(EGameObjectType::Object, "res/images/sp.png");
    wreck->SetTypeName(kMoneyBoxWreck);
    wreck->SetPosition(point);
    // The tile stays blocked, so CreateTower refuses it. ClearSite, the other outcome of a sale,
    // sets it to empty.
    scene.SetPhyProp(EPhy::Block, point);
    scene.AddObject(wreck);
    wreck->GetModel()->SetZOrder(kWreckZ);
    Util_PlaySoundEffect("chuxuguan.wav");
}

void ClearSite(GameScene& scene, Vec2 point)
{
    Util_PlaySoundEffect("chaichu.wav");
    scene.SetPhyProp(EPhy::Empty, point);
    GameInterface::AddSceneEffect("Demolition", point);
}

void Sell(Tower& tower)
{
    GameScene& scene = Battle();
    const bool isMoneyBox = tower.GetTowerType() == kMoneyBoxType;
    // Type and place are read while the tower is still in the scene, because the tile is dealt
    // with only after the removal.
    const Vec2 point = tower.GetPosition();
    // Cleared before the removal, so the scene does not keep the id of a tower that is gone.
    scene.SetSelectTowerId({});
    scene.AddMoney(Tower_GetBackMoney(tower), !isMoneyBox, point);
    Model_ClearLvUpTip(tower);
    scene.RemoveObject(tower);
    Tower_OnRemove(tower);
    (isMoneyBox ? LeaveWreck : ClearSite)(scene, point);

    Stat::GetInstance().OnDeleteTower();
    Record::GetInstance().ChangeDayAchievement("day_9", 1, false);
    Record::GetInstance().ChangeDayAchievement("day_10", 1);
    GameScene_ShowBg();
}

void TakeUp(Tower& hero)
{
    if (Battle().GetMoney() < Tower_GetMoveCost(hero))
        return;
    // This only begins the move. The hero's id waits in g_MovingTower until MoveTower is given a
    // tile, and MoveTower checks the money again and charges it.
    g_MovingTower = hero.GetObjectId();
    GameScene_ShowSpaceTips();
}

Ptr<ButtonExten> AddUpgradeButton(Node& ring, std::function<void()> action)
{
    auto button = MapMenu::CreateButton("Button_Upgrade", "btn_lvup.png", std::move(action));
    return ring.AddAt(button, kUpperPlace, 0, ERingTag::Upgrade);
}

void AddMaxLevelButton(Node& ring)
{
    // The button has no action, so a tap on it just closes the ring.
    ring.AddAt(MapMenu::CreateButton("Button_MaxLevel", "btn_lvmax.png"), kUpperPlace, 0, ERingTag::MaxLevel);
}

void AddTowerButtons(Node& ring, const Tower& tower)
{
    // Below the top level the button is grey until the money covers the price, and
    // UpdateMenuStatus can light it while the ring stays open.
    if (tower.GetLevel() < kTowerTopLevel)
        MapMenu::Offer(*AddUpgradeButton(ring, ActOn(tower, Upgrade)), Tower_GetLvUpMoney(tower));
    else
        AddMaxLevelButton(ring);

    const char* picture = tower.GetTowerType() == kMoneyBoxType ? "btn_break.png" : "btn_del.png";
    const auto sell = MapMenu::CreateButton("Button_Sell", picture, ActOn(tower, Sell));
    // The amount is what the player gets back, so it is shown without comparing it to the money at
    // hand.
    MapMenu::ShowPrice(*ring.AddAt(sell, kLowerPlace, 0, ERingTag::Lower), Tower_GetBackMoney(tower));
}

void AddHeroButtons(Node& ring, const Tower& hero)
{
    const auto move = MapMenu::CreateButton("Button_Move", "btn_move.png", ActOn(hero, TakeUp));
    ring.AddAt(move, kLowerPlace, 0, ERingTag::Lower);
    // A move that costs nothing shows no price and is not greyed.
    if (const int price = Tower_GetMoveCost(hero); price > 0)
        MapMenu::Offer(*move, price);

    // A hero on loan cannot be raised, so during a trial the upper place of the ring stays empty.
    if (g_TryOutInfo)
        return;
    if (!Tower_CanRaiseSkill(hero))
        return AddMaxLevelButton(ring);
    AddUpgradeButton(ring, [id = hero.GetObjectId()] {
        // Unlike ActOn, this does not ask whether the hero is enabled, so a netted hero's dialog
        // opens as well.
        if (const Tower* found = Fetch<Tower>(id); found && !HasResult(Battle()))
            MapMenu::OpenHeroUpgrade(*found);
    });
}

NodePtr AddFoodBadge(Node& ring, const Tower& tower)
{
    // The badge goes to the side that faces the middle of the map. On a map 960 wide, a tower at x
    // 600 gets it on the left and one at 300 on the right; exactly 480 counts as the left half and
    // also gives the right side.
    const bool inRightHalf = tower.GetPosition().x > Battle().GetSizePix().width / 2;
    const auto badge =
        ring.AddAt(KitSprite("food_icon.png"), inRightHalf ? kLeftPlace : kRightPlace, 0, ERingTag::Food);
    badge->SetCascade(true);
    const auto count = BitmapLabel::Create(kNumberFont, "×" + std::to_string(tower.GetTotalFruitCount()));
    badge->AddAt(count, badge->Center() + Vec2{0, -35})->SetScale(0.8);
    return badge;
}

NodePtr CreateRing(const Tower& tower)
{
    auto ring = Node::Create();
    (tower.IsAnimal() ? AddHeroButtons : AddTowerButtons)(*ring, tower);
    // The badge pops in from a tenth of its size as the ring opens. UpdateFruitCount puts its
    // badge in at full size, so a changing count does not pop each time.
    if (tower.GetTotalFruitCount() > 0)
        AddFoodBadge(*ring, tower)->SetScale(0.1).Run(ScaleTo(0.2, 1.0));
    return ring;
}

void SwipeOnBareTile(const GameScene& scene, Vec2 point)
{
    // The home is not found as a tower, so a swipe on it ends up here. A point less than 10 away
    // from its position counts as the home.
    if (Distance(scene.GetHome()->GetPosition(), point) >= kHomeReach) {
        dbglog("EEEE  OperateTowerByGesture Has No Tower {} {}", point.x, point.y);
    } else if (MapMenu::CanRaiseTree()) {
        // A button from MapMenu closes the menu by itself; the swipe has no button, so it does
        // this before the dialog opens.
        GameInterface::RemoveMenuTips();
        MapMenu::OpenTreeUpgrade();
    }
}

} // namespace

void GameInterface::OperateTower(GameScene& scene, Vec2 point)
{
    if (HasResult(scene))
        return;
    // A pending hero move and the former selection are given up before the lookup, so a tap that
    // finds no tower, or a bomb, leaves nothing selected.
    g_MovingTower.reset();
    Tower_UnSelected(Fetch<Tower>(scene.GetSelectTowerId()));
    scene.SetSelectTowerId({});

    Tower* tower = GameScene_GetTowerByPos(point);
    if (!tower)
        return dbglog("EEEE Has No Tower {} {}", point.x, point.y);
    if (tower->GetTowerType() == kBombType)
        return;
    // UpdateFruitCount and CloseRingOf compare this id with their tower, as the ring itself does
    // not name its owner.
    scene.SetSelectTowerId(tower->GetObjectId());
    Tower_Selected(*tower);
    // Open drops the former menu through Discard, which leaves the selection alone. RemoveMenuTips
    // would deselect the tower that was selected just above.
    MapMenu::Open(scene, point, CreateRing(*tower), EMenuTag::OptTower);
}

void GameInterface::UpdateFruitCount(const Tower& tower)
{
    const auto holder = MapMenu::Holder();
    const auto ring = holder ? holder->Child(EMenuTag::OptTower) : nullptr;
    if (!ring || Battle().GetSelectTowerId() != tower.GetObjectId())
        return;
    // The badge is rebuilt and not edited, so a ring that was opened before there was any fruit
    // gets its first badge here.
    ring->RemoveChild(ERingTag::Food);
    AddFoodBadge(*ring, tower);
}

void GameInterface::CloseRingOf(const Tower& tower)
{
    const auto holder = MapMenu::Holder();
    if (holder && holder->Child(EMenuTag::OptTower) && Battle().GetSelectTowerId() == tower.GetObjectId())
        RemoveMenuTips();
}

void GameInterface::OperateHome(GameScene& scene, Vec2 point)
{
    if (HasResult(scene))
        return;
    const auto ring = Node::Create();
    // The circle lies at -1, beneath the buttons.
    ring->Add(Util::CreateCircleNode(kHomeRingRadius), -1);
    if (MapMenu::CanRaiseTree()) {
        AddUpgradeButton(*ring, [] {
            // The battle can end while the ring is open, so the result is checked once more at the
            // tap.
            if (!HasResult(Battle()))
                MapMenu::OpenTreeUpgrade();
        });
    } else {
        AddMaxLevelButton(*ring);
    }
    // Opened as the same kind as a tower's ring, it lies above the HUD and leaves the upgrade
    // arrows visible.
    MapMenu::Open(scene, point, ring, EMenuTag::OptTower);
}

void GameInterface::OperateTowerByGesture(GameScene& scene, Vec2 point)
{
    if (HasResult(scene))
        return;
    // The swipe does what the upper button of the ring would do. An ordinary tower goes straight
    // to Upgrade, which checks level and money itself. For a hero the conditions match those in
    // AddHeroButtons: no trial is running, and the skill can still be raised.
    Tower* tower = GameScene_GetTowerByPos(point);
    if (!tower) {
        SwipeOnBareTile(scene, point);
    } else if (!tower->IsAnimal()) {
        Upgrade(*tower);
    } else if (!g_TryOutInfo && Tower_CanRaiseSkill(*tower)) {
        RemoveMenuTips();
        MapMenu::OpenHeroUpgrade(*tower);
    }
}

} // namespace hg
