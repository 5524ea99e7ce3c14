/*
 * Makes up random moves for the monkey and gives them as script lines, without touching the game
 * itself. Next draws a habit by weight from one of two tables, calls it, and draws again if it
 * comes back empty. The habits look at the running game for something to act on. Tap counts, the
 * place reached in the host's calls and the last pay code carry over from move to move. Choices
 * come from the single stream in m_Dice, so one added or reordered draw changes those after it.
 */
#include "playtest/monkey/Moves.h"

#include "Campaign.h"
#include "GameSceneMgr.h"
#include "Record.h"
#include "Ui/front/Progression.h"
#include "core/Core.h"
#include "engine/Director.h"
#include "engine/TextField.h"
#include "playtest/PhoneHost.h"
#include "playtest/Screen.h"
#include "playtest/monkey/StandIns.h"

#include <fmt/core.h>

namespace hg::Monkey {
namespace {

constexpr Rect kScreen(Vec2{}, kScreenSize);
constexpr int kHour = 3600;
constexpr int kDay = 24 * kHour;

std::string At(Vec2 point)
{
    return fmt::format("{:.0f} {:.0f}", point.x, point.y);
}

Move DragBetween(Vec2 from, Vec2 to, double seconds)
{
    return {fmt::format("drag {} {} {:.2f}", At(from), At(to), seconds)};
}

// Needs a game scene. The habits that use it are therefore listed in the battle table only.
Vec2 OnScreen(Vec2 mapPoint)
{
    return GsMgr::GetGameScene()->GetTmxLayer()->ToScreen(mapPoint);
}

// Nothing when the map holds no object of that kind, since Pick needs a list that is not empty.
std::optional<Vec2> PlaceOfSome(EGameObjectType kind, Dice& dice)
{
    const auto objects = GsMgr::GetGameScene()->GetObjectTable(kind);
    return objects.empty() ? std::nullopt : std::optional(OnScreen(dice.Pick(objects)->GetPosition()));
}

const PhoneHost* Phone()
{
    return dynamic_cast<const PhoneHost*>(&Host::Current());
}

} // namespace

Move TapAt(Vec2 point)
{
    return {"tap " + At(point)};
}

// In a running battle it mostly leaves the buttons alone, or no battle would last until its result.
std::span<const Moves::Habit> Moves::Habits() const
{
    // Weights are relative, not per cent: these add up to 271.2. When there is nothing to type and
    // no pay request, those two habits drop out and 221.2 remain, of which TapMapMenu has about
    // two thirds.
    static constexpr Habit kInBattle[]{
        {150, &Moves::TapMapMenu},
        {20, &Moves::TapFreeTile},
        {25, &Moves::TapObject},
        {10, &Moves::Feed},
        {4, &Moves::SwipeTower},
        {0.5, &Moves::LetTheBotPlay},
        {4, &Moves::Linger},
        {1.5, &Moves::TapButton},
        {3, &Moves::TapAnywhere},
        {1, &Moves::DragAnywhere},
        {0.3, &Moves::PressBack},
        {0.3, &Moves::TapTwiceInOneFrame},
        {0.2, &Moves::HoldThroughBackKey},
        {1, &Moves::Cheat},
        {30, &Moves::Type},
        {0.2, &Moves::JumpClock},
        {20, &Moves::AnswerPayRequest},
        {0.2, &Moves::HostSpeaksUnasked},
    };
    // The heaviest habits here, such as ResumeBattle and Type, come back empty without an
    // occasion. Their weight makes the monkey take one up soon when it arises, and costs only
    // another draw when it does not.
    static constexpr Habit kElsewhere[]{
        {60, &Moves::TapButton},
        {4, &Moves::TapCoveredButton},
        {4, &Moves::TapTwiceInOneFrame},
        {1, &Moves::HoldThroughBackKey},
        {8, &Moves::TapAnywhere},
        {4, &Moves::DragAnywhere},
        {2, &Moves::TurnWheel},
        {4, &Moves::PressBack},
        {0.3, &Moves::Cheat},
        {150, &Moves::Type},
        {4, &Moves::Linger},
        {1, &Moves::JumpClock},
        {40, &Moves::EnterLevel},
        {25, &Moves::GoDeeper},
        {60, &Moves::AnswerPayRequest},
        {250, &Moves::ResumeBattle},
        {0.5, &Moves::HostSpeaksUnasked},
    };
    if (m_LikesBattles && IsBattleRunning())
        return kInBattle;
    return kElsewhere;
}

Move Moves::Next()
{
    const std::span<const Habit> habits = Habits();
    Move move;
    // This ends because both tables hold habits that are never empty, such as Linger. Keep at
    // least one of them with a weight above zero.
    while (move.empty())
        move = (this->*m_Dice.PickWeighted(habits, [](const Habit& habit) { return habit.weight; }).make)();
    // Three of the six choices are zero, so half of the moves have no pause added.
    if (const double pause = m_Dice.OneOf({0.0, 0.0, 0.0, 0.05, 0.1, 0.4}); pause > 0)
        move.push_back(fmt::format("wait {}", pause));
    return move;
}

// Takes its own copy of the list because it strikes out the targets that turn out to be covered.
// Empty when none is exposed.
Move Moves::TapOneOf(std::vector<Target> targets)
{
    while (!targets.empty()) {
        // A target never tapped weighs 1, and one tapped three times 1/4, so the new one is four
        // times as likely.
        const Target& target =
            m_Dice.PickWeighted(targets, [&](const Target& each) { return 1.0 / (1 + m_Taps[each.name]); });
        if (target.IsExposed()) {
            ++m_Taps[target.name];
            // The first line is a comment that names the target in the script; the script player
            // skips it.
            return {"# " + target.name, TapAt(target.point).front()};
        }
        // The index is worked out from the address, which holds only because PickWeighted returns
        // a reference into this very list. After the erase that reference must not be used.
        targets.erase(targets.begin() + (&target - targets.data()));
    }
    return {};
}

// Buttons in a popup go first. The rest of the screen gets its turn only when the popup offers
// nothing exposed.
Move Moves::TapButton()
{
    const Move inPopup = TapOneOf(TargetsIn(GsMgr_GetTipUI()));
    return inPopup.empty() ? TapOneOf(Targets()) : inPopup;
}

Move Moves::TapMapMenu()
{
    return TapOneOf(TargetsIn(SceneChild(ESceneTag::InterfaceUi)));
}

// Does not ask whether the target is exposed, so the tap may land on whatever lies above it. It is
// not counted in m_Taps.
Move Moves::TapCoveredButton()
{
    const std::vector<Target> targets = Targets();
    return targets.empty() ? Move{} : TapAt(m_Dice.Pick(targets).point);
}

// A slow frame hands the game several taps before it has ticked.
Move Moves::TapTwiceInOneFrame()
{
    const std::vector<Target> targets = ExposedTargets();
    if (targets.empty())
        return {};
    const std::string first = At(m_Dice.Pick(targets).point);
    // Half the time it is the same point again. Otherwise a second draw is made, which may still
    // hit the same target.
    const std::string second = m_Dice.Chance(0.5) ? first : At(m_Dice.Pick(targets).point);
    return {"down " + first, "up " + first, "tap " + second};
}

Move Moves::HoldThroughBackKey()
{
    const std::vector<Target> targets = ExposedTargets();
    const std::string point = At(targets.empty() ? m_Dice.PointIn(kScreen) : m_Dice.Pick(targets).point);
    // The back key comes while the finger is down, so the screen under it may have changed before
    // it lifts.
    return {"down " + point, "key back", "wait 0.2", "up " + point, "wait 0.02"};
}

Move Moves::TapAnywhere()
{
    return TapAt(m_Dice.PointIn(kScreen));
}

Move Moves::DragAnywhere()
{
    const Vec2 from = m_Dice.PointIn(kScreen);
    // The end may lie up to 50 points beyond any edge, while the start is always on the screen.
    const Vec2 to = m_Dice.PointIn({-50, -50, kScreenSize.width + 100, kScreenSize.height + 100});
    return DragBetween(from, to, m_Dice.Real(0, 0.4));
}

Move Moves::TurnWheel()
{
    const Vec2 point = m_Dice.PointIn(kScreen);
    return {fmt::format("wheel {} {}", At(point), m_Dice.Int(-12, 12))};
}

Move Moves::PressBack()
{
    return {"key back"};
}

// Winning is the likeliest, since the monkey seldom earns it.
Move Moves::Cheat()
{
    if (!m_MayCheat)
        return {};
    // F2 comes up with a chance of 0.2 + 0.8/12, about 27 per cent, and each other key with about
    // 7.
    return {fmt::format("key F{}", m_Dice.Chance(0.2) ? 2 : m_Dice.Int(1, 12))};
}

Move Moves::Type()
{
    // Without a focused text field there is nowhere to type, so the habit passes.
    if (!Director::Get().GetInput().Focused())
        return {};
    return {m_Dice.OneOf({"type 13800000000", "type 蜂蜜被偷走了，请快来帮帮我们吧", R"(type "%s\{}🐻)", "type AM 900",
                          "key backspace", "key enter"})};
}

