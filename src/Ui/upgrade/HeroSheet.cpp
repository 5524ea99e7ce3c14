/*
 * Supplies the parts from which the hero screens are assembled: the frame with its close button
 * and arrows, the hero on stage, and the rows of figures. Levels come from Record, while attack
 * and bonus are looked up in the configuration for a given level. WireFrame pauses the game and
 * Close resumes it. An arrow selects the neighbouring hero in the globals and the record, then
 * asks InfoUI for the screen that suits him.
 */
#include "Ui/upgrade/HeroSheet.h"

#include "GameSceneMgr.h"
#include "Globals.h"
#include "Record.h"
#include "SoundConfig.h"
#include "Ui/front/ChooseLevelUI.h"
#include "Ui/front/Progression.h"
#include "battle/Pause.h"
#include "core/Tower.h"
#include "engine/Engine.h"
#include "util/HeroModel.h"
#include "util/Numbers.h"
#include "util/Recipes.h"
#include "util/Widgets.h"

namespace hg::HeroUI {
namespace {

constexpr double kHeroScale = 0.88;
constexpr double kStarPitch = 36;
constexpr double kBulletPitch = 40;
constexpr Vec2 kLevelPlace{0, 217};
constexpr Vec2 kConfirmPlace{0, -428};

int HeroPowerChange(double fraction)
{
    return Util::ToInt(fraction * 100);
}

// The caller's callback comes last, when the pop-up is closed and the pause lifted, so it can open
// a screen of its own.
void Close(const HeroOptions& options)
{
    GsMgr_CloseTipUI();
    GameScene_SetPause(false);
    if (options.callBack)
        options.callBack();
}

void TurnPage(int heroIndex, int step, HeroOptions options)
{
    // Heroes count from 1, so the index is shifted to 0 for the wrap and back again. Adding
    // kHeroCount keeps the left side of % from going negative: with 5 heroes, stepping back from 1
    // gives (0 - 1 + 5) % 5 + 1 = 5, and stepping on from 5 gives 1.
    const int next = (heroIndex - 1 + step + kHeroCount) % kHeroCount + 1;
    const std::string type = HeroAt(next)->towerType;
    // Turning the page also selects: the globals and the record name the new hero before his
    // screen is built.
    g_SelectHero = g_HeroIndex = next;
    AddHeroMode(type);
    Record::GetInstance().SetUseHero(type);
    PlayBearSound(type);
    options.showArrows = true;
    GsMgr_CreateTipUI(InfoUI(next, options), {.entrance = step < 0 ? ETipAct::Right : ETipAct::Left});
}

void DressStage(const NodePtr& stage, const HeroRow& hero)
{
    const ConfigNode config = Tower::ConfigOf(hero.towerType);
    // A weapon has a tower configuration of its own, found through the hero's equipment row; its
    // icon and name come from there.
    const ConfigNode weapon = Tower::ConfigOf(EquipOfHero(hero.towerType).towerType);
    stage->Get<Sprite>("Scenery")->SetPicture(KitPath(fmt::format("hero_stage_{}.png", hero.towerType)));
    stage->Get("Halo")->Run(Spinning(20));
    stage->Get<Sprite>("SkillIcon")->SetPicture(config.GetString("SkillIcon"));
    SetText(stage, "SkillName", hero.skillName);
    stage->Get<Sprite>("WeaponIcon")->SetPicture(g_UiIconPath + weapon.GetString("Icon") + ".png");
    SetText(stage, "WeaponName", weapon.GetString("Name"));
    Anim_StarFlash2(stage, 220, 200, 140, 60);
}

// Emptied for the caller to fill.
NodePtr ValueOf(Node& row)
{
    auto value = row.Get("Value");
    value->RemoveChildren();
    return value;
}

void ShowAttackBar(Node& row, int attack, int top)
{
    const auto track = ValueOf(row)->Add(KitSprite("bar_atk.png"));
    track->SetAnchor({0, 0.5});
    // The bar takes a percentage: an attack of 30 out of 120 fills 25. The lower limit of 1
    // prevents a division by zero.
    track->AddAt(ProgressBar::Create(KitPath("bar_atk2.png"), 100.0 * attack / std::max(top, 1)), track->Center());
    track->AddAt(OutlinedText(fmt::format("{}/{}", attack, top), 20, kWhite, 2), track->Center());
}

} // namespace

PayReturnTable Reopen(int heroIndex, const HeroOptions& options, ETipAct entrance)
{
    // The closure copies the index and options, and calls InfoUI only when it runs. The screen
    // therefore reflects the record as it stands after the top-up.
    return PayReturnTable([=] { GsMgr_CreateTipUI(InfoUI(heroIndex, options), {.entrance = entrance}); });
}

int WeaponLevel(const HeroRow& hero)
{
    return Record::GetInstance().GetEquipLvl(EquipOfHero(hero.towerType).towerType);
}

int WeaponAttack(const HeroRow& hero, int level)
{
    const ConfigNode levels = Tower::ConfigOf(EquipOfHero(hero.towerType).towerType).GetChildByName("Levels");
    // Levels count from 1 but the configuration's children from 0, so level 1 reads child 0 and
    // `level` must be at least 1.
    return Util::ToInt(levels.GetChildByIndex(level - 1).GetInt("Power") * EquipRow::ShowRat);
}

std::string SkillBonus(const HeroRow& hero, int level)
{
    return fmt::format("+{}%", HeroPowerChange(hero.AtLevel(level).DamageValue * HeroRow::ShowRat));
}

void WireFrame(const NodePtr& center, std::string_view closeButton, int heroIndex, const HeroOptions& options)
{
    GameScene_SetPause(true);
    // Captures the options by value, since the caller's object may be gone by the time of the tap.
    OnTap(center, closeButton, [options] { Close(options); });
    OnTap(center, "btn_left", [=] { TurnPage(heroIndex, -1, options); })->SetVisible(options.showArrows);
    OnTap(center, "btn_right", [=] { TurnPage(heroIndex, 1, options); })->SetVisible(options.showArrows);
}

bool IsPickingHero(const HeroOptions& options)
{
    return options.showArrows && !g_ChooseHeroWidget;
}

// Confirming does the same as closing. The choice needs no saving here, because turning the page
// has already stored it.
void AddConfirmButton(Node& center, const HeroOptions& options)
{
    center.AddAt(MakeButton({.name = "btn_confirm",
                             .picture = "btn1_b1.png",
                             .word = "text_confirmselect.png",
                             .onTap = [options] { Close(options); }}),
                 center.Center() + kConfirmPlace, 1);
}

// Adds the nameplate, model and stars without removing earlier ones, so it is meant to run once
// per screen, unlike ShowLevel and ShowWeapon.
void ShowHero(Node& center, Node& stand, Node& nameplate, const HeroRow& hero)
{
    DressStage(center.Get("Stage"), hero);
    nameplate.AddAt(KitSprite(fmt::format("text_{}.png", hero.towerType)), nameplate.Center());
    stand.Add(Uitl_GetHeroModel("win", hero.towerType, kHeroScale));
    // Centres the stars on the stand: three stand at x = -36, 0 and 36, two at -18 and 18.
    for (int star = 0; star < hero.heroStar; ++star)
        stand.AddAt(KitSprite("Star_Small.png"), {(star - (hero.heroStar - 1) / 2.0) * kStarPitch, -28})
            ->SetScale(0.75);
}

void ShowLevel(Node& stand, int level)
{
    Util::ReplaceWithBMFont("ui/font/num_lv.fnt", stand.shared_from_this(), fmt::format("LV.{}", level))
        ->SetPosition(kLevelPlace)
        .SetZOrder(1);
}

void ShowWeapon(Node& rows, const HeroRow& hero, int level)
{
    const EquipRow& weapon = EquipOfHero(hero.towerType);
    // The attack at the weapon's top level is the full length of the bar.
    ShowAttackBar(*rows.Get("text_atk"), WeaponAttack(hero, level), WeaponAttack(hero, kEquipTopLevel));
    const auto bullets = ValueOf(*rows.Get("text_bullet"));
    // The half step puts the first bullet at x = 20, followed by 60 and 100, so each sits in the
    // middle of its own 40-wide slot.
    for (int bullet = 0; bullet < weapon.bulletValue; ++bullet)
        bullets->AddAt(KitSprite("huobanf_zd2.png"), {(bullet + 0.5) * kBulletPitch, 0});
    SetRowText(*rows.Get("text_range"), weapon.rangeValue);
    SetRowText(*rows.Get("text_addability"), weapon.extraSkillInfo);
    SetRowText(*rows.Get("text_skill"), hero.skillInfo);
}

void SetRowText(Node& row, const std::string& text)
{
    const auto label = CompLabel::CreateWithTable({.Context = {{.Txt = text}}, .fontSize = 22});
    // Moving the label by half its width lines up the left edges of the rows, however long their
    // texts are.
    ValueOf(row)->AddAt(label, {label->GetSize().width / 2, 0});
}

} // namespace hg::HeroUI
