/*
 * Runs the main menu's hero carousel: the figure on his stand, his description, and the buttons to
 * buy or raise him. SetUpHeroCarousel wires the controls and shows the first hero; from then on
 * the arrows go through Step to AddHeroMode, which redraws everything and ends in UpdateChooseLv
 * for the parts that depend on ownership and level. Two shared indices, both counted from 1, carry
 * the state: g_SelectHero is the place in the carousel, and g_HeroIndex is the hero whose data is
 * shown. g_SelectHero must be set before AddHeroMode, which sets just the other one.
 */
#include "Ui/front/HeroCarousel.h"

#include "Globals.h"
#include "HeroConfig.h"
#include "Record.h"
#include "SoundConfig.h"
#include "Ui/front/ChooseLevelUI.h"
#include "Ui/front/Progression.h"
#include "Ui/shop/BuyUI.h"
#include "Ui/upgrade/HeroUI.h"
#include "Util.h"
#include "core/Config.h"
#include "core/Effect.h"
#include "core/Tower.h"
#include "engine/Log.h"

#include <utility>

namespace hg {
namespace {

// Tags under which the children are found again. Leaving is separate from Figure because two
// figures share the stand during a slide.
enum class EStandTag { Figure = 1, Talk = 2, Backdrop = 3, Leaving = 4, Dots = 1000 };
enum class EDespTag { Texts = 1, Title = 2, Stars = 3 };
enum class EButtonTag { Price = 99, Badge = 1001, Label = 1002, Arrow = 1003 };

// From the stand's origin.
constexpr Vec2 kFigurePlace{230, -170};
// Figures both enter from here and leave to here, whichever arrow was tapped.
constexpr Vec2 kWings{600, -170};
constexpr Rect kTouchArea{-140, -90, 440, 400};
constexpr double kSlideSeconds = 0.2;

// The menu's first hero of a run keeps quiet.
bool g_isPlayBearSound = false;

// The index must name an existing hero, as the result of HeroAt is dereferenced unchecked.
const HeroRow& ShownHero()
{
    return *HeroAt(g_HeroIndex);
}

Ptr<Sprite> HeroPicture(const std::string& heroType, std::string_view key)
{
    auto picture = Sprite::Create(Tower::ConfigOf(heroType).GetString(key));
    // The anchor is at the feet, so scaling stretches the hero upwards and he stays on the ground.
    picture->SetAnchor({0.5, 0});
    return picture;
}

NodePtr Emptied(const NodePtr& holder)
{
    holder->RemoveChildren();
    return holder;
}

// --- The stand ---

void EnableArrows(const Node& center, bool enabled)
{
    center.Get<Widget>("Button_Left")->SetEnabled(enabled);
    center.Get<Widget>("Button_Right")->SetEnabled(enabled);
}

void DismissFigure(Node& stand, bool slide)
{
    // A figure still on its way out from an earlier change is dropped, so at most one is leaving
    // at a time.
    stand.RemoveChild(EStandTag::Leaving);
    const auto figure = stand.Child(EStandTag::Figure);
    if (!figure)
        return;
    if (!slide)
        return figure->Remove();
    // Ends the endless scaling, and also an entrance that is not finished, together with its call
    // to arrive.
    figure->StopActions();
    // The new tag frees Figure for the hero about to come in.
    figure->SetTag(static_cast<int>(EStandTag::Leaving)).Run(Sequence(MoveTo(kSlideSeconds, kWings), RemoveSelf()));
}

// The holder is emptied first, so the old backdrop stays until the new hero has arrived and is
// then replaced by one that slides in from the left.
void ShowBackdrop(const Node& stand, const std::string& heroType)
{
    constexpr Vec2 kPlace{-115, -185};
    const auto holder = Emptied(stand.Child(EStandTag::Backdrop));
    holder->AddAt(HeroPicture(heroType, "Bear_Bg"), {-400, kPlace.y})
        ->SetScale(1.2)
        .Run(MoveTo(0.4, kPlace, Ease::BackOut));
}

void ShowFigure(const NodePtr& center, const std::string& heroType, bool slide)
{
    const auto stand = center->Get("HeroMode");
    DismissFigure(*stand, slide);
    const auto figure =
        stand->AddAt(HeroPicture(heroType, "Bear_Hero"), slide ? kWings : kFigurePlace, 1, EStandTag::Figure);
    figure->Run(Loop(ScaleTo(1.1, {0.99, 1.025}, Ease::SineInOut), ScaleTo(1.1, 1.0, Ease::SineInOut)));

    // What must wait until the hero stands in his place. It runs at once without a slide, and at
    // the end of the movement with one.
    const auto arrive = [=] {
        EnableArrows(*center, true);
        ShowBackdrop(*stand, heroType);
    };
    if (!slide)
        return arrive();
    // With the arrows off during the slide, no further step can begin halfway through it.
    EnableArrows(*center, false);
    figure->Run(Sequence(MoveTo(kSlideSeconds, kFigurePlace), Call(arrive)));
}

// The marked dot follows g_SelectHero, not g_HeroIndex.
void ShowPageDots(Node& stand)
{
    constexpr double kPitch = 30;
    stand.RemoveChild(EStandTag::Dots);
    const auto dots = stand.AddAt(Node::Create(), {0, -250}, 1, EStandTag::Dots);
    // Centres the row whatever the number of heroes. With four, the dots stand at -45, -15, 15 and
    // 45; the division by 2.0 keeps the half.
    for (int index = 1; index <= kHeroCount; ++index)
        dots->AddAt(KitSprite(index == g_SelectHero ? "page_point.png" : "page_null.png"),
                    {(index - (kHeroCount + 1) / 2.0) * kPitch, 0});
}

// A swipe over the figure is no tap, and does nothing else either.
void ListenForTaps(const NodePtr& stand)
{
    constexpr double kSlack = 30;
    // Shared by the three handlers, which each hold a copy of the pointer.
    const auto isTap = std::make_shared<bool>();
    stand->Listen({
        .began =
            [=](const Touch& touch) {
                *isTap = true;
                // A touch outside the area is passed on, so that something else can take it.
                return kTouchArea.Contains(stand->FromScreen(touch.position)) ? Claim::Take : Claim::Pass;
            },
        .moved = [=](const Touch& touch) { *isTap = *isTap && std::abs(touch.position.x - touch.start.x) <= kSlack; },
        .ended =
            [=](const Touch&) {
                if (*isTap)
                    OpenInfoUI();
            },
    });
}

// --- The description ---

// The card moves inside a holder, so that its place is always the holder's origin.
void NudgeDescription(Node& card)
{
    card.StopActions();
    // The way back goes to the origin rather than by -300, so a nudge broken off halfway leaves no
    // lasting shift.
    card.Run(Sequence(MoveBy(kSlideSeconds, {300, 0}), MoveTo(kSlideSeconds, {})));
}

void ShowTitle(const Node& card, const std::string& heroType)
{
    const auto level = fmt::format("LV.{}", Record::GetInstance().GetSkillLvl(heroType));
    Emptied(card.Child(EDespTag::Title))
        ->Add(CompLabel::CreateComplexLabel({{.Spr = KitPath("text_" + heroType + ".png"), .Dist = 4},
                                             {.Txt = BitmapLabel::Create("ui/font/num_lv.fnt", level), .Scale = 0.9}}));
}

void ShowDescription(const Node& card, const HeroRow& hero)
{
    constexpr double kStarPitch = 43;
    const auto stars = Emptied(card.Child(EDespTag::Stars));
    // Centres the stars: three stand at -43, 0 and 43, two at -21.5 and 21.5.
    for (int star = 0; star < hero.heroStar; ++star)
        stars->AddAt(KitSprite("Star_Small.png"), {(star - (hero.heroStar - 1) / 2.0) * kStarPitch, 0})->SetScale(0.85);

    const auto texts = Emptied(card.Child(EDespTag::Texts));
    const TextStyle style{.fontSize = 22, .color = g_WordStroke, .wrap = 180};
    texts->Add(Label::Create(hero.heroInfo, style));
    texts->AddAt(Label::Create(fmt::format("绝技：{}", hero.skillName), style), {0, -106});
}

// --- The buttons ---

void ShowPriceTag(Node& button, const HeroRow& hero)
{
    // The button outlives the hero shown, so the last one's price has to go even if the new hero
    // has none.
    button.RemoveChild(EButtonTag::Price);
    if (!hero.buyDiamond)
        return;
    const auto tag = button.AddAt(KitSprite("btn1_tip.png"), CenterPos(button, 30, 48), 1, EButtonTag::Price);
    tag->AddAt(PriceTag(PackageType::Diamond, *hero.buyDiamond, 0.6, kBigNumberFont), CenterPos(tag, 0, 4));
}

void UpdateHeroLvBtn(const Node& center)
{
    const auto button = Emptied(center.Get("Button_HeroLvUp"));
    // Zero or less means the top level: the button then gets its other face, without arrow or
    // badge. Otherwise the badge shows this number, such as 3 for level 7 of 10.
    const int levelsLeft = kHeroTopLevel - Record::GetInstance().GetSkillLvl(ShownHero().towerType);
    button->AddAt(KitSprite(levelsLeft > 0 ? "text_shengji.png" : "text_chakan.png"), button->Center() + kButtonFace, 1,
                  EButtonTag::Label);
    if (levelsLeft <= 0)
        return;

    Anim_Bob(button->AddAt(KitSprite("icon_up.png"), CenterPos(button, -70, 0), 1, EButtonTag::Arrow));
    const Size size = button->GetSize();
    const auto badge = button->AddAt(Node::Create(), {size.width - 10, size.height - 15}, 1, EButtonTag::Badge);
    badge->Add(KitSprite("popup2.png"))->SetScale(1.5);
    badge->Add(CompLabel::CreateStrokeFont(std::to_string(levelsLeft), 24, kWhite, true, 3, {103, 66, 16}));
}

void Step(int direction)
{
    // Steps around the ring of 1 to kHeroCount. With four heroes, -1 from 1 gives (0 - 1 + 4) % 4
    // + 1 = 4, and 1 from 4 gives (3 + 1 + 4) % 4 + 1 = 1. Adding kHeroCount keeps the dividend
    // from being negative, as % would keep the minus sign.
    g_SelectHero = (g_SelectHero - 1 + direction + kHeroCount) % kHeroCount + 1;
    AddHeroMode(HeroAt(g_SelectHero)->towerType, direction);
}

void OnClickMode_Left()
{
    Step(-1);
}

void OnClickMode_Right()
{
    Step(1);
}

} // namespace

// g_ChooseHeroWidget must already point to the menu, or AddHeroMode returns without drawing.
// heroIndex must lie in 1 to kHeroCount.
void SetUpHeroCarousel(const NodePtr& center, int heroIndex)
{
    OnTap(center, "Button_Left", OnClickMode_Left);
    OnTap(center, "Button_Right", OnClickMode_Right);
    OnTap(center, "Button_HeroLvUp", [] { OpenInfoUI(); });
    OnTap(center, "Button_HeroBuy", [] { HeroUI::BuyHero(g_SelectHero); });
    ListenForTaps(center->Get("HeroMode"));
    g_SelectHero = heroIndex;
    AddHeroMode(HeroAt(heroIndex)->towerType);
}

void AddHeroMode(const std::string& heroType, int direction)
{
    const auto center = g_ChooseHeroWidget.Get();
    if (!center)
        return;
    // exchange returns the old value and sets the flag, so the first call is silent and later ones
    // play. A call without the menu returns earlier and does not use up the silence.
    if (std::exchange(g_isPlayBearSound, true))
        PlayBearSound(heroType);
    // Has to come before the first use of ShownHero below. An unknown name falls back to the first
    // hero.
    g_HeroIndex = HeroIndexOf(heroType).value_or(1);

    ShowFigure(center, heroType, direction != 0);
    ShowPageDots(*center->Get("HeroMode"));
    const auto card = center->Get("HeroDesp");
    if (direction != 0)
        NudgeDescription(*card);
    ShowDescription(*card, ShownHero());
    ShowPriceTag(*center->Get("Button_HeroBuy"), ShownHero());
    UpdateChooseLv();
}

// Separate from AddHeroMode so that a purchase or a new level can refresh these parts without
// moving the figure again.
void UpdateChooseLv()
{
    const auto center = g_ChooseHeroWidget.Get();
    if (!center)
        return;
    const bool owned = Record::GetInstance().IsBuyHero(ShownHero().towerType);
    const auto stand = center->Get("HeroMode");
    // Removed each time, so that repeated calls do not stack the effect and a hero just bought
    // loses it.
    stand->RemoveChild(EStandTag::Talk);
    if (!owned)
        stand->AddAt(Effect::Create("Bear_Talk"), {60, 220}, 2, EStandTag::Talk);

    // The two buttons exclude each other: an owned hero can be raised, any other bought.
    center->Get("Button_HeroLvUp")->SetVisible(owned);
    center->Get("Button_HeroBuy")->SetVisible(!owned);
    ShowTitle(*center->Get("HeroDesp"), ShownHero().towerType);
    UpdateHeroLvBtn(*center);
}

int GetHeroUseIndex()
{
    return HeroIndexOf(Record::GetInstance().GetUseTower()).value_or(1);
}

std::optional<int> GetHeroNoBuyIndex()
{
    // Searches from the end, so the result is the last hero not owned; it is empty once all are.
    for (int index = kHeroCount; index >= 1; --index)
        if (!Record::GetInstance().IsBuyHero(HeroAt(index)->towerType))
            return index;
    return std::nullopt;
}

} // namespace hg