Move Moves::Linger()
{
    return {fmt::format("wait {:.1f}", m_Dice.Real(0.3, 2.5))};
}

Move Moves::JumpClock()
{
    // Two of the seven jumps go back in time, and a day ahead is listed twice to make it likelier.
    return {
        fmt::format("clock {}", Clock::Epoch() + m_Dice.OneOf({600, kHour, kDay, kDay, 40 * kDay, -kHour, -3 * kDay}))};
}

// By the map alone it would seldom get beyond the few islands in view.
Move Moves::EnterLevel()
{
    if (!m_LikesBattles || !IsOnMainMenu())
        return {};
    const bool isHard = IsHardModeUnlocked() && m_Dice.Chance(0.3);
    const EDupType mode = isHard ? EDupType::Hard : EDupType::Normal;
    // The next level after those passed: with 4 passed it is 5. The cap keeps it on the last level
    // once all are done.
    const int newest = std::min(Record::GetInstance().GetTotalPassCount(mode) + 1, kLevelCount);
    // Few saves have the late levels open, so those that do must favour them.
    const int level = m_Dice.Int(m_Dice.Chance(0.5) ? 1 : std::max(newest - kLevelsPerChapter, 1), newest);
    return {fmt::format("level {} {}", level, int(mode))};
}

// Two of the main menu's many buttons have several screens behind them.
Move Moves::GoDeeper()
{
    const char* door = m_Dice.OneOf({"Button_EnterGame", "Button_Festival"});
    return IsOnMainMenu() && Screen::IsShown(door) ? TapAt(Screen::CenterOf(*Screen::Get(door))) : Move{};
}

