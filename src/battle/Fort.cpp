/*
 * Lets the fort and the flying boss share one life. When the boss appears he takes over the fort's
 * life and the fort gets a buff against attack; when he flies away, what is left goes back to the
 * fort. The scene's flying boss id tells who holds the life now, and the life bar and the
 * selection test both go by it. The destruction of either holder settles the battle here.
 */
#include "battle/Fort.h"

#include "Ui/battle/LevelSceneUI.h"
#include "battle/ActorTools.h"
#include "battle/GameInterface.h"
#include "battle/GameObject.h"
#include "battle/Monster.h"
#include "battle/Quest.h"
#include "core/Building.h"
#include "core/Monster.h"
#include "engine/Controls.h"
#include "util/DebugLog.h"

namespace hg {
namespace {

constexpr double kBossArmour = 0.5;

GameObject* TheFort()
{
    return Battle().FindObject(Battle().GetFortId());
}

// An owner with 300 of 1200 life fills 25 percent of the bar. No owner empties it, and without a
// HUD nothing is drawn.
void ShowLifeBar(const GameObject* owner)
{
    const auto hud = LevelSceneUI::Get();
    if (const auto bar = hud ? hud->Find<ProgressBar>("Image_Up/Hp") : nullptr)
        bar->SetPercent(owner ? owner->GetHP() * 100 / owner->GetMaxHP() : 0);
}

void TakeOverLife(Monster& boss, GameObject& fort)
{
    DropAsTarget(fort);
    boss.SetHP(fort.GetHP());
    boss.SetMaxHP(fort.GetMaxHP());
    boss.UpdateStatus();
    fort.GetModel()->ClearHpNode();
    fort.AddBuffScript({.m_Type = EBuffType::CantBeAttack, .m_EffectName = "Skill_shield"});
}

// With 500 of 900 life the share is about 0.56 and 2bq plays; with 250 it is about 0.28 and 3bq
// plays. Above two thirds the model is left as it is.
void ShowWear(const Monster& boss)
{
    const double share = boss.GetHP() / boss.GetMaxHP();
    if (share <= 2.0 / 3)
        boss.GetModel()->RunAnim(share <= 1.0 / 3 ? "3bq" : "2bq");
}

MaybeId FlyBossOnMap()
{
    for (const Monster* monster : Battle().GetMonsters()) {
        if (monster->GetTypeName() == kFlyBossType)
            return monster->GetObjectId();
    }
    return std::nullopt;
}

} // namespace

void Fort_OnCreateFort(Building& fort)
{
    Battle().SetFortId(fort.GetObjectId());
    // A level whose FortHP is 0 or less leaves the fort the life it was created with.
    if (const int life = Battle().GetLevelData().GetInt("FortHP"); life > 0) {
        fort.SetHP(life);
        fort.SetMaxHP(life);
    }
}

bool Fort_IsCanSelect()
{
    return !Battle().GetFlyBossId();
}

void Fort_OnCreateFlyBoss(Monster& boss)
{
    GameObject_ClearFortHitMeTip();
    Battle().SetFlyBossId(boss.GetObjectId());
    if (GameObject* fort = TheFort())
        TakeOverLife(boss, *fort);

    MoveFlyBoss& flight = *boss.GetMoveFlyBoss();
    flight.SetTotalMoveCount(boss.GetExtraConfig().GetInt("MoveCount"));
    flight.InitPoints();
    boss.AddBuffScript({.m_Type = EBuffType::SpeedImmune});
    boss.AddBuffScript({.m_Type = EBuffType::DamageReduce, .m_Value = kBossArmour});
    Battle().GetBorn()->GetModel()->RunAnim("A2", true);
    // Must follow TakeOverLife, because the wear is judged by the life copied from the fort.
    ShowWear(boss);
}

// A boss that has run out of moves leaves by itself, and Fort_OnBossFlyAway does the rest.
void Fort_BossTimeout(Monster&) {}

void Fort_OnBossFlyAway(Monster& boss)
{
    dbglog("Fort_OnBossFlyAway");
    GameScene& scene = Battle();
    scene.SetFlyBossId({});
    if (GameObject* fort = TheFort()) {
        fort->SetHP(boss.GetHP());
        fort->UpdateStatus();
        fort->RemoveBuffByTypeAndValue(EBuffType::CantBeAttack, 1);
    }
    DropAsTarget(boss);
    scene.RemoveObject(boss);
    scene.GetBorn()->GetModel()->RunAnim("I", true);
}

void Fort_OnDestroy(GameObject& fallen)
{
    GameInterface::AddSceneEffect("monster_disappear", fallen.GetPosition());
    Fort_RemoveAimTip();
    Quest& conditions = Quest::GetInstance();
    // The conditions are told of the clear before they are asked whether all of them are complete.
    conditions.OnMonsterClear();
    Battle().SetResult(conditions.IsAllComplete() ? EResult::Win : EResult::Lose);
    Battle().GetBorn()->GetModel()->SetVisible(false);
}

void Fort_OnDamage()
{
    const GameObject* boss = Battle().FindObject(Battle().GetFlyBossId());
    ShowLifeBar(boss ? boss : TheFort());
}

void Boss_OnDamage(const GameObject& boss)
{
    ShowLifeBar(&boss);
}

void Fort_OnTimeback()
{
    Fort_RemoveAimTip();
    // The id is set before the bar is redrawn, since Fort_OnDamage picks the bar's owner by it.
    // With no boss on the map it becomes empty, which makes the fort selectable again.
    Battle().SetFlyBossId(FlyBossOnMap());
    Fort_OnDamage();
}

} // namespace hg
