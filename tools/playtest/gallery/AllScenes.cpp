// The gallery's table. A new screen, or a state that is worth a look, is one more row.
#include "playtest/gallery/Scene.h"

#include "Campaign.h"
#include "GameSceneMgr.h"
#include "Record.h"
#include "Ui/front/ChooseLevelUI.h"
#include "Ui/shop/BuyUI.h"
#include "battle/ActorTools.h"
#include "battle/BattleState.h"
#include "battle/Cheat.h"
#include "battle/Fruit.h"
#include "battle/SecondChance.h"
#include "core/Core.h"
#include "guidance/Achievement.h"
#include "guidance/Tutorial.h"
#include "guidance/TutorialConfig.h"
#include "playtest/Permissions.h"
#include "playtest/Screen.h"
#include "playtest/bot/Bot.h"
#include "playtest/bot/Builder.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace hg::Gallery {
namespace {

using enum EPlayerKind;

// Drop lays its fruit here and TapFreeTile taps here, so the two work as a pair. The rows that use
// them all enter level 1.
constexpr TilePos kFreeTile{4, 4}; // of level 1
constexpr int kFortLevel = 11;
constexpr int kBossLevel = 12;

// --- Steps ---

const std::string kMenu = "tap Button_Login;";
// The trailing ';' lets a row append its own commands directly. These strings are initialised from
// top to bottom, so kMenu has to stand above the two that are built from it.
const std::string kMap = kMenu + "tap Button_EnterGame; wait 1;";
const std::string kFestival = kMenu + "tap Button_Festival;";

// The bot plays until the condition holds.
Step PlayUntil(std::function<bool()> condition, Bot::EPlayer player = Bot::EPlayer::Good)
{
    // PlayBattle returns both when the condition holds and when the battle is over, so the
    // condition is asked again to tell the two apart. The closure copies the condition because the
    // step runs long after this function has returned.
    return [=](Driver& game) {
        Bot::PlayBattle(game, player, condition);
        if (!condition())
            throw PlaytestError("the battle ended before the scene came");
    };
}

// Enters the level, and gets through its story and its card.
Step Begin(int level, int mode = 1)
{
    // Both parts run inside one step, so the bot takes over right after the level command, and the
    // settling second passes only once, after the battle has started. Rows that want the story or
    // the card itself use the plain "level" command instead, since this step would play past them.
    return [=](Driver& game) {
        Step(fmt::format("level {} {}", level, mode)).run(game);
        PlayUntil([] { return g_GameStarted; }).run(game);
    };
}

// The test is "at least", so a wave that has already come, or been passed between two checks,
// still ends the wait. UntilWave(2) during wave 3 returns with success.
Step UntilWave(int wave)
{
    return PlayUntil([=] { return Battle().GetMonsterCreater().GetCurRound() >= wave; });
}

// The level's new tower or obstacle is being shown.
Step UntilCard()
{
    // A missing node means that no card is up, and the bot goes on playing. If the battle ends
    // without a card, PlayUntil throws.
    return PlayUntil([] { return SceneChild(ESceneTag::IntroUi) != nullptr; });
}

// A lesson counts only while one is running, so a name left in g_CurTutorialName is not enough.
// The name is copied into the condition, which outlives the argument.
Step UntilLesson(const std::string& name, Bot::EPlayer player = Bot::EPlayer::Good)
{
    return PlayUntil([=] { return g_CurTutorial && g_CurTutorialName == name; }, player);
}

// Every lesson is due again, but for the replay lesson, which would break into the others.
void Unlearn()
{
    // The clearing comes first. In the other order it would wipe the mark on the replay lesson
    // too.
    Record::GetInstance().TutorialClear(true);
    Record::GetInstance().TutorialOnFinish("PlayPreRound", true);
}

// This lesson alone is due again.
Step Only(const std::string& name)
{
    // Everything is cleared and then every lesson with another name is finished again, which
    // leaves just this one open. A name that matches no lesson would leave none open, and the row
    // would then wait for a lesson that can't come.
    return [=] {
        Record::GetInstance().TutorialClear(true);
        for (const TutorialEntry& lesson : Tutorials())
            if (lesson.name != name)
                Record::GetInstance().TutorialOnFinish(std::string(lesson.name), true);
    };
}

// The point is on the map, while Driver::Tap takes a place on the screen. The conversion is done
// at the moment of the tap, so it uses the map layer as it stands then.
void TapOnMap(Driver& game, Vec2 point)
{
    game.Tap(Battle().GetTmxLayer()->ToScreen(point));
}

// What the tap does depends on what stands on the tile by then. In "battle-tower-ring" the first
// tap opens the build menu, and the second one, after a tower has been chosen, selects that tower.
void TapFreeTile(Driver& game)
{
    TapOnMap(game, Battle().GetPointByTilePos(kFreeTile));
}

// The object is looked up when the step runs and not when the table is built, so it belongs to the
// battle that an earlier step has entered. An object of that kind must exist by then.
Step TapFirst(EGameObjectType kind)
{
    return [=](Driver& game) { TapOnMap(game, Battle().GetObjectByIndex(kind, 0)->GetPosition()); };
}

// The fruit is only placed here. It takes a later TapFreeTile to open it, as the gift and try-out
// rows do.
Step Drop(const std::string& type)
{
    return [=] { Fruit_Place(Fruit::Create(type), Battle().GetPointByTilePos(kFreeTile)); };
}

// The level is selected first because CreateLevelTip takes no argument and has to find the choice
// in g_Progress. The rows run this after kMap, with the map already on the screen.
Step Preview(int level)
{
    return [=] {
        g_Progress.SelectLevel(level);
        ChooseLevelUI::CreateLevelTip();
    };
}

// The count is added to what the save holds. MakeBeginner empties the food, so the hero lesson's
// rows give 2000 before they open the menu.
Step Give(ESaveNumType kind, int count)
{
    return [=] { Record::GetInstance().AddData(kind, count, EDataGetType::Free); };
}

// The second chapter is passed, with too few stars to open the third.
void ScrapeThroughChapterTwo()
{
    // Levels are numbered on through the chapters, so the second one starts at kLevelsPerChapter +
    // 1 and ends at twice that number. The 1 after the level is the stars, in the place where
    // WinLevels passes two or kMaxStars.
    for (int level = kLevelsPerChapter + 1; level <= 2 * kLevelsPerChapter; ++level)
        Record::GetInstance().OnLevelWin(EDupType::Normal, 2, level, 1, 300);
}

// The free trial's chest is opened while the second wave is announced.
void OpenTrialDuringBanner(Driver& game)
{
    // The wait, the drop and the tap share one step because TakeSteps lets a second pass after
    // each step. As separate rows they would give the banner time to go away. The banner is
    // recognised by its text, so the text here must match the game's exactly.
    PlayUntil([] { return Screen::Shows("第2波开始"); }).run(game);
    Drop("Bear3TryOut").run(game);
    TapFreeTile(game);
}

// The build menu opens on the free tile nearest the middle while the last wave is announced.
void OpenBuildMenuDuringLastWarning(Driver& game)
{
    PlayUntil([] { return Screen::IsShown("LastWaveWarning"); }).run(game);
    // The free tiles are asked for only now, because the bot has been building until the last wave
    // and may have used kFreeTile itself.
    const auto tiles = Bot::FreeTiles();
    // The distance is the columns plus the rows between the two tiles. From (4, 4), a tile at (5,
    // 6) counts 1 + 2 = 3 and is preferred to one at (4, 8), which counts 4. Among equals the
    // first in the list wins.
    const auto nearest = std::ranges::min(
        tiles, {}, [](TilePos tile) { return std::abs(tile.x - kFreeTile.x) + std::abs(tile.y - kFreeTile.y); });
    TapOnMap(game, Battle().GetPointByTilePos(nearest));
}

// Until no digit of the coin counter is rolling, so that the picture shows a whole number.
void UntilMoneyRests(Driver& game)
{
    // This is the limit that turns a counter which never stops into an error instead of an endless
    // loop.
    constexpr int kMostTicks = 600;
    // The digits are the children of the "Money" node, and a digit is rolling as long as it has
    // actions. Without that node the answer is false, so the wait ends at once.
    const auto rolling = [] {
        const NodePtr money = Screen::Find("Money");
        return money && std::ranges::any_of(money->Children(), &Node::HasActions);
    };
    // The counter is looked at before each tick, so one at rest costs no time. The error comes
    // only if it still rolls after 600 full ticks.
    for (int tick = 0; rolling(); ++tick) {
        if (tick == kMostTicks)
            throw PlaytestError("the coin counter never rests");
        game.Tick();
    }
}

// Declines every offer that stands between the battle's end and its result.
void UntilResult(Driver& game)
{
    // The loop always makes all eight turns, even when nothing is shown. At least 16 seconds pass,
    // so an offer that comes up late is still met. Nothing checks that the result has appeared in
    // the end.
    constexpr int kMostPopups = 8;
    // The order is a priority: when several of these buttons are shown, the first in the list is
    // tapped.
    constexpr const char* kWaysOn[]{"Button_GetReward", "Button_Close", "Button_LingQu"};
    Bot::PlayBattle(game);
    for (int popup = 0; popup < kMostPopups; ++popup) {
        game.Wait(2);
        // One pop-up is handled in each turn, and the next turn's wait gives the following one
        // time to appear. The item pop-up is looked for only when none of the buttons is shown,
        // and a tap in the middle of the screen answers it.
        if (const auto button = std::ranges::find_if(kWaysOn, Screen::IsShown); button != std::end(kWaysOn))
            game.Tap(*button);
        else if (SceneChild(ESceneTag::AddItem))
            game.Tap(kScreenSize.Center());
    }
}

// --- Faults of the data folder ---

void DamageTheSave(Driver& game)
{
    // The text breaks off inside a string, with both objects still open, so it can't be parsed as
    // JSON. It is set as an option because this runs before the game starts.
    game.options.settings.initialRecord = R"({"m_NumData": {"da)";
}

