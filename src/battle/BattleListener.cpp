/*
 * Receives the battle core's callbacks and passes them on to the free functions that hold the
 * game's rules. ConnectBattleCore registers the one listener, which has no state of its own. Most
 * callbacks forward their arguments unchanged; the exceptions are the lesson start, which is held
 * back under some conditions, the change of wave, which first clears the start animation, and the
 * monster attack, which drops an argument. A new callback needs a virtual function in CoreListener
 * and an override here, and the override keyword makes the compiler reject a signature that
 * differs.
 */
#include "battle/BattleListener.h"

#include "battle/ActorTools.h"
#include "battle/Actors.h"
#include "battle/GameObject.h"
#include "battle/GameScene.h"
#include "battle/HpBar.h"
#include "battle/LevelIntro.h"
#include "battle/Model.h"
#include "battle/SecondChance.h"
#include "core/CoreListener.h"
#include "guidance/Tutorial.h"

namespace hg {
namespace {

// Each callback goes to the function of the same name.
class BattleListener final : public CoreListener {
    using Text = const std::string&;

    // Set-up and intro.
    void GameScene_BeforeInit(GameScene& scene) override { hg::GameScene_BeforeInit(scene); }
    // The hg:: prefix matters throughout this class. Inside a member, the bare name would find the
    // member itself, and the call would recurse without end instead of reaching the free function.
    void GameScene_OnInitBuilding(Building& building) override { hg::GameScene_OnInitBuilding(building); }
    // Text is a reference to a string that the caller owns. Nothing is copied on the way through,
    // so a function that needs the string after the call must keep its own copy.
    void GameScene_OnCreate(Text name, Vec2 point) override { hg::GameScene_OnCreate(name, point); }
    // The choice does not come back through this call: the function stores the picked type in the
    // scene.
    void GameScene_DropHoneyMonster(Text list, Text onceKey) override { hg::GameScene_DropHoneyMonster(list, onceKey); }
    // Passes no scene, so the function fetches the running one itself and does nothing if there is
    // none.
    void GameScene_AddLevelBg() override { hg::GameScene_AddLevelBg(); }
    // Scales the background to the view, so GameScene_AddLevelBg has to come before it. Without a
    // background that step is skipped silently.
    void GameScene_OnInit(GameScene& scene) override { hg::GameScene_OnInit(scene); }
    void GameScene_OnStartAnimUpdate(double dt) override { hg::GameScene_OnStartAnimUpdate(dt); }
    void GameScene_ContinuteStartAnim(double dt) override { hg::GameScene_ContinuteStartAnim(dt); }

    // The running battle.
    void Tutorial_Run() override
    {
        // No lesson may close the offer that a result waits for, or begin under the cut-in or the entrance.
        if (g_CurTutorial || (!HasResult(Battle()) && !IsPauseHeld()))
            hg::Tutorial_Run();
    }
    void GameScene_OnUpdate(double dt) override { hg::GameScene_OnUpdate(dt); }
    void GameScene_CheckIsWin() override { hg::GameScene_CheckIsWin(); }
    // The second argument is left unnamed because the rule takes just the monster.
    void GameScene_OnMonsterAttack(Monster& monster, int) override { hg::GameScene_OnMonsterAttack(monster); }
    void GameScene_BossDead() override { hg::GameScene_BossDead(); }
    void DialogBox_RePlaying(GameScene& scene) override { hg::DialogBox_RePlaying(scene); }
    void GameScene_OnResult() override { hg::GameScene_OnResult(); }
    void GameScene_OnAddMoney(double amount, bool notEarned, Vec2 where) override
    {
        // The flag says that the money was not earned, so a caller that passes true means the
        // opposite of earned income.
        hg::GameScene_OnAddMoney(amount, notEarned, where);
    }
    void GameScene_OnDecMoney(double amount) override { hg::GameScene_OnDecMoney(amount); }
    // One of the two callbacks that answer the core, the other being Fort_IsCanSelect; the rest
    // return nothing. It calls a static member of GameInterface, not a free function of its own
    // name.
    bool GameInterface_IsMenuOpen() override { return GameInterface::IsMenuOpen(); }

    // Objects.
    void GameObject_OnDamage(GameObject& victim, Text towerType, double damage, double maxHP, double hpBefore) override
    {
        // The last three arguments are all doubles, so the compiler would not notice if two of
        // them were swapped here or in the function.
        hg::GameObject_OnDamage(victim, towerType, damage, maxHP, hpBefore);
    }
    void GameObject_OnDead(GameObject& object, Text towerType) override { hg::GameObject_OnDead(object, towerType); }
    void GameObject_AttackBackAction(Monster& monster) override { hg::GameObject_AttackBackAction(monster); }
    void Util_AddHpBar(GameObject& object, Node& model) override { hg::Util_AddHpBar(object, model); }
    void Model_FixHpBarPos(Node& bar, GameObject& object) override { hg::Model_FixHpBarPos(bar, object); }

