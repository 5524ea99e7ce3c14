/*
 * Turns the bot's decisions into taps and drags on the screen, each followed by a wait so that the
 * game can react. A purchase goes through the game's own menus: a tap on the tile, then a press on
 * the button. ClearTheView deals with one obstacle a call, so it has to be called again until it
 * returns false.
 */
#include "playtest/bot/Hands.h"

#include "GameSceneMgr.h"
#include "battle/ActorTools.h"
#include "battle/GameInterface.h"
#include "battle/Tower.h"
#include "core/Tower.h"
#include "playtest/Lessons.h"
#include "playtest/Screen.h"

namespace hg::Bot {
namespace {

constexpr double kTouchSeconds = 0.3;
constexpr double kGlanceSeconds = 0.2;
constexpr double kReadingSeconds = 0.6;
constexpr Vec2 kBesideTheMap{-25, kMapHeight / 2};

// In this order: the offer to buy a hero has the same button as his free trial, but can also be closed.
constexpr const char* kPopupAnswers[] = {"Button_Close", "btn_close", "Button_close", "Button_LingQu", "Button_Resume"};

Vec2 OnScreen(Vec2 point)
{
    return Battle().GetTmxLayer()->ToScreen(point);
}

} // namespace

void Hands::Tap(Vec2 point)
{
    m_Game.Tap(OnScreen(point));
    m_Game.Wait(kTouchSeconds);
}

void Hands::Drag(Vec2 from, Vec2 to)
{
    m_Game.Drag(OnScreen(from), OnScreen(to), kTouchSeconds);
    m_Game.Wait(kTouchSeconds);
}

bool Hands::Press(std::string_view path)
{
    // The path is looked up afresh each time, and the button's centre is already a screen point,
    // so it skips OnScreen.
    const NodePtr button = Screen::Find(path);
    if (!button || !button->IsShown())
        return false;
    m_Game.Tap(Screen::CenterOf(*button));
    m_Game.Wait(kTouchSeconds);
    return true;
}

void Hands::Watch()
{
    m_Game.Wait(kGlanceSeconds);
}

void Hands::Buy(const Purchase& purchase)
{
    if (purchase.kind == Purchase::Kind::MoveHero)
        MoveHero(purchase.tile);
    else
        Choose(purchase.tile, purchase.kind == Purchase::Kind::Build ? purchase.type : "Button_Upgrade");
}

void Hands::Choose(TilePos tile, const std::string& button)
{
    Tap(kMapGrid.CenterOf(tile));
    // The tap may bring up a popup instead of the menu. Then nothing is bought, and the popup is
    // left to ClearTheView.
    if (!GsMgr_GetTipUI())
        Press("MapMenu/" + button);
}

void Hands::MoveHero(TilePos tile)
{
    if (const Tower* hero = Tower_GetAnimalTower())
        Choose(kMapGrid.TileAt(hero->GetPosition()), "Button_Move");
    // Only while the hero is being moved does a tap choose his new place; otherwise it would be an
    // ordinary tap on that tile.
    if (g_MovingTower)
        Tap(kMapGrid.CenterOf(tile));
}

void Hands::AnswerPopup()
{
    m_Game.Wait(kReadingSeconds);
    const std::string popup = std::to_string(static_cast<int>(ESceneTag::TipUI)) + '/';
    for (const char* answer : kPopupAnswers)
        if (Press(popup + answer))
            return;
}

bool Hands::ClearTheView()
{
    // Lessons go first, and popups before menus. A story or card whose button is not shown yet
    // gives false.
    if (FollowLesson(m_Game))
        return true;
    if (SceneChild(ESceneTag::StoryUi))
        return Press("Panel_Touch");
    if (SceneChild(ESceneTag::IntroUi))
        return Press("Button_Know");
    if (GsMgr_GetTipUI())
        AnswerPopup();
    else if (GameInterface::IsMenuOpen() || SceneChild(ESceneTag::AddItem))
        Tap(kBesideTheMap);
    else
        return false;
    return true;
}

} // namespace hg::Bot