// The saves lie so deep that their folder takes three lines.
void DamageADeepSave(Driver& game)
{
    DamageTheSave(game);
    game.options.settings.dataDir =
        game.DataDir() + "/shared-by-the-whole-family/games-that-keep-progress/every-player-has-a-folder/honeyguard";
}

// Only the write permissions are removed and the others stay, so a folder with 0755 becomes 0555:
// the game can still read and list it, but can't create a file in it.
void MakeTheFolderReadOnly(Driver& game)
{
    HeedPermissions();
    std::filesystem::permissions(game.DataDir(),
                                 std::filesystem::perms::owner_write | std::filesystem::perms::group_write |
                                     std::filesystem::perms::others_write,
                                 std::filesystem::perm_options::remove);
}

// A file stands where the saves' folder should be.
void BlockTheFolder(Driver& game)
{
    // The stream is a temporary, so the file is written and closed by the end of its statement,
    // before the game starts. The data folder is then set to the path of that file, where no
    // folder can be made.
    const std::string file = game.DataDir() + "/honeyguard";
    std::ofstream{file} << "in the way";
    game.options.settings.dataDir = file;
}

// --- Rows ---

std::vector<Scene> FrontScreens()
{
    // A row holds the name, the player, the steps and, for the faults of the data folder, a
    // function that runs before the start. Steps run in order: "map-chapter-gate" records its wins
    // before the map is opened. Inside a string, ';' also lets a second pass, so "key back; tap
    // Button_Close" gives the offer time to open.
    return {
        {"title", Newcomer, {}},
        {"save-damaged", Newcomer, {}, DamageTheSave},
        {"save-damaged-deep", Newcomer, {}, DamageADeepSave},
        {"save-read-only", Newcomer, {}, MakeTheFolderReadOnly},
        {"save-folder-in-the-way", Newcomer, {}, BlockTheFolder},
        {"title-phone", OnPhone, {}},
        {"quit-offer", Beginner, {"key back"}},
        {"quit", Beginner, {"key back; tap Button_Close"}},
        {"menu-early", Beginner, {kMenu}},
        {"menu-late", Veteran, {kMenu}},
        {"menu-phone", OnPhone, {kMenu}},
        {"menu-festival", Reveller, {kMenu}},
        {"menu-hero-for-sale", Beginner, {kMenu + "tap Button_Right"}},
        {"map-new", Newcomer, {kMenu}},
        {"map-early", Beginner, {kMap}},
        {"map-late", Veteran, {kMap}},
        {"map-hard", Veteran, {kMap + "tap Button_Hard"}},
        {"map-festival", Reveller, {kMap}},
        {"map-locked-toast", Beginner, {kMap + "tap Button_Hard"}},
        {"map-chapter-gate", Beginner, {ScrapeThroughChapterTwo, kMap + "wait 9; reveal Level13; tap Level13"}},
        {"map-more-stars",
         Beginner,
         {ScrapeThroughChapterTwo, kMap + "wait 9; reveal Level13; tap Level13; tap Button_More"}},
        {"preview-early", Beginner, {kMap, Preview(2)}},
        {"preview-weak", Beginner, {kMap, Preview(5)}},
        {"preview-late", Veteran, {kMap, Preview(kLevelCount)}},
        {"preview-buff-picked", Veteran, {kMap, Preview(5), "tap useBtn1"}},
        {"preview-buff-help", Veteran, {kMap, Preview(5), "tap Button_BuffHelp"}},
        {"preview-hero-help", Veteran, {kMap, Preview(5), "tap Button_BearHelp"}},
        {"preview-strengthen", Beginner, {kMap, Preview(5), "tap Button_Start"}},
        {"system", Beginner, {kMenu + "tap Button_System"}},
        {"settings", Beginner, {kMenu + "tap Button_System; tap Button_Setting"}},
        {"settings-reset", Beginner, {kMenu + "tap Button_System; tap Button_Setting; tap Button_Reset"}},
        {"settings-reset-done",
         Beginner,
         {kMenu + "tap Button_System; tap Button_Setting; tap Button_Reset; tap DialogBox/Button_Left"}},
        {"about", Beginner, {kMenu + "tap Button_System; tap Button_About"}},
        {"statistics-early", Beginner, {kMenu + "tap Button_Achievement"}},
        {"statistics-late", Veteran, {kMenu + "tap Button_Achievement"}},
        {"complaint", OnPhone, {kMenu, ComplainUI_Open}},
    };
}

