/*
 * Brings the game to a scene: StartAs sets the options, starts the game and writes a made-up save,
 * and TakeSteps then runs the scene's steps. The save is built through the Record singleton, by
 * winning levels and filling or emptying the purse. A step made from text is cut into commands,
 * and the first one that answers with an error stops the scene with a PlaytestError.
 */
#include "playtest/gallery/Scene.h"

#include "Campaign.h"
#include "HeroConfig.h"
#include "Record.h"
#include "core/Tower.h"
#include "engine/Services.h"
#include "guidance/TutorialConfig.h"
#include "playtest/Command.h"
#include "util/Text.h"

#include <utility>

namespace hg::Gallery {
namespace {

using enum EPlayerKind;

constexpr double kSettleSeconds = 1;
// Long enough for the announcements of all that a prepared save has achieved.
constexpr double kTitleSeconds = 90;
constexpr int kBeginnerLevels = 7;
constexpr int kVeteranHardLevels = 20;
constexpr int kVeteranStrength = 18;

// Says yes to everything.
class ObligingWebService final : public Http {
public:
    // The answer is not given here but waits for Deliver, so a caller never gets it from inside
    // its own request.
    void Post(const std::string&, const std::string&, std::function<void(HttpAnswer)> done) override
    {
        m_Waiting.push_back(std::move(done));
    }
    void Deliver() override
    {
        // The queue is emptied before the answers go out. A callback that posts again adds to the
        // new queue, for the next Deliver, and doesn't change the list being walked.
        for (const auto& done : std::exchange(m_Waiting, {}))
            done({200, R"({"ActivityEnabled": 1, "UserEnabled": -1, "status": "1", "code": "2,1000|5,3"})"});
    }

private:
    std::vector<std::function<void(HttpAnswer)>> m_Waiting;
};

void WinLevels(EDupType mode, int count)
{
    Record& record = Record::GetInstance();
    for (int level = 1; level <= count; ++level) {
        const int chapter = ChapterOfLevel(level);
        record.SetOpenStateOfChapter(mode, chapter, 1);
        // Every fourth level gets two stars and the others get the most, so among a beginner's
        // seven only level 4 falls short.
        record.OnLevelWin(mode, chapter, level, level % 4 == 0 ? 2 : kMaxStars, 100);
        record.AddFirstWin(mode, chapter, level);
    }
}

void StrengthenTowers(int level)
{
    for (const std::string& type : Tower::GetTowerConfig().Keys())
        if (Tower::ConfigOf(type).Has("StrengthValue"))
            Record::GetInstance().SetTowerStrengLvl(type, level);
}

void MakeBeginner()
{
    Record& record = Record::GetInstance();
    WinLevels(EDupType::Normal, kBeginnerLevels);
    StrengthenTowers(1);
    // Taking away the whole amount leaves zero. It comes after the wins, so that anything they
    // paid in goes too.
    for (const ESaveNumType kind : {ESaveNumType::Food, ESaveNumType::Diamond, ESaveNumType::Relive})
        record.DelData(kind, record.GetData(kind));
}

void MakeVeteran()
{
    using enum ESaveNumType;
    constexpr std::pair<ESaveNumType, int> kPurse[]{{Food, 86400},      {Diamond, 2600},    {Honey, 12},
                                                    {Relive, 3},        {LevelBuff1, 2},    {LevelBuff3, 11},
                                                    {HolidayItem1, 40}, {HolidayScore, 900}};
    Record& record = Record::GetInstance();
    WinLevels(EDupType::Normal, kLevelCount);
    WinLevels(EDupType::Hard, kVeteranHardLevels);
    for (const auto& [kind, count] : kPurse)
        record.AddData(kind, count, EDataGetType::Free);
    for (const HeroRow& hero : HeroConfig) {
        record.AddHero(hero.towerType);
        record.AddSkillLvl(hero.towerType, 3);
    }
    StrengthenTowers(kVeteranStrength);
    for (const std::string& type : Tower::GetTowerConfig().Keys())
        record.SetTowerIntr(type);
}

void PrepareSave(EPlayerKind player)
{
    Record& record = Record::GetInstance();
    for (const TutorialEntry& lesson : Tutorials())
        record.TutorialOnFinish(std::string(lesson.name), true);
    record.setRegister(1, {}, 3);
    if (player == Veteran || player == Reveller)
        MakeVeteran();
    else
        MakeBeginner();
}

} // namespace

Step::Step(std::string commands)
    : run([commands = std::move(commands)](Driver& game) {
          // Only the first command runs without a wait: "key back; tap Button_Close" presses, lets
          // a second pass, then taps.
          for (bool first = true; const std::string& command : Util::SplitString(commands, ";")) {
              if (!std::exchange(first, false))
                  game.Wait(kSettleSeconds);
              if (const Json answer = Execute(game, command); answer.Has("error"))
                  throw PlaytestError(command + ": " + answer["error"].AsString());
          }
      })
{
}

void StartAs(Driver& game, EPlayerKind player)
{
    // The options keep a plain pointer to it, so it is static and outlives the game.
    static ObligingWebService festival;
    if (player == Reveller) {
        game.options.settings.activityHost = "festival.example";
        game.options.web = &festival;
    }
    // Flags and a seed that are already set stay as they are. Otherwise the seed is 1, so that
    // runs repeat.
    game.options.phone |= player == OnPhone;
    game.options.settings.debug |= player == Tester;
    game.options.settings.seed = game.options.settings.seed.value_or(1);
    game.Start();
    if (player != Newcomer)
        PrepareSave(player);
    game.Wait(kTitleSeconds);
}

void TakeSteps(Driver& game, const std::vector<Step>& steps)
{
    for (const Step& step : steps) {
        step.run(game);
        game.Wait(kSettleSeconds);
    }
}

} // namespace hg::Gallery