Move Moves::ResumeBattle()
{
    if (!m_LikesBattles)
        return {};
    // A battle left paused is resumed by its own pause button; otherwise the button is looked for
    // in the popup, if there is one.
    const NodePtr popup = GsMgr_GetTipUI();
    const NodePtr button = IsBattleLeftPaused() ? Screen::Find("Button_Pause")
                           : popup              ? popup->Find("Button_Resume")
                                                : nullptr;
    return button ? TapAt(Screen::CenterOf(*button)) : Move{};
}

// The point is drawn from the whole map without asking what stands there, so it can also hit a
// tile that is taken.
Move Moves::TapFreeTile()
{
    return TapAt(OnScreen(m_Dice.PointIn({{}, GsMgr::GetGameScene()->GetSizePix()})));
}

Move Moves::TapObject()
{
    using enum EGameObjectType;
    // Repeats serve as weights: of twelve entries three are towers, three fruit and two buildings.
    // If the map has none of the kind drawn, the move is empty.
    const auto place = PlaceOfSome(
        m_Dice.OneOf({Tower, Tower, Tower, Fruit, Fruit, Fruit, Building, Building, Monster, Home, Born, Object}),
        m_Dice);
    return place ? TapAt(*place) : Move{};
}

Move Moves::Feed()
{
    // Separate statements fix the order of the draws, and both are made before either result is
    // tested.
    const auto food = PlaceOfSome(EGameObjectType::Fruit, m_Dice);
    const auto tower = PlaceOfSome(EGameObjectType::Tower, m_Dice);
    return food && tower ? DragBetween(*food, *tower, m_Dice.Real(0, 0.5)) : Move{};
}

Move Moves::SwipeTower()
{
    const auto tower = PlaceOfSome(EGameObjectType::Tower, m_Dice);
    return tower ? DragBetween(*tower, *tower + Vec2{0, 40}, 0.1) : Move{};
}

// Alone it would seldom see the last waves of a late level, or win one.
Move Moves::LetTheBotPlay()
{
    return {fmt::format("autoplay good {}", m_Dice.Int(2, 15))};
}

Move Moves::AnswerPayRequest()
{
    // Each host call is looked at once, so the index moves on even past calls that are not pay
    // requests. One request in ten goes unanswered, and the loop then reads on. Its code is stored
    // before that draw, so HostSpeaksUnasked can still answer it late.
    while (Phone() && m_HostCallsRead < Phone()->Calls().size()) {
        const HostCall& call = Phone()->Calls()[m_HostCallsRead++];
        if (call.method != "DoPay")
            continue;
        m_LastPayCode = std::get<std::string>(call.values.front());
        if (m_Dice.Chance(0.9))
            return {"host pay " + PayAnswer(m_LastPayCode, m_Dice)};
    }
    return {};
}

// A reward, or a late or second answer to the last pay request.
Move Moves::HostSpeaksUnasked()
{
    if (!Phone())
        return {};
    return {m_Dice.Chance(0.5) ? "host active " + HostRewards(m_Dice) : "host pay " + PayAnswer(m_LastPayCode, m_Dice)};
}

} // namespace hg::Monkey
