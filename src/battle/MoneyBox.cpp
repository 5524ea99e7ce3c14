/*
 * Pays the player at intervals and sets interest aside at wave changes. The update gathers elapsed
 * time in the tower and, once the wait is over, pays the amount for the box's level with its buffs
 * counted in. The wave callback keeps its own count of waves in a slot and adds the interest to
 * the tower's extra argument, up to a cap.
 */
#include "battle/MoneyBox.h"

#include "battle/ActorTools.h"
#include "battle/BattleUpdate.h"
#include "battle/Tower.h"
#include "core/Tower.h"
#include "util/DebugLog.h"
#include "util/Numbers.h"
#include "util/Widgets.h"

namespace hg {
namespace {

struct Income {
    double money;
    double mtime; // seconds between payments
};

// By the box's level.
constexpr std::array<Income, kTowerTopLevel> g_MoneyTower{{
    {.money = 10, .mtime = 5},
    {.money = 20, .mtime = 5},
    {.money = 40, .mtime = 5},
}};

constexpr int kWaveCountSlot = 0;

void ShowCoins(const Tower& box, double amount)
{
    const auto coins = Util::GetMoneyNode(ESaveNumType::Normal, Util::ToInt(amount));
    Battle().GetTmxLayer()->AddAt(coins, box.GetPosition() + Vec2{-35, 30}, kOverMapZ);
    coins->SetScale(0).SetOpacity(0);
    coins->Run(Sequence(Parallel(ScaleTo(0.3, 1.0), FadeIn(0.3)), Delay(0.5),
                        Parallel(MoveBy(0.3, {0, -60}), FadeOut(0.3)), RemoveSelf()));
}

void PayOut(const Tower& box, double amount)
{
    ShowCoins(box, amount);
    box.GetModel()->PlayOnceThenIdle("A");
    Battle().SetMoney(Battle().GetMoney() + amount);
    GameScene_OnAddMoney(amount, true);
}

double InterestFor(const Tower& box, int waveCount)
{
    // A level factor of 0 or less counts as 1 and leaves the interest unchanged.
    const double levelFactor = Battle().GetLevelData().GetFloat("MoneyBoxFactor");
    return box.GetConfig().GetIntFromArray("MoneyRound", waveCount) * (levelFactor > 0 ? levelFactor : 1) *
           box.GetLevelPropertyFloat("Power");
}

} // namespace

double Tower_GetTime(const Tower& box, double seconds)
{
    // The buffs add seconds, so a negative sum shortens the wait: 5 with -1.5 gives 3.5. The
    // result stops at 0.
    return std::max(0.0, seconds + box.SumOfBuffs(EBuffType::AttackCD));
}

double Tower_GetAddMoney(const Tower& box, double amount)
{
    // Buffs act as a share of the amount: 20 with a sum of 0.5 pays 30.
    return amount * (1 + box.SumOfBuffs(EBuffType::Power));
}

double Tower_GetDellAddMoney(const Tower& box, double amount)
{
    return amount + box.SumOfBuffs(EBuffType::AttackRange);
}

void Tower_MoneyBoxUpdate(ObjectId id, double dt)
{
    Tower* box = Fetch<Tower>(id);
    if (!box || box->GetLevel() > std::ssize(g_MoneyTower))
        return;
    const Income& income = g_MoneyTower.at(box->GetLevel() - 1);
    const double waited = box->GetUpdateTime() + dt;
    const bool isDue = waited > Tower_GetTime(*box, income.mtime);
    // The time beyond the interval is dropped, not carried over: with a wait of 5, reaching 5.02
    // pays and starts again from 0. Exactly 5 is not yet due.
    box->SetUpdateTime(isDue ? 0 : waited);
    if (isDue)
        PayOut(*box, Tower_GetAddMoney(*box, income.money));
}

// The interest is set aside and shown, but never paid.
void Tower_OnRoundChanged(Tower& tower, int wave)
{
    if (tower.GetTowerType() != kMoneyBoxType)
        return;
    const double cap = tower.GetLevelPropertyFloat("MaxMoney");
    // A full box returns before the count below, so such a wave is not counted either.
    if (tower.GetExtraArg() >= cap)
        return;
    const int waveCount = Util::ToInt(tower.GetExtraArg(kWaveCountSlot)) + 1;
    tower.SetExtraArg(kWaveCountSlot, waveCount);
    const double interest = InterestFor(tower, waveCount);
    if (interest <= 0)
        return;
    // With a cap of 100 and 90 set aside, an interest of 25 leaves 100.
    tower.SetExtraArg(std::min(cap, tower.GetExtraArg() + interest));
    dbglog("MoneyBox GetMoney={} round={}", Util::ToInt(interest), wave);
    ShowCoins(tower, interest);
}

} // namespace hg