// Most rows reach their screen by taps from the menu. "tower-book-cap" first sets the tower's
// strength to 30 in the save, over the 18 that a prepared veteran may have, and does so before the
// book is opened. The toast is called up by code, over the menu.
std::vector<Scene> UpgradeScreens()
{
    return {
        {"hero-level-up", Beginner, {kMenu + "tap Button_HeroLvUp"}},
        {"hero-raised", Veteran, {kMenu + "tap Button_HeroLvUp; tap btn_lvupone"}},
        {"hero-2-for-sale", Beginner, {kMenu + "tap Button_HeroLvUp; tap btn_right"}},
        {"hero-3-for-sale", Beginner, {kMenu + "tap Button_HeroLvUp; tap btn_right; tap btn_right"}},
        {"hero-4-for-sale", Beginner, {kMenu + "tap Button_HeroLvUp; tap btn_left"}},
        {"hero-offer", Beginner, {kMenu + "tap Button_Left; tap Button_HeroBuy"}},
        {"tree", Beginner, {kMenu + "tap Button_tree"}},
        {"tree-raised", Veteran, {kMenu + "tap Button_tree; tap buy_first"}},
        {"tower-book", Beginner, {kMenu + "tap Button_Tower"}},
        {"tower-book-cap",
         Veteran,
         {[] { Record::GetInstance().SetTowerStrengLvl("HuoChai", 30); },
          kMenu + "tap Button_Tower; tap ScrollView/HuoChai; tap Button_lvlUp"}},
        {"tasks", Beginner, {kMenu + "tap Button_Task"}},
        {"achievements-early", Beginner, {kMenu + "tap Button_Achieve"}},
        {"achievements-late", Veteran, {kMenu + "tap Button_Achieve"}},
        {"achievement-toast", Beginner, {kMenu, [] { AchievementCompleteTip(ECompleteTip::Achievement, "蜜林守卫"); }}},
    };
}

