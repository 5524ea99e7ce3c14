/*
 * Turns tester keys into actions on the current battle: winning, losing, killing, feeding towers
 * and showing damage. CheatOnKey is the centre, since the menu's buttons send it the same keys.
 * Panels keep no state of their own; one is open exactly while the scene has a child with its tag.
 * The code panel adds money and lists the damage of towers by wave, and it opens from a button
 * that AddCheatButton must have placed before F8 can reveal it.
 */
#include "battle/Cheat.h"
#include "battle/ActorTools.h"

#include "GameSceneMgr.h"
#include "Modules.h"
#include "Record.h"
#include "Ui/front/Progression.h"
#include "battle/Actors.h"
#include "battle/BattleSetup.h"
#include "battle/BattleState.h"
#include "battle/GameInterface.h"
#include "core/Core.h"
#include "engine/Engine.h"
#include "guidance/Achievement.h"
#include "util/Numbers.h"
#include "util/Text.h"
#include "util/Widgets.h"

namespace hg {
namespace {

// Children of the scene. The code panel and the food panel share a tag.
constexpr int kButtonTag = 100;
constexpr int kPanelTag = 10000;
constexpr int kMenuTag = 10001;
constexpr int kKillPanelTag = 10002;
// Under every pop-up and the result screen, whose buttons a panel or the cheat button might hide.
constexpr ESceneTag kPanelZ = ESceneTag::SelTip;

constexpr int kLastListedWave = 50;
constexpr double kLinePitch = 28;

struct Entry {
    const char* name;
    const char* caption;
    std::function<void()> onTap;
};

// The panel is created only when it opens and removed when it closes, so each opening builds it
// afresh.
void Toggle(int tag, NodePtr (*create)())
{
    if (const auto open = Battle().Child(tag))
        open->Remove();
    else
        Battle().Add(create(), kPanelZ, tag);
}

NodePtr CheatButton(const char* picture, const Entry& entry)
{
    const auto [button, caption] = Util::CreateButtonWithText(entry.onTap, picture, picture, entry.caption);
    caption->SetScale(0.7);
    button->SetName(entry.name);
    return button;
}

NodePtr ButtonRow(double y, std::initializer_list<Entry> entries)
{
    auto row = Node::Create();
    // The place follows from the number of buttons already in the row, which puts them at x = 130,
    // 320 and 510.
    for (const auto& entry : entries)
        row->AddAt(CheatButton("ui/UiKit/btn1_y1.png", entry), {130 + 190 * row->ChildCount(), y});
    return row;
}

// Hits for the full maximum life, which covers whatever life is left, and goes through Damage like
// other hits.
void Kill(GameObject& object)
{
    object.Damage(object.GetMaxHP());
}

void KillMonsters()
{
    for (auto* monster : Battle().GetMonsters())
        Kill(*monster);
}

void KillFocusTarget()
{
    if (auto* target = Battle().FindObject(Battle().GetSelectTargetId()))
        Kill(*target);
    else
        GsMgr_ShowTipWithText("需要先选择一个障碍物");
}

// Spares only the fort. Nets are hit too, although Building_IsObstacle does not count them.
void KillObstacles()
{
    for (auto* building : Battle().GetBuildings())
        if (building->GetTypeName() != kFortType)
            Kill(*building);
}

void CheatKillObject()
{
    Toggle(kKillPanelTag, [] {
        return ButtonRow(810, {{"Cheat_KillMonsters", "秒全屏怪物", KillMonsters},
                               {"Cheat_KillTarget", "秒选中障碍", KillFocusTarget},
                               {"Cheat_KillObstacles", "秒全屏障碍", KillObstacles}});
    });
}

// The food is placed at the tower first and then handed to Fruit_OnDropEnd, the step that ends a
// drop on a tower. Without a selected tower only a tip appears.
void FeedSelectedTower(const char* food)
{
    auto* tower = ObjMgr::GetInstance().Get<Tower>(Battle().GetSelectTowerId());
    if (tower)
        Fruit_OnDropEnd(*tower, Fruit_Place(Fruit::Create(food), tower->GetPosition()));
    else
        GsMgr_ShowTipWithText("需要先选择一个炮塔");
}

void CheatGiveTowerFood()
{
    Toggle(kPanelTag, [] {
        return ButtonRow(150, {{"Cheat_Meat", "攻击食物", [] { FeedSelectedTower("Meat"); }},
                               {"Cheat_Orange", "攻速食物", [] { FeedSelectedTower("Orange"); }},
                               {"Cheat_IceCream", "范围食物", [] { FeedSelectedTower("IceCream"); }}});
    });
}

void CheatWin()
{
    // With a result set, CheatOnKey ignores further presses of F2 and F7.
    Battle().SetResult(EResult::Win);
    // The condition is the one that Building_IsAllClear tests, so what it would still count as an
    // obstacle is removed.
    for (auto* building : Battle().GetBuildings())
        if (Building_IsObstacle(*building) && !building->HasBuff(EBuffType::CantBeAttack))
            Battle().RemoveObject(*building);
    g_OneLevelList.GetAllfood = GameScene_GetFruitCount();
}

NodePtr CheatMenu()
{
    // Buttons go through CheatOnKey, so they obey the same conditions as the keys. F5 has no
    // branch there, which is why its button only shows a tip.
    const auto press = [](Key key) { return [key] { CheatOnKey(key); }; };
    const Entry entries[] = {{"Cheat_F1", "关卡全开(F1)", press(Key::F1)},
                             {"Cheat_F2", "直接胜利(F2)", press(Key::F2)},
                             {"Cheat_F3", "秒怪/障碍(F3)", press(Key::F3)},
                             {"Cheat_F4", "获得食物(F4)", press(Key::F4)},
                             {"Cheat_F5", "重启游戏(F5)", [] { GsMgr_ShowTipWithText("请直接按F5"); }},
                             {"Cheat_F6", "伤害显示（F6）", press(Key::F6)},
                             {"Cheat_F7", "直接失败(F7)", press(Key::F7)},
                             {"Cheat_F8", "数据统计(F8)", press(Key::F8)}};
    auto menu = Node::Create();
    // The child count is read at each call, so the buttons run down from y = 740 in steps of 64.
    // The ninth, which closes the menu, lands at 740 - 64 * 8 = 228.
    const auto nextPlace = [&] { return Vec2{100, 740 - 64 * menu->ChildCount()}; };
    for (const auto& entry : entries)
        menu->AddAt(CheatButton("ui/UiKit/btn1_b1.png", entry), nextPlace());
    menu->AddAt(CheatButton("ui/UiKit/btn1_y1.png", {"Cheat_Close", "关闭", press(Key::F12)}), nextPlace());
    return menu;
}

void OpellAllCheatMenu()
{
    Toggle(kMenuTag, CheatMenu);
}

// "AM 500" adds money; nothing else is a code.
void CheatExe(const std::string& code)
{
    const auto words = Util::SplitString(code, " ");
    // Words after the second are ignored, and a second word that is not a number makes the whole
    // text no code.
    const auto amount = words.size() >= 2 && words[0] == "AM" ? Util::ToNumber(words[1]) : std::nullopt;
    if (!amount)
        return;
    Log::Info("CCCCCCCCCCCCCCCCCCCheat AddMoney {}", words[1]);
    Battle().AddMoney(Util::ToInt(*amount), false, {});
}

// The lowest wave stands at the bottom.
void ListTowerDamages(ScrollView& view)
{
    // Starts one line too low because addLine steps up before it writes: the first line stands at
    // 20 and the second at 48.
    double y = 20 - kLinePitch;
    const auto addLine = [&](const std::string& text) {
        y += kLinePitch;
        view.Content()->AddAt(Label::Create(text, {.fontSize = 24, .color = kWhite}), {view.Center().x, y});
    };
    for (const auto& [wave, towers] : Stat::GetInstance().m_TowerDamages) {
        // Stopping here instead of skipping relies on the waves being in ascending order.
        if (wave > kLastListedWave)
            break;
        addLine(fmt::format("第{}波:", wave));
        for (const auto& [type, damage] : towers)
            addLine(fmt::format("  Tower={} Attack={} Damage={:.0f}", type, damage.AttackCount, damage.TotalDamage));
    }
    // The height follows from the last line written: three lines end at 76 and give 116.
    view.SetInnerSize({view.GetSize().width, y + 40});
}

// Also true while the food panel is open, because of the shared tag. The cheat button then closes
// that panel instead of opening its own.
bool CheatIsOpend()
{
    return Battle().Child(kPanelTag) != nullptr;
}

void CheatClose()
{
    Battle().RemoveChild(kPanelTag);
}

void CheatOpen()
{
    const auto panel = Battle().Add(Layout::Load("ui/Cheat.json"), kPanelZ, kPanelTag);
    ListTowerDamages(*panel->Get<ScrollView>("Cheat_Damages"));
    // The text is read before the panel closes. ReloadAll runs after every confirmation, even when
    // the text was no code.
    OnTap(panel, "Cheat_Confirm", [panel] {
        CheatExe(panel->Get<TextField>("Cheat_Code")->Text());
        CheatClose();
        ReloadAll();
    });
}

void ToggleCheatButton()
{
    if (const auto button = Battle().Child(kButtonTag))
        button->SetVisible(!button->IsVisible());
}

} // namespace

void CheatOnKey(Key key)
{
    // Only the win and the loss need a started battle without a result; the other keys are not
    // held back by this.
    const bool running = g_GameStarted && Battle().GetResult() == EResult::None;
    if (key == Key::F1)
        g_OpenAllLevels = true;
    else if (key == Key::F2 && running)
        CheatWin();
    else if (key == Key::F3)
        CheatKillObject();
    else if (key == Key::F4)
        CheatGiveTowerFood();
    else if (key == Key::F6)
        g_CheatDamageOpen = !g_CheatDamageOpen;
    else if (key == Key::F7 && running)
        CheatFellHome();
    else if (key == Key::F8)
        ToggleCheatButton();
    else if (key == Key::F12)
        OpellAllCheatMenu();
}

void CheatFellHome()
{
    Battle().SetLife(0, Record::GetInstance().getTree().life);
    GameInterface::UpdateHomeLife();
}

void AddCheatButton(GameScene& scene)
{
    const auto button = CheatButton("ui/UiKit/btn1_g1.png",
                                    {"Cheat_Open", "我要作弊", [] { CheatIsOpend() ? CheatClose() : CheatOpen(); }});
    // The tag must stay kButtonTag, as ToggleCheatButton finds the button by it.
    scene.AddAt(button, {320, 900}, kPanelZ, kButtonTag)->SetVisible(false);
}

void CheatDamageOpenText(const GameObject& victim, double damage)
{
    constexpr int kNumberZ = 20000;
    const auto number = CompLabel::CreateStrokeFont(fmt::format("{:.0f}", damage), 30, {255, 0, 0}, true, 3, kWhite);
    // The number hangs on the map layer and not on the victim, so it can finish its rise after the
    // victim is gone.
    Battle().GetTmxLayer()->AddAt(number, victim.GetPosition() + Vec2{0, 30}, kNumberZ);
    // It starts invisible for the fade-in and lasts 0.1 + 1 + 0.3 = 1.4 seconds. RemoveSelf has to
    // come last, or spent numbers would pile up on the layer.
    number->SetOpacity(0).Run(Sequence(FadeIn(0.1), MoveBy(1, {0, 50}), FadeOut(0.3), RemoveSelf()));
}

} // namespace hg
