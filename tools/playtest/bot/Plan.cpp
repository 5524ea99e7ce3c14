/*
 * Puts together the plan a bot follows in one level, and translates between players and their
 * names. Load starts from the defaults and lays the advice of the level's file over them in
 * layers, general first, then by mode, then for the thorough player, so a later layer wins.
 */
#include "playtest/bot/Plan.h"

#include "core/Config.h"
#include "core/Tower.h"
#include "platform/DiskFiles.h"
#include "playtest/Command.h"

#include <fmt/core.h>

#include <algorithm>

namespace hg::Bot {
namespace {

Purchase ReadMove(const ConfigNode& owner, const std::string& text)
{
    using enum Purchase::Kind;
    // "up 3 4" upgrades the tower at column 3, "hero 5 2" moves the hero, and any other first word
    // has to name a tower to build.
    Words words(text);
    const std::string what = words.Word();
    const auto kind = what == "up" ? Upgrade : what == "hero" ? MoveHero : Build;
    if (kind == Build && !Tower::IsTower(what))
        owner.Refuse("Opening", what + " is no tower");
    const auto column = static_cast<int>(words.Integer());
    return {.kind = kind, .type = what, .tile = {column, static_cast<int>(words.Integer())}};
}

void Apply(Plan& plan, const ConfigNode& advice)
{
    // A layer with an opening replaces the earlier one as a whole. Keys it lacks leave the plan as
    // it was.
    if (advice.Has("Opening"))
        plan.opening.clear();
    for (const std::string& move : advice.GetStrings("Opening"))
        plan.opening.push_back(ReadMove(advice, move));
    for (const auto& [key, list] :
         {std::pair{"Prefer", &plan.prefer}, {"Avoid", &plan.avoid}, {"Break", &plan.breakFirst}})
        if (advice.Has(key))
            *list = advice.GetStrings(key);
    plan.moneyBoxes = static_cast<int>(advice.GetFloat("MoneyBoxes", plan.moneyBoxes));
    plan.thriftWave = static_cast<int>(advice.GetFloat("ThriftWave", plan.thriftWave));
    plan.boldness = advice.GetFloat("Boldness", plan.boldness);
}

// Every player needs a row here, since NameOf uses what it finds without a check.
constexpr std::pair<const char*, EPlayer> kPlayers[] = {
    {"good", EPlayer::Good},       {"idle", EPlayer::Idle},         {"naive", EPlayer::Naive},
    {"hoarder", EPlayer::Hoarder}, {"thorough", EPlayer::Thorough}, {"heedless", EPlayer::Heedless},
    {"clumsy", EPlayer::Clumsy}};

} // namespace

const char* NameOf(EPlayer player)
{
    return std::ranges::find(kPlayers, player, [](const auto& known) { return known.second; })->first;
}

EPlayer PlayerNamed(const std::string& name)
{
    for (const auto& [known, player] : kPlayers)
        if (name == known)
            return player;
    throw PlaytestError("there is no player '" + name + "'");
}

Plan Plan::Load(int levelId, EDupType mode, EPlayer player)
{
    Plan plan{.player = player};
    const std::string file = fmt::format("{}/Level{}.json", HONEYGUARD_PLANS_DIR, levelId);
    DiskFiles disk;
    // These two players go without advice, and a level without a file is no error: the defaults
    // serve.
    if (player == EPlayer::Clumsy || player == EPlayer::Heedless || !disk.Exists(file))
        return plan;
    const ConfigNode advice = ConfigNode::Parse(disk.Read(file).bytes, file);
    Apply(plan, advice);
    Apply(plan, advice.GetChildByName(mode == EDupType::Normal ? "Normal" : "Hard"));
    if (player == EPlayer::Thorough)
        Apply(plan, advice.GetChildByName("Thorough"));
    return plan;
}

} // namespace hg::Bot