// The rows that call BuyUI open their pop-up from code once the menu is there, without looking for
// a button that leads to it. "shop-bought" and "pack-bought" go one tap further than the row they
// build on.
std::vector<Scene> ShopScreens()
{
    return {
        {"shop-gifts", Beginner, {kMenu + "tap Button_Shop"}},
        {"shop-items", Veteran, {kMenu + "tap Button_Shop; tap Btn22"}},
        {"shop-cakes", Beginner, {kMenu + "tap Button_Shop; tap Btn23"}},
        {"shop-diamonds", Beginner, {kMenu + "tap Button_Shop; tap Btn24"}},
        {"shop-bought", Veteran, {kMenu + "tap Button_Shop; tap Btn22; tap Buy1"}},
        {"pack-novice", Beginner, {kMenu + "tap Button_mall_2"}},
        {"pack-supreme", Beginner, {kMenu + "tap Button_mall"}},
        {"pack-bought", Beginner, {kMenu + "tap Button_mall; tap Button_LingQu"}},
        {"buy-cakes", Beginner, {kMenu, [] { BuyUI::BuyFood(); }}},
        {"buy-diamonds", Beginner, {kMenu, [] { BuyUI::BuyDiamond(); }}},
        {"buy-stamina", Beginner, {kMap + "tap Button_Power"}},
        {"buy-honey", Beginner, {kMenu, [] { BuyUI::BuyItem(EBuyItem::Honey); }}},
        {"buy-replay", Beginner, {kMenu, [] { BuyUI::BuyItem(EBuyItem::Replay); }}},
        {"buy-relive", Beginner, {kMenu, [] { BuyUI::BuyItem(EBuyItem::Relive); }}},
    };
}

