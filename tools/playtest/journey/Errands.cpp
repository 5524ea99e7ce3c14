/*
 * Walks the game's menus between battles by taps, and reads the save and the visible widgets to
 * choose each one. Most steps are a Go: one tap, then Await, which glances at the screen until the
 * goal has stayed in view, and has lessons and popups dealt with meanwhile. A battle that starts
 * also ends that wait, so code that may be led into one asks IsBattleOn before it taps on. The
 * cake ledger is kept up to date by the same glances.
 */
#include "playtest/journey/Errands.h"

#include "Campaign.h"
#include "GameSceneMgr.h"
#include "HeroConfig.h"
#include "Record.h"
#include "Ui/front/Progression.h"
#include "Ui/rewards/RegisterUI.h"
#include "battle/ActorTools.h"
#include "engine/Services.h"
#include "guidance/AchievementConfig.h"
#include "playtest/Lessons.h"
#include "playtest/Screen.h"

#include <fmt/format.h>

#include <algorithm>

namespace hg::Journey {
namespace {

constexpr double kGlanceSeconds = 0.5;
constexpr int kCalmGlances = 3; // by then a screen has slid in, and what it opens by itself has come up
// At half a second a glance, Await gives up after 100 seconds of waits.
constexpr int kMostGlances = 200;
constexpr double kGateSeconds = 3;
constexpr int kLongestStaminaWait = 15 * 60;
constexpr Vec2 kEmptyCorner{10, 10};

// Each screen is known by a widget that only it has.
constexpr char kTitle[] = "Button_Login";
constexpr char kMainMenu[] = "Button_EnterGame";
constexpr char kLevelMap[] = "Button_Power";
constexpr char kPreview[] = "Button_Start";
constexpr char kBattle[] = "Button_Pause";
constexpr char kResult[] = "resultUI/home";
constexpr char kHeroScreen[] = "btn_lvupone";
constexpr char kTaskPanel[] = "Bg/Cards";
constexpr char kAchievements[] = "levelBtn";

// In this order: a gift that costs money has the same button as a free one, but can also be closed.
constexpr const char* kPopupAnswers[] = {"Button_GetReward", "Button_Close", "Button_close", "btn_close",
                                         "Button_LingQu"};
constexpr const char* kAchievementTabs[] = {"levelBtn", "foodBtn", "battleBtn", "collectBtn"};

Record& Save()
{
    return Record::GetInstance();
}

std::int64_t CakesHeld()
{
    return Save().GetData(ESaveNumType::Food);
}

std::string InPopup(std::string_view path)
{
    return fmt::format("{}/{}", static_cast<int>(ESceneTag::TipUI), path);
}

// A decided battle no longer counts as on, although its scene is still there. This lets Await work
// its way to the result screen.
bool IsBattleOn()
{
    return GsMgr::GetGameScene() && !HasResult(Battle());
}

bool IsClaimable(const DayTask& task)
{
    return task.isComplete && !task.isGet;
}

// Searches from the first row each time, so it also finds what the last reward completed. Null
// when nothing is left to claim.
const AchievementRow* FirstClaimableAchievement()
{
    for (const AchievementRow& row : Achievement::Rows())
        if (Save().GetAchievementComplete(row.key) && !Save().GetAchievementGet(row.key))
            return &row;
    return nullptr;
}

} // namespace

// Books the difference between the cakes held and the ledger's own balance. With 500 earned and
// 200 spent the balance is 300; if 250 are held, the change is -50 and spent becomes 250. The
// first count starts from zero and so books everything held as earned.
void Errands::CountCakes()
{
    const std::int64_t change = CakesHeld() - (m_Cakes.earned - m_Cakes.spent);
    (change > 0 ? m_Cakes.earned : m_Cakes.spent) += std::abs(change);
}

// Taps the first answer in view and no other. When none is in view it does nothing, and the next
// glance tries again.
void Errands::ClosePopup()
{
    for (const char* answer : kPopupAnswers)
        if (Screen::IsShown(InPopup(answer)))
            return m_Game.Tap(Screen::CenterOf(*Screen::Get(InPopup(answer)))); // in vain while it still slides in
}

// Follows a lesson, takes a reward or declines an offer. False when nothing was in the way.
bool Errands::ClearTheWayTo(const std::string& goal)
{
    if (FollowLesson(m_Game))
        return true;
    // The goal is looked for inside the popup before anything is closed, or a panel that was
    // opened on purpose would be shut again. The daily gift is taken only while today's is still
    // due; after that its panel is closed like the others.
    if (SceneChild(ESceneTag::AddItem))
        m_Game.Tap(kEmptyCorner);
    else if (!GsMgr_GetTipUI() || Screen::IsShown(InPopup(goal)))
        return false;
    else if (Screen::IsShown(InPopup("Day1")) && !RegisterUI::IsTodayRegister())
        m_Game.Tap(Screen::CenterOf(*Screen::Get(InPopup("Button_Get"))));
    else
        ClosePopup();
    // Also true when ClosePopup found nothing to tap, so a popup without a known button keeps the
    // count of calm glances at zero until Await throws.
    return true;
}

// A lesson may lead past the goal, straight into the battle.
void Errands::Await(const std::string& goal)
{
    // The calm glances must follow one another: a goal seen twice and then covered by a popup
    // needs three more. A battle that is already on ends the loop before its first wait.
    for (int glances = 0, calm = 0; calm < kCalmGlances && !IsBattleOn(); ++glances) {
        if (glances == kMostGlances)
            throw PlaytestError(fmt::format("found no way to {} past: {}", goal, fmt::join(Screen::Texts(), " ")));
        m_Game.Wait(kGlanceSeconds);
        // Gains and costs between two glances are booked as their net, so counting this often
        // keeps more of them apart.
        CountCakes();
        // Asks again because the battle may have begun during the wait; ClearTheWayTo would then
        // tap into it.
        calm = !IsBattleOn() && !ClearTheWayTo(goal) && Screen::IsShown(goal) ? calm + 1 : 0;
    }
}

// The button is tapped only once. Await clears the way but does not repeat the tap.
void Errands::Go(const std::string& button, const std::string& goal)
{
    m_Game.Tap(button);
    Await(goal);
}

void Errands::Begin()
{
    m_Game.WaitUntil([] { return Screen::IsShown(kTitle); });
    m_Game.Wait(kCalmGlances * kGlanceSeconds);
    Go(kTitle, kBattle);
}

// Needs a battle that has its result. While one is still on, Await would return at once and the
// tap would come too early.
void Errands::LeaveBattle()
{
    Await(kResult);
    Go(Battle().GetResult() == EResult::Win ? "resultUI/next" : kResult, kMainMenu);
}

void Errands::ClaimTasks()
{
    const auto tasks = Save().GetDayAchievement();
    if (std::ranges::none_of(tasks, IsClaimable))
        return;
    Go("Button_Task", kTaskPanel);
    for (const DayTask& task : tasks)
        if (IsClaimable(task))
            Go(task.key + "/Button_Get", kTaskPanel);
    // No button is tapped to leave. The new goal is not in the panel, so Await treats the panel as
    // a popup in the way.
    Await(kMainMenu);
}

// A reward may complete another achievement, which shows when the screen is next opened.
void Errands::ClaimAchievements()
{
    while (const AchievementRow* row = FirstClaimableAchievement()) {
        const std::string button = row->key + "/Button_Get";
        Go("Button_Achieve", kAchievements);
        // The category's number is the index here, so the tabs must stay in the order of that
        // enum.
        Go(kAchievementTabs[static_cast<int>(row->Category())], button);
        m_Game.Reveal(button);
        Go(button, kMainMenu);
        // Without this check an unclaimed row would be found again and the loop would never end.
        if (!Save().GetAchievementGet(row->key))
            throw PlaytestError("cannot claim " + row->key);
    }
}

void Errands::ClaimRewards()
{
    ClaimTasks();
    ClaimAchievements();
}

void Errands::RaiseHero(int level)
{
    const HeroRow& hero = *FindHero(Save().GetUseTower());
    // The price of each level is compared with the cakes left after the one before. When they run
    // short the hero stays below the level asked for, and no error is raised.
    for (int next = Save().GetSkillLvl(hero.towerType) + 1;
         next <= level && CakesHeld() >= hero.AtLevel(next).lvlUpMoney; ++next) {
        Go("Button_HeroLvUp", kHeroScreen);
        Go(kHeroScreen, kMainMenu);
    }
}

void Errands::WaitForStamina()
{
    if (Save().GetTili() > 0)
        return;
    // Moves the game's clock on by 900 seconds rather than waiting them out.
    m_Game.SetClock(Clock::Epoch() + kLongestStaminaWait);
    Await(kLevelMap);
}

void Errands::OpenPreview(int levelId, EDupType mode)
{
    Go(kMainMenu, kLevelMap);
    WaitForStamina();
    if (g_Progress.Hard != mode)
        Go(mode == EDupType::Hard ? "Button_Hard" : "Button_Normal", kLevelMap);
    const std::string island = fmt::format("Level{}", levelId);
    m_Game.Reveal(island);
    // At a gate that is ready, the first tap goes to the gate and does not lead to the preview, so
    // it cannot be a Go. The second tap, below, opens the level.
    if (ChooseLevelUI_GetChapterOpenState(*FindChapter(ChapterOfLevel(levelId))) == EChapterState::ReadyToOpen) {
        m_Game.Tap(island);
        m_Game.Wait(kGateSeconds);
    }
    Go(island, kPreview);
}

// Buys one step at the price on the label. False when the panel is gone or the cakes do not reach,
// which ends the loop in EnterBattle.
bool Errands::StrengthenATower()
{
    if (!Screen::IsShown("TowerLvUp") || CakesHeld() < std::stoi(Screen::TextOf("TowerLvUp/Label_Price")))
        return false;
    const std::string button = "TowerLvUp/Button_Strengthen";
    m_Game.Reveal(button);
    Go(button, kPreview);
    return true;
}

void Errands::EnterBattle(int levelId, EDupType mode, int buffs)
{
    OpenPreview(levelId, mode);
    // Slots count from 1 in the widget names and from 0 in the config. A buff that is neither in
    // stock nor affordable is passed over.
    for (int slot = 1; slot <= buffs; ++slot)
        if (const LevelBuff& buff = LevelBuffConfig.at(slot - 1);
            Save().GetData(buff.Item()) > 0 || CakesHeld() >= buff.money)
            Go(fmt::format("useBtn{}", slot), kPreview);
    if (!IsBattleOn() && !Screen::IsShown("TowerLvUp"))
        Go(kPreview, kPreview); // opens the strengthening panel while a tower is weak
    while (StrengthenATower()) {
    }
    // Must be read before the last tap leaves the preview. A panel that still shows means that the
    // cakes ran out first.
    m_WentInWeak = Screen::IsShown("TowerLvUp");
    if (!IsBattleOn())
        Go(m_WentInWeak ? "Button_GO" : kPreview, kBattle);
    // A lesson can lead into a battle other than the one chosen, so both level and mode are
    // compared.
    if (Battle().GetLevel() != levelId || Battle().GetDupType() != mode)
        throw PlaytestError(fmt::format("the way to level {} led to level {}", levelId, Battle().GetLevel()));
}

} // namespace hg::Journey
