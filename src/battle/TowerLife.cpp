// A tower's life on the map: its arrival, its upgrades, its selection and its removal.
#include "battle/Tower.h"

#include "Record.h"
#include "Ui/battle/LevelSceneUI.h"
#include "Ui/front/Progression.h"
#include "battle/ActorTools.h"
#include "battle/BuildHints.h"
#include "battle/GameInterface.h"
#include "battle/Model.h"
#include "battle/SkillCutIn.h"
#include "battle/Stat.h"
#include "battle/TimeBack.h"
#include "battle/TryOut.h"
#include "core/Bullet.h"
#include "core/Tower.h"
#include "util/HeroModel.h"
#include "util/Sound.h"
#include "util/Widgets.h"

namespace hg {
namespace {

constexpr int kLevelUpEffectTag = 111;
constexpr int kSelectionTag = 888;
constexpr int kRangeCircleZ = 9000;
// One above the range circle, so that the circle does not cover the selected tower.
constexpr int kSelectedZ = 9001;

constexpr double kHeroScale = 0.5;
constexpr double kPowerLevelBuff = 0.2;
constexpr double kRangeLevelBuff = 35;
constexpr double kEndlessRange = 10000;

void ApplyScale(const NodePtr& picture, const std::string& scale)
{
    // The text holds the x and y scale. An empty text or a missing picture leaves the scale
    // unchanged.
    if (const auto fields = SplitEntries(scale, 2); picture && !fields.empty())
        picture->SetScale({NumberIn(fields[0][0]), NumberIn(fields[0][1])});
}

void ApplyLevelScales(const Tower& tower)
{
    ApplyScale(tower.GetModel()->GetSprite(), tower.GetLevelPropertyString("Scale"));
    ApplyScale(tower.GetModel()->GetBg(), tower.GetLevelPropertyString("BgScale"));
}

void DressHero(Tower& hero)
{
    const auto& figure = hero.GetModel()->GetArmature();
    if (!figure)
        return;
    // Among the towers, and on ground of its own colour, the hero would be hard to find.
    hero.GetModel()->AddAt(Sprite::Create("res/images/hero_dais.png"), {0, hero.GetConfig().GetFloat("FootY")}, -1);
    Util_SetHeroFuShiWithType(hero.GetModel(), hero.GetTowerType());
    // Attacks and other movements play once and then fall back to the looping "I". That one is
    // excepted, or its own end would start it afresh. The handle is tested because the figure may
    // be gone by then.
    figure->OnFinish([figure = Handle<Armature>(figure)](std::string_view movement) {
        if (figure && movement != "I")
            Util_SetHeroAnim(figure.Get(), "I", Playback::Repeat);
    });
    Tower_SetWeaponShow(hero, false);
    Util_SetHeroAnim(figure, "I", Playback::Repeat);
}

int StrengthOf(const std::string& type)
{
    // A listed strength is taken as it is, while a saved one is capped. In level 7 the recommended
    // strength is 3 and the cap 5, so a saved 9 counts as 5. The caller must have checked that the
    // list exists.
    if (const auto listed = g_TowerStrengLvlList->find(type); listed != g_TowerStrengLvlList->end())
        return listed->second;
    return std::min(Record::GetInstance().GetTowerStrengLvl(type), StrengthCap(g_Progress.Level->Id));
}

void Strengthen(Tower& tower)
{
    // Until the list exists, towers get neither a strength level nor the badge that shows it.
    if (!g_TowerStrengLvlList)
        return;
    const int strength = StrengthOf(tower.GetTowerType());
    tower.SetStrengLvl(strength);
    auto badge = tower.GetModel()->AddAt(Sprite::Create("res/images/tower_lvlshow.png"), {0, -18}, 1);
    badge->AddAt(CompLabel::CreateStrokeFont(std::to_string(strength), 15, kWhite), badge->Center());
}

void GiveLevelBuffs(Tower& tower)
{
    if (IsLevelBuffPicked(ELevelBuff::Power))
        tower.AddBuffScript({.m_Type = EBuffType::Power, .m_Value = kPowerLevelBuff});
    if (IsLevelBuffPicked(ELevelBuff::Range))
        tower.AddBuffScript({.m_Type = EBuffType::AttackRange, .m_Value = kRangeLevelBuff});
}

void AddBaseShadow(const Tower& tower)
{
    const auto base = tower.GetModel()->Child(EModelTag::Bg);
    if (!base)
        return;
    // An earlier shadow carries the same tag and goes first, so that a repeated call leaves a
    // single one.
    base->RemoveChild(EModelTag::Bg);
    base->AddAt(Sprite::Create("res/images/tower_shadow.png"), base->Center() + Vec2{0, -10}, -1, EModelTag::Bg);
}

void JoinAuras(Tower& tower)
{
    // Hero and towers can arrive in either order, so both cases are needed: a hero gives its aura
    // to the towers already in range, and another tower takes it from a hero already standing.
    if (tower.IsAnimal()) {
        Tower_RefreshAOEBuff(tower);
        LevelSceneUI_CreateSkillBtn();
    } else if (const Tower* hero = Tower_GetAnimalTower(); hero && hero->IsInAnimalRange(tower)) {
        Tower_RefreshBuff(*hero, tower);
    }
}

bool DeservesSkillHint(const Tower& hero)
{
    const GameScene& scene = Battle();
    // Being past the first levels or in a kind of battle above Normal is enough. A try-out gives
    // no hint either way, nor does a skill at its top.
    const bool pastFirstLevels = scene.GetLevel() > g_ShowLvUpTipLevel || scene.GetDupType() > EDupType::Normal;
    return pastFirstLevels && !g_TryOutInfo && Tower_CanRaiseSkill(hero);
}

} // namespace

void Tower_BeforeCreate(Tower& tower)
{
    const Record& record = Record::GetInstance();
    tower.SetExChange(record.IsExChange(tower.GetTowerType()));
    // A hero's level is the skill level in the save, where other towers keep the level they were
    // created with.
    if (tower.IsAnimal())
        tower.SetLevel(record.GetSkillLvl(tower.GetTowerType()));
}

void Tower_OnCreate(Tower& tower, bool showEffect)
{
    ApplyLevelScales(tower);
    if (tower.IsAnimal())
        tower.GetModel()->SetScale(kHeroScale);
    // A tower that a rewind brings back was booked before, and gets the buffs that it had.
    const bool isNew = !TimeBack::GetInstance().IsRestarting();
    if (isNew)
        Tower_OnBuild(tower, showEffect);
    if (tower.IsAnimal()) {
        DressHero(tower);
    } else {
        // Unlike the level buffs, this runs in a rewind too, because the badge hangs on the model
        // that has just been made.
        Strengthen(tower);
        if (isNew)
            GiveLevelBuffs(tower);
    }
    AddBaseShadow(tower);
    GameScene_ShowBg();
}

void Tower_InitOnBuild(Tower& tower)
{
    // The tower enters unseen and without a build effect, but is still counted and still joins the
    // auras.
    tower.GetModel()->SetVisible(false);
    Tower_OnBuild(tower, false);
}

void Tower_OnBuild(Tower& tower, bool showEffect, bool isChange)
{
    if (showEffect)
        Tower_ShowBuildEffect(tower, isChange);
    Stat::GetInstance().OnTowerLevelup(tower);
    Stat::GetInstance().OnCreateTower(tower);
    // Needs the tower in place and in the scene: the range test goes by where it stands, and a
    // hero is looked up among the scene's towers.
    JoinAuras(tower);
}

void Tower_ShowBuildEffect(Tower& tower, bool isChange)
{
    // The callback captures nothing and gets the tower from the object handed to it, so it holds
    // no reference to `tower`.
    const auto effect = AppearFromEffect(tower, isChange ? "Change" : "build", [](GameObject& object) {
        Tower& built = *object.GetTower();
        Tower_CheckLvUpTip(built);
        if (built.IsAnimal())
            GameScene_ShowAnimTowerRangeTips(built);
    });
    if (isChange)
        effect->SetPosition({0, 15});
    if (tower.IsAnimal() && DeservesSkillHint(tower))
        Model_OnLvUpTip(tower, kHeroHintHeight);
}

Tower* Tower_Create(const std::string& type, int level, Vec2 point)
{
    GameScene* scene = GsMgr::GetGameScene();
    const auto tower = scene ? Tower::Create(type, level) : nullptr;
    if (!tower)
        return nullptr;
    // Placing comes before Tower_OnBuild, whose auras depend on the tower's position.
    Tower_Place(tower, point);
    MarkStaminaDue(*scene);
    Tower_OnBuild(*tower, true);
    GameScene_ShowBg();
    // The pointer outlives this method's own share because the scene was given one too; it is good
    // for as long as the tower exists.
    return tower.get();
}

void Tower_Place(const std::shared_ptr<Tower>& tower, Vec2 point)
{
    // The position is set first, so that the scene receives a tower that already stands on its
    // tile.
    tower->SetPosition(point);
    Battle().AddObject(tower);
    Battle().SetPhyProp(EPhy::Tower, point);
}

void Tower_LevelUp(Tower& tower)
{
    // Everything below reads the new level: the tip asks for the price of the next one, and the
    // model takes the look of this one.
    tower.SetLevel(tower.GetLevel() + 1);
    SetModelEffect(tower, "lvup", 1, kLevelUpEffectTag);
    Tower_CheckLvUpTip(tower);
    Tower_ShowLevel(tower);
    Util_PlaySoundEffect("shengji.wav");
    MarkStaminaDue(Battle());
    Stat::GetInstance().OnTowerLevelup(tower);
    Record::GetInstance().ChangeDayAchievement("day_7", 1, false);
    Record::GetInstance().ChangeDayAchievement("day_8", 1);
}

void Tower_ShowLevel(Tower& tower)
{
    Model& model = *tower.GetModel();
    const auto file = tower.GetLevelPropertyString("Anim");
    const auto armature = tower.GetLevelPropertyString("AnimName");
    // The model is rebuilt only when the level names another file. A rebuilt hero has a new
    // figure, which needs its dress and its idle movement again.
    if (!file.empty() && !armature.empty() && file != model.GetFileName()) {
        model.CreateModel(file, armature);
        if (tower.IsAnimal())
            DressHero(tower);
    }
    // Applied after a possible rebuild, which would otherwise leave the new picture without the
    // level's scale and offset.
    ApplyLevelScales(tower);
    model.GetSprite()->SetPosition({0, Tower_GetModelOffsetY(tower)});
}

double Tower_GetModelOffsetY(const Tower& tower)
{
    const double ofType = tower.GetConfig().GetFloat("modeOffsetY");
    // The offset of the type goes before that of the level. Zero counts as not given, so a type
    // cannot use it to override its levels.
    return ofType != 0 ? ofType : tower.GetLevelPropertyFloat("modeOffsetY");
}

void Tower_CheckLvUpTip(Tower& tower)
{
    // For heroes, disabled towers and bombs a tip is neither shown nor cleared here.
    if (tower.IsAnimal() || !tower.IsEnable() || tower.GetTowerType() == kBombType)
        return;
    // Money equal to the price is enough. The level has to be tested as well, because the price at
    // the top level is 0 and would always seem affordable.
    if (tower.GetLevel() < kTowerTopLevel && Tower_GetLvUpMoney(tower) <= Battle().GetMoney())
        Model_OnLvUpTip(tower);
    else
        Model_ClearLvUpTip(tower);
}

void Tower_Selected(Tower& tower)
{
    if (tower.GetTowerType() == kMoneyBoxType)
        return;
    Model& model = *tower.GetModel();
    model.SetZOrder(kSelectedZ);
    // A range of 10000 or more is not drawn to size; the circle then has the radius of one tile
    // size.
    const double radius = tower.GetRange() < kEndlessRange ? tower.GetRange() : kTileSize;
    Battle().GetTmxLayer()->AddAt(Util::CreateCircleNode(radius), model.Position(), kRangeCircleZ,
                                  EGameLayerTag::range);
    SetModelEffect(tower, "selectTip", -1, kSelectionTag);
}

void Tower_UnSelected(Tower* tower)
{
    if (const auto circle = Battle().GetTmxLayer()->Child(EGameLayerTag::range)) {
        // The next circle may come while this one still fades.
        circle->SetTag(kNoTag);
        Util::NodeRunDisappear(circle, 0.15);
    }
    // Without a tower just the circle goes. With one, the model returns from the raised order to
    // the tower's own, and its selection effect ends.
    if (tower) {
        tower->GetModel()->SetZOrder(tower->GetZOrder());
        tower->GetModel()->RemoveChild(kSelectionTag);
    }
}

void Tower_Remove(Tower& tower)
{
    GameScene* scene = GsMgr::GetGameScene();
    if (!scene)
        return;
    // The tower must outlive RemoveObject for the rest of this method, which still needs its aura
    // and its position.
    Model_ClearLvUpTip(tower);
    scene->RemoveObject(tower);
    Tower_OnRemove(tower);
    // Frees the tile for building. In an exchange of heroes, Tower_Create marks it as taken again
    // straight after.
    scene->SetPhyProp(EPhy::Empty, tower.GetPosition());
    Stat::GetInstance().OnDeleteTower();
}

void Tower_OnRemove(Tower& tower)
{
    MarkStaminaDue(Battle());
    if (!tower.IsAnimal())
        return;
    // The aura goes with the hero, or the towers it reached would keep a bonus without a source.
    Tower_WithdrawAOEBuff(tower);
    // A late payment can swap the hero during the intro, whose card lies where a skill's effects would.
    if (!Battle().IsCountDown())
        RemoveFun();
    GameScene_RemoveAnimTowerRangeTips(tower);
}

} // namespace hg