// PrepareSave has already signed the player in, so the plain row shows the sign-in as done. The
// two others move the clock before they open the menu, which makes a sign-in due again. The
// festival rows need the Reveller, the one player to whom StartAs gives the festival's web
// service.
std::vector<Scene> RewardScreens()
{
    return {
        {"sign-in-done", Beginner, {kMenu + "tap Button_Sign"}},
        {"sign-in-due", Beginner, {"clock 1750060000;" + kMenu}},
        {"sign-in-taken", Beginner, {"clock 1750060000;" + kMenu + "tap Button_Get"}},
        {"wheel", Beginner, {kMenu + "tap Button_Turntable"}},
        {"wheel-prize", Beginner, {kMenu + "tap Button_Turntable; tap Button_Get; wait 6"}},
        {"festival", Reveller, {kFestival}},
        {"festival-online", Reveller, {kFestival + "tap Btn_Online"}},
        {"festival-wheel", Reveller, {kFestival + "tap Btn_Gambling"}},
        {"festival-daily", Reveller, {kFestival + "tap Btn_Daily"}},
        {"festival-collect", Reveller, {kFestival + "tap Btn_Collect"}},
        {"festival-code", Reveller, {kFestival + "tap Btn_Code"}},
        {"festival-gift", Reveller, {kFestival + "tap Btn_Gift"}},
    };
}

