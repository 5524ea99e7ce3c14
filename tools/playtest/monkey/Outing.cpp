/*
 * Draws a device, a clock and a save's age from one seed, then plays that age into a save. The
 * constructor fills in what the given options leave open, and the other methods only read the
 * result. GrowSave starts a game of its own, writes progress into the shared Record and quits. The
 * same seed and options repeat the same draws, so adding or reordering a draw shifts the ones
 * after it.
 */
#include "playtest/monkey/Outing.h"

#include "Campaign.h"
#include "HeroConfig.h"
#include "Record.h"
#include "TreeConfig.h"
#include "Ui/front/Progression.h"
#include "guidance/TutorialConfig.h"
#include "platform/Clocks.h"
#include "playtest/monkey/Dice.h"
#include "playtest/monkey/StandIns.h"

#include <fmt/core.h>

namespace hg::Monkey {
namespace {

constexpr int kSecondsPerYear = 365 * 24 * 3600;
// Indexed by the number of ESaveAge, so the order must match New, Middle, Late.
constexpr const char* kAgeNames[]{"new", "middle", "late"};
// Those that the game treats in a way of their own, a plain one and an unknown one.
constexpr const char* kChannels[]{"our", "Galdo", "Lirren", "Trebka", "Zelpa", "Urno", "Plovi", "Mif", "Nowhere"};

void WinLevels(EDupType mode, int count, Dice& dice)
{
    Record& record = Record::GetInstance();
    for (int level = 1; level <= count; ++level) {
        const int chapter = ChapterOfLevel(level);
        record.SetOpenStateOfChapter(mode, chapter, 1);
        record.OnLevelWin(mode, chapter, level, dice.Int(1, kMaxStars), 100);
        record.AddFirstWin(mode, chapter, level);
    }
}

// Some players are rich, and some have spent all.
void FillPurse(Dice& dice)
{
    using enum ESaveNumType;
    constexpr std::pair<ESaveNumType, int> kPlenty[]{
        {Food, 90000},      {Diamond, 6000},    {Tili, 30},         {Honey, 20},        {RestartNumber, 5},
        {LevelBuff1, 3},    {LevelBuff2, 3},    {LevelBuff3, 3},    {LevelBuff4, 3},    {Relive, 5},
        {HolidayItem1, 40}, {HolidayItem2, 40}, {HolidayItem3, 40}, {HolidayItem4, 40}, {HolidayScore, 2000},
    };
    Record& record = Record::GetInstance();
    for (const auto& [kind, most] : kPlenty) {
        // Taking away the whole present amount first makes the draw below the final count, not an
        // addition to it. When the chance fails, the kind stays at none.
        record.DelData(kind, record.GetData(kind));
        if (dice.Chance(0.7))
            record.AddData(kind, dice.Int(1, most), EDataGetType::Free);
    }
}

void RaiseHeroesAndTree(double share, Dice& dice)
{
    Record& record = Record::GetInstance();
    for (const HeroRow& hero : HeroConfig) {
        if (!record.IsBuyHero(hero.towerType) && !dice.Chance(share))
            continue;
        record.AddHero(hero.towerType);
        record.SetUseHero(hero.towerType);
        record.AddSkillLvl(hero.towerType,
                           dice.Int(0, int(share * kHeroTopLevel) - record.GetSkillLvl(hero.towerType)));
    }
    const int treeLevel = dice.Int(1, int(share * kTreeTopLevel));
    // Levels count from 1 but the table from 0: level 1 reads entry 0.
    record.AddTreeLvl(treeLevel, TreeConfig.protectValue.at(treeLevel - 1).life);
}

void FinishMostLessons(Dice& dice)
{
    for (const TutorialEntry& lesson : Tutorials())
        if (!lesson.Steps.empty() && dice.Chance(0.7))
            Record::GetInstance().TutorialOnFinish(std::string(lesson.name), true);
}

} // namespace

Outing::Outing(PlaytestOptions given, std::uint64_t seed) : options(std::move(given)), seed(seed)
{
    Dice dice(seed);
    if (!options.settings.initialRecord)
        age = dice.OneOf({ESaveAge::New, ESaveAge::Middle, ESaveAge::Late});
    options.settings.seed = seed;
    options.settings.debug |= dice.Chance(0.3);
    // The argument of value_or is evaluated even when a time is given, so fixing the time does not
    // shift the draws that follow.
    options.now = options.now.value_or(VirtualClock::kDefaultEpoch + dice.Int(0, kSecondsPerYear));
    // OpenGL's driver keeps memory of its own, which would pass for a leak.
    options.softwareRenderer = true;
    hasFestival = dice.Chance(0.5);
    if (hasFestival)
        options.settings.activityHost = "festival.example:9448";

    options.phone |= dice.Chance(0.5);
    // A given control text is kept as it is, and the channel then stays empty in Describe. A drawn
    // text may read Mif^1^0^1^1^1^0^1^1^4000000000^2.
    if (options.phone && !options.control) {
        channel = dice.Pick(kChannels);
        const std::string switches = HostSwitches(dice);
        options.control = fmt::format("{}^{}^4000000000^{}", channel, switches, dice.Int(0, 2));
    }
    if (options.phone && !options.deviceInfo)
        options.deviceInfo = fmt::format("17^25^02:00:00:00:00:33^our^{}^1", dice.Chance(0.2));
}

Json Outing::Describe() const
{
    return Json::Object({{"seed", seed},
                         {"save", options.settings.initialRecord ? "given" : kAgeNames[int(age)]},
                         {"device", options.phone ? "phone" : "desktop"},
                         {"channel", channel},
                         {"festival", hasFestival},
                         {"debug", options.settings.debug}});
}

bool Outing::GrowSave() const
{
    Driver game(options);
    // Only the driver's copy loses the host; the outing keeps it for a later run.
    game.options.settings.activityHost.clear();
    game.Start();
    // The complement gives this method a stream other than the constructor's, which began from the
    // seed itself.
    Dice dice(~seed);
    const bool isLate = age == ESaveAge::Late;
    // Late rolls above kLevelCount are cut back to it, so eleven of the possible rolls mean that
    // every level is won.
    const int passed = isLate ? std::min(dice.Int(31, kLevelCount + 10), kLevelCount) : dice.Int(1, 30);
    WinLevels(EDupType::Normal, passed, dice);
    WinLevels(EDupType::Hard, passed < g_UnlockHardMode ? 0 : dice.Int(0, passed), dice);
    FinishMostLessons(dice);
    FillPurse(dice);
    RaiseHeroesAndTree(isLate ? 1 : 0.4, dice);
    return game.Quit();
}

} // namespace hg::Monkey
