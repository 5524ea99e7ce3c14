/*
 * Turns the events of the wave cycle into banners, gate movements and entrances. The movement that
 * the gate is playing doubles as state: PlayAtGate and CelebrateBeatenWave both read it before
 * they change it. A round change updates the display, takes a snapshot where one is due, allows a
 * new flying fruit and may end a hero trial. In a boss level the boss stays hidden and held back
 * until its plane reaches the gate.
 */
#include "battle/MonsterCreater.h"

#include "SoundConfig.h"
#include "Ui/battle/LevelSceneUI.h"
#include "battle/ActorTools.h"
#include "battle/BossLevel.h"
#include "battle/Fort.h"
#include "battle/GiftDrops.h"
#include "battle/HudHints.h"
#include "battle/Monster.h"
#include "battle/TimeBack.h"
#include "battle/Tower.h"
#include "battle/TryOut.h"
#include "core/Monster.h"
#include "core/Tower.h"
#include "util/Sound.h"
#include "util/Toasts.h"
#include "util/Widgets.h"

namespace hg {
namespace {

// The gate's movements.
constexpr char kIdle[] = "I";
constexpr char kReleasing[] = "A";
constexpr char kBossIsOut[] = "A2";
constexpr char kSulking[] = "R";
constexpr char kLaughing[] = "L";

constexpr int kGateCountdownTag = 1;
constexpr double kPlaneSeconds = 1.5;
constexpr double kUntilThePlaneLands = 999999;

Model& Gate()
{
    return *Battle().GetBorn()->GetModel();
}

// Once the gate plays the boss movement, later calls change nothing, so neither a release nor the
// idle movement replaces it.
void PlayAtGate(const char* movement)
{
    if (Gate().GetArmatureName() != kBossIsOut)
        Gate().RunAnim(movement, true);
}

void WarnOfLastWave()
{
    if (!TimeBack::GetInstance().HasSnapshot())
        return;
    if (Battle().GetLevelType() == ELevelType::Boss)
        GameScene_DoAction();
    else {
        const auto warning = KitSprite("Warning_Lastwave.png");
        warning->SetName("LastWaveWarning");
        GsMgr_ShowBattleTip(warning);
    }
}

void AnnounceWave(const MonsterCreater& waves, double secondsToWave)
{
    // Finished loops count as well: with 10 waves in a loop, 2 loops done and a current round of
    // 3, the banner says 24. The 1 is there because rounds count from 0.
    const int number = waves.GetTotalRoundCount() * waves.GetLoopCount() + waves.GetCurRound() + 1;
    // A replay has a toast of its own.
    if (!waves.IsCountingAgain())
        GsMgr_ShowBattleTip(BitmapLabel::Create("ui/font/text_battle.fnt", "第" + std::to_string(number) + "波开始"));
    // The old count-down goes first, or two would stand at the gate under one tag.
    Gate().RemoveChild(kGateCountdownTag);
    Gate().Add(Util_CreateCountDownNode(secondsToWave, 0.7), 100, kGateCountdownTag);
}

void CelebrateBeatenWave(const MonsterCreater& waves)
{
    if (const Tower* hero = Tower_GetAnimalTower())
        hero->GetModel()->RunAnim("win");
    // A gate that is sulking, laughing or showing the boss movement keeps it, and the sad sound is
    // not played either.
    const auto movement = Gate().GetArmatureName();
    if (movement == kSulking || movement == kLaughing || movement == kBossIsOut)
        return;
    Gate().RunAnim(kSulking, true);
    Util_PlayRandomSound(gSoundTable[waves.GetCurMonsterSadSound()]);
}

void EndTrialAt(int wave)
{
    // A trial with tryOutRound 5 runs on through wave 4 and ends at wave 5 or at the first later
    // call.
    if (!g_TryOutInfo || !Util_IsShowGift() || g_TryOutInfo->tryOutRound > wave)
        return;
    // The exchange empties g_TryOutInfo before the dialogue is made, so one trial cannot end twice
    // and MonsterCreater_IsTryOut reports none afterwards.
    const TryOutInfo trial = *std::exchange(g_TryOutInfo, std::nullopt);
    CreateTryOutIsBuyUI(trial.curBear, trial.tryOutBear);
}

// The plane that the level's entrance left beyond the screen's edge, or else a new one.
Ptr<Model> WaitingPlane()
{
    if (auto plane = Battle().GetTmxLayer()->Child<Model>(EPhy::Boss))
        return plane;
    const PlaneFlight flight = CreatePlaneAnim();
    flight.plane->SetPosition(flight.start);
    return flight.plane;
}

void FlyBossIn(Monster& boss)
{
    Boss_RemoveCrate();
    const auto plane = WaitingPlane();
    // Holds the boss still while it is invisible; stepOut replaces this delay with half a second
    // on landing.
    boss.GetMove().SetDelayTime(kUntilThePlaneLands);
    boss.GetModel()->SetVisible(false);
    DropAsTarget(boss);

    plane->SetFlip(GameScene_IsOnlyBoss() ? g_bossTypeFlip : !g_bossTypeFlip);
    // Speed-up shortens the flight from 1.5 seconds to 1.
    const double seconds = Battle().IsSpeedUp() ? kPlaneSeconds * 2 / 3 : kPlaneSeconds;
    const auto stepOut = [](Monster& landed) {
        landed.GetMove().SetDelayTime(0.5);
        landed.GetModel()->SetVisible(true);
    };
    plane->Run(Sequence(MoveTo(seconds, Battle().GetBorn()->GetPosition()), CallOn(boss, stepOut), RemoveSelf()));
}

} // namespace

void MonsterCreater_OnOneRoundFinish(double secondsToWave)
{
    // A pause of less than a second gets no banner, no count-down and no celebration.
    if (secondsToWave < 1)
        return;
    const MonsterCreater& waves = Battle().GetMonsterCreater();
    // Rounds count from 0, so with 10 waves the last one is round 9. A fort level gets the
    // ordinary announcement even then.
    if (waves.GetCurRound() == waves.GetTotalRoundCount() - 1 && Battle().GetLevelType() != ELevelType::Fort)
        WarnOfLastWave();
    else
        AnnounceWave(waves, secondsToWave);
    if (waves.GetCurRound() > 0 && !waves.IsCountingAgain())
        CelebrateBeatenWave(waves);
}

void MonsterCreater_OnRoundChanged(int wave)
{
    const MonsterCreater& waves = Battle().GetMonsterCreater();
    LevelSceneUI::SetRound(waves.GetCurRound(), waves.GetTotalRoundCount());
    // A replayed wave keeps its snapshot, or each replay would bank what the towers earned during the count-down.
    if (Battle().GetLevelType() != ELevelType::Boss && !waves.IsCountingAgain())
        TimeBack::GetInstance().StartRecord();
    Util_ReplayTips(false);
    Util_UseSkillTips(false);
    // Allows one release again; Monster_OnCreate clears it with the first monster that carries a
    // flying fruit.
    g_isCreateFlyFruit = true;
    EndTrialAt(wave);
}

void MonsterCreater_BeginCreateMonster()
{
    PlayAtGate(kReleasing);
}

void MonsterCreater_OnCreateBoss()
{
    PlayAtGate(kBossIsOut);
}

void MonsterCreater_OnOnRoundMonsterFinish()
{
    PlayAtGate(kIdle);
}

void MonsterCreater_IsTryOut()
{
    Battle().SetIsTryOut(g_TryOutInfo.has_value());
}

void MonsterCreater_OnNewTypeMonster(const std::string& soundKey)
{
    Util_PlayRandomSound(gSoundTable[soundKey]);
}

void MonsterCreater_OnCreateMonster(Monster& monster)
{
    const GameScene& scene = Battle();
    // The monster is mirrored when tile 1 of path 0 lies to its left, for example at x 720 for a
    // monster at 800.
    if (scene.GetPointByTilePos(scene.GetWayPath(0).GetTile(1)).x < monster.GetPosition().x)
        monster.GetModel()->SetFlip(true);
    if (monster.GetTypeName() == kFlyBossType)
        Fort_OnCreateFlyBoss(monster);
    if (monster.GetTypeName() == kBossType) {
        // The gate disappears for this boss whatever the level type, whereas the plane belongs to
        // boss levels.
        Gate().SetVisible(false);
        if (scene.GetLevelType() == ELevelType::Boss)
            FlyBossIn(monster);
    }
    AppearFromEffect(monster, "monstorBorn");
    Util_PlaySoundEffect("shuaguai.wav");
}

} // namespace hg