// Where the story or the card is the subject, the row uses the plain "level" command, and
// everywhere else Begin plays past both. Steps that follow a battle's end use UntilResult to get
// through the offers. A new row that taps kFreeTile has to play level 1.
std::vector<Scene> BattleScreens()
{
    using enum EGameObjectType;
    return {
        {"battle-story", Newcomer, {"level 1 1; wait 3"}},
        {"battle-card", Beginner, {"level 2 1", UntilCard()}},
        {"battle-card-rated", Beginner, {"level 9 1", UntilCard()}},
        {"battle-build-menu", Beginner, {Begin(1), TapFreeTile}},
        {"battle-tower-ring", Beginner, {Begin(1), TapFreeTile, "tap MapMenu/HuoChai", TapFreeTile}},
        {"battle-hero-ring", Beginner, {Begin(1), TapFirst(Tower)}},
        {"battle-home-ring", Veteran, {Begin(1, 2), TapFirst(Home)}},
        {"battle-focus", Beginner, {Begin(1), TapFirst(Building)}},
        {"battle-fight", Beginner, {Begin(3), UntilWave(4), "wait 4"}},
        {"battle-fort", Veteran, {Begin(kFortLevel), UntilWave(2), "wait 4"}},
        {"battle-boss", Veteran, {Begin(kBossLevel), "wait 12", UntilMoneyRests}},
        {"battle-conditions", Veteran, {Begin(1, 2), "tap Button_Quest"}},
        {"battle-skill", Veteran, {Begin(1), "wait 4; tap Button_Skill"}},
        {"battle-paused", Beginner, {Begin(1), "tap Button_Pause"}},
        {"battle-menu", Beginner, {Begin(1), "tap Button_More"}},
        {"battle-boss-replay", Veteran, {Begin(kBossLevel), "wait 8; tap Button_Prewave"}},
        {"battle-gift", Beginner, {Begin(1), Drop("Gift"), TapFreeTile, "wait 1"}},
        {"battle-try-out", Beginner, {Begin(1), Drop("Bear3TryOut"), TapFreeTile, "wait 1"}},
        {"battle-try-out-over-wave", Beginner, {Begin(1), OpenTrialDuringBanner}},
        {"battle-build-menu-last-wave", Beginner, {Begin(1), OpenBuildMenuDuringLastWarning}},
        {"battle-relive", Veteran, {Begin(5), CheatFellHome}},
        {"battle-replay",
         Veteran,
         {Begin(5), UntilWave(2), [] { DialogBox_RePlay_Alert(Battle(), EReplayKind::HomeHurt); }}},
        {"battle-cheats", Tester, {Begin(1), "key F12"}},
        {"battle-cheat-code", Tester, {Begin(1), "key F8; tap Cheat_Open"}},
        {"win-cheat-button", Tester, {Begin(2), "key F8; key F2; wait 3"}},
        {"win-reward", Newcomer, {Begin(1), "autoplay; wait 3", "wait 2"}},
        {"win", Beginner, {Begin(2), UntilResult}},
        {"win-festival", Reveller, {Begin(1, 2), UntilResult}},
        {"lose-offer", Beginner, {Begin(5), "autoplay idle; wait 2"}},
        {"lose", Beginner, {Begin(5), "autoplay idle", UntilResult}},
    };
}