    // Towers and the hero's skill.
    void Tower_BeforeCreate(Tower& tower) override { hg::Tower_BeforeCreate(tower); }
    void Tower_OnCreate(Tower& tower, bool showEffect) override { hg::Tower_OnCreate(tower, showEffect); }
    void Tower_InitOnBuild(Tower& tower) override { hg::Tower_InitOnBuild(tower); }
    void Tower_OnAttack(Tower& tower) override { hg::Tower_OnAttack(tower); }
    void Tower_OnRoundChanged(Tower& tower, int wave) override { hg::Tower_OnRoundChanged(tower, wave); }
    // Passes an id where most tower callbacks pass a reference, so the call itself does not prove
    // that the tower still exists.
    void Tower_MoneyBoxUpdate(int id, double dt) override { hg::Tower_MoneyBoxUpdate(id, dt); }
    // Returns nothing despite its name, so no power value reaches the core through this call.
    void Tower_getPower(double base) override { hg::Tower_getPower(base); }
    void Tower_BombSound() override { hg::Tower_BombSound(); }
    void Tower_OnUseSkill(Tower& hero) override { hg::Tower_OnUseSkill(hero); }
    void Tower_OnSkillExecute(Tower& hero) override { hg::Tower_OnSkillExecute(hero); }
    void Tower_OnSkillUpdate(Tower& hero) override { hg::Tower_OnSkillUpdate(hero); }
    void Tower_OnSkillConter(Tower& hero) override { hg::Tower_OnSkillConter(hero); }
    void Tower_OnSkillIsReady(Text type) override { hg::Tower_OnSkillIsReady(type); }
    void Tower_ClearCD(Tower& hero) override { hg::Tower_ClearCD(hero); }
    // The optional goes on as it came, empty or not, which leaves the meaning of an empty one to
    // the function.
    void Tower_ResetCD(Tower& hero, std::optional<double> seconds) override { hg::Tower_ResetCD(hero, seconds); }

    // Bullets.
    void Bullet_OnSkillUpdate(Bullet& bullet) override { hg::Bullet_OnSkillUpdate(bullet); }
    void Bullet_OnSkillDamage(GameObject& source, Text heroType, GameObject& target) override
    {
        // Both objects are plain GameObject references, so their order matters: the source comes
        // first and the target last.
        hg::Bullet_OnSkillDamage(source, heroType, target);
    }
    void Bullet_OnAttackJianshe(GameObject& target, Text effect, double scale) override
    {
        hg::Bullet_OnAttackJianshe(target, effect, scale);
    }
    void Bullet_PlaySound(Text file) override { hg::Bullet_PlaySound(file); }

    // Waves.
    void MonsterCreater_OnOneRoundFinish(double seconds) override { hg::MonsterCreater_OnOneRoundFinish(seconds); }
    void MonsterCreater_OnRoundChanged(int wave) override
    {
        // Removes the start animation before the rules of the new wave run. This happens at each
        // change of wave, not just at the first.
        GameScene_RemoveStartAnim();
        hg::MonsterCreater_OnRoundChanged(wave);
    }
    void MonsterCreater_BeginCreateMonster() override { hg::MonsterCreater_BeginCreateMonster(); }
    // Reads like a question but returns nothing, so the core learns no answer from it.
    void MonsterCreater_IsTryOut() override { hg::MonsterCreater_IsTryOut(); }
    void MonsterCreater_OnNewTypeMonster(Text soundKey) override { hg::MonsterCreater_OnNewTypeMonster(soundKey); }
    void MonsterCreater_OnCreateBoss() override { hg::MonsterCreater_OnCreateBoss(); }
    void Monster_OnCreate(Monster& monster) override { hg::Monster_OnCreate(monster); }
    void MonsterCreater_OnCreateMonster(Monster& monster) override { hg::MonsterCreater_OnCreateMonster(monster); }
    void MonsterCreater_OnOnRoundMonsterFinish() override { hg::MonsterCreater_OnOnRoundMonsterFinish(); }

    // The fort and its flying boss.
    bool Fort_IsCanSelect() override { return hg::Fort_IsCanSelect(); }
    void Fort_BossPrepareSkill(Monster& boss, int move) override { hg::Fort_BossPrepareSkill(boss, move); }
    void Fort_BossExecuteSkill(Monster& boss, ESkillType skill, int move) override
    {
        // The skill and the move number stay separate arguments; Fort_BossPrepareSkill gets the
        // move without the skill.
        hg::Fort_BossExecuteSkill(boss, skill, move);
    }
    void Fort_BossTimeout(Monster& boss) override { hg::Fort_BossTimeout(boss); }
    void Fort_OnBossFlyAway(Monster& boss) override { hg::Fort_OnBossFlyAway(boss); }
    void Fort_OnCreateMonster(GameObject& spawner) override { hg::Fort_OnCreateMonster(spawner); }

    // Obstacles and pick-ups.
    void Building_OnCreate(Building& building) override { hg::Building_OnCreate(building); }
    void Fruit_OnCreate(Fruit& fruit) override { hg::Fruit_OnCreate(fruit); }
    void Fruit_OnTime(Fruit& fruit) override { hg::Fruit_OnTime(fruit); }
    void Fruit_OnDrop(Fruit& fruit) override { hg::Fruit_OnDrop(fruit); }
    void Fruit_OnSelected(Fruit& fruit) override { hg::Fruit_OnSelected(fruit); }
    // Takes the tower first and the food second, unlike the other fruit callbacks, which pass just
    // the fruit.
    void Fruit_OnDropEnd(Tower& tower, Fruit& food) override { hg::Fruit_OnDropEnd(tower, food); }
};

} // namespace

void ConnectBattleCore()
{
    // The core is given a bare pointer, so the listener must outlive this call; a plain local
    // would leave that pointer dangling. Being static, it is built on the first call, and a
    // repeated call registers the same object again.
    static BattleListener listener;
    SetCoreListener(&listener);
}

} // namespace hg