// A newcomer has every lesson still to come, but the prepared saves have finished them all, so the
// other rows call Unlearn or Only. Where that call stands matters: "PlayPreRound" enters its level
// first, while all lessons still count as finished, and reopens its own afterwards. Rows that end
// in -2 repeat the -1 row and then follow the lesson's hint.
std::vector<Scene> Lessons()
{
    return {
        {"Welcome-1", Newcomer, {kMenu + "wait 1"}},
        {"Welcome-2", Newcomer, {kMenu + "wait 1; follow"}},
        {"Build-1", Newcomer, {"level 1 1", UntilLesson("Build")}},
        {"Build-2", Newcomer, {"level 1 1", UntilLesson("Build"), "follow"}},
        {"LvUp", Newcomer, {"level 1 1", UntilLesson("LvUp")}},
        {"TooMuchMoney", Beginner, {Unlearn, Begin(4), [] { Battle().AddMoney(2000, true, {}); }, "wait 1"}},
        {"AtkObj", Beginner, {Unlearn, "level 2 1", UntilLesson("AtkObj", Bot::EPlayer::Naive)}},
        {"PickUpHoney", Beginner, {Unlearn, "level 2 1", UntilLesson("PickUpHoney")}},
        {"AnimSkill", Beginner, {Unlearn, "level 2 1", UntilLesson("AnimSkill")}},
        {"PickUpFlyFruit", Beginner, {Unlearn, "level 3 1", UntilLesson("PickUpFlyFruit", Bot::EPlayer::Naive)}},
        {"SpeedUp", Beginner, {Unlearn, "level 3 1", UntilLesson("SpeedUp")}},
        {"PickUpGift-1", Beginner, {Unlearn, "level 4 1", UntilLesson("PickUpGift")}},
        {"PickUpGift-2", Beginner, {Unlearn, "level 4 1", UntilLesson("PickUpGift"), "wait 0.5; follow"}},
        {"TryOut-1", Beginner, {Unlearn, "level 5 1", UntilLesson("TryOut")}},
        {"TryOut-2", Beginner, {Unlearn, "level 5 1", UntilLesson("TryOut"), "wait 0.5; follow"}},
        {"TryOutUseSkill", Beginner, {Unlearn, "level 5 1", UntilLesson("TryOutUseSkill")}},
        {"AtkFort", Beginner, {Unlearn, fmt::format("level {} 1", kFortLevel), UntilLesson("AtkFort")}},
        {"PlayPreRound", Beginner, {Begin(4), Only("PlayPreRound"), "lesson 120"}},
        {"HeroLvlUp-1", Beginner, {Only("HeroLvlUp"), Give(ESaveNumType::Food, 2000), kMenu}},
        {"HeroLvlUp-2", Beginner, {Only("HeroLvlUp"), Give(ESaveNumType::Food, 2000), kMenu, "follow"}},
        {"UseLevelBuff", Veteran, {kMap, Only("UseLevelBuff"), Preview(5)}},
        {"TowerStrengthLevelUp-1", Beginner, {kMap, Unlearn, Preview(4)}},
        {"TowerStrengthLevelUp-2", Beginner, {kMap, Unlearn, Preview(4), "follow"}},
        {"MaxTowerStrengthLevel", Veteran, {kMap, Unlearn, Preview(4)}},
    };
}

// The number is padded to two digits, so level 3 becomes "03" and the pictures sort by level.
// Every level is entered by the veteran, whose save has all of them won.
std::vector<Scene> Levels()
{
    std::vector<Scene> levels;
    for (int level = 1; level <= kLevelCount; ++level)
        levels.push_back({fmt::format("{:02}", level), Veteran, {Begin(level), "wait 1"}});
    return levels;
}

// A crowded moment of each chapter, in which every monster and shot must still be easy to follow.
std::vector<Scene> Fights()
{
    // Both must hold at once: the fourth wave or a later one, and nine monsters on the map. If a
    // battle ends without such a moment, PlayUntil throws, so a level listed below has to get that
    // crowded in mode 2.
    constexpr int kCrowd = 9;
    const auto isCrowded = [] {
        return Battle().GetMonsterCreater().GetCurRound() >= 4 && std::ssize(Battle().GetMonsters()) >= kCrowd;
    };
    std::vector<Scene> fights;
    // The scenes are named after the level and not the chapter, so the first is "04". Two more
    // seconds pass after the crowd has gathered, and the picture may show another number of
    // monsters.
    for (const int level : {4, 9, 15, 22, 27, 33, 39, 45, 51})
        fights.push_back({fmt::format("{:02}", level), Veteran, {Begin(level, 2), PlayUntil(isCrowded), "wait 2"}});
    return fights;
}

} // namespace

// Joins the groups into one list and puts the folder before each name, so "title" becomes
// "screens/title". Five groups share "screens/", so a name must be unique across all five and not
// just within its own function.
std::vector<Scene> AllScenes()
{
    const std::pair<std::string, std::vector<Scene>> groups[]{
        {"screens/", FrontScreens()},  {"screens/", UpgradeScreens()}, {"screens/", ShopScreens()},
        {"screens/", RewardScreens()}, {"screens/", BattleScreens()},  {"lessons/", Lessons()},
        {"levels/", Levels()},         {"fights/", Fights()}};
    std::vector<Scene> all;
    // Each scene is built anew with its longer name, so every field has to be passed on. Without
    // `before`, the damaged-save rows would start with an ordinary save.
    for (const auto& [folder, scenes] : groups)
        for (const Scene& scene : scenes)
            all.push_back({folder + scene.name, scene.player, scene.steps, scene.before});
    return all;
}

} // namespace hg::Gallery
