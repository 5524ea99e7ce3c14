// The card that introduces a level's new tower or obstacle.
#include "GameSceneMgr.h"
#include "Globals.h"
#include "Record.h"
#include "battle/Building.h"
#include "battle/LevelIntro.h"
#include "core/Tower.h"
#include "engine/Engine.h"
#include "util/Recipes.h"
#include "util/Widgets.h"

namespace hg {
namespace {

constexpr double kIconScale = 1.3;
constexpr Vec2 kTitleOffset{0, 80};
constexpr Vec2 kIconOffset{0, 10};
constexpr double kFirstReadingSeconds = 1;

std::string Description(const ConfigNode& config, const char* key)
{
    // An empty text becomes the word for "none", so the card has no blank row.
    const auto text = config.GetString(key);
    return text.empty() ? "无" : text;
}

NodePtr TowerIcon(const std::string& type)
{
    auto icon = Sprite::Create(g_UiIconPath + Tower::GetIcon(type) + ".png");
    icon->SetScale(kIconScale);
    return icon;
}

NodePtr BuildingIcon(const ConfigNode& config)
{
    // ActName names the movement to play, and AnimName stands in for it when empty. A Scale of 0
    // or below gives way to kIconScale.
    const auto movement = config.GetString("ActName");
    const double scale = config.GetFloat("Scale");
    auto model = Model::Create(config.GetString("Icon"), config.GetString("AnimName"));
    model->RunAnim(movement.empty() ? config.GetString("AnimName") : movement);
    model->SetScale(scale > 0 ? scale : kIconScale);
    return model;
}

void ShowOnStage(const Node& card, const std::string& name, const NodePtr& icon)
{
    const auto sky = card.Get("NewTowerIntro_bg1");
    sky->AddAt(OutlinedText(name, 30), sky->Center() + kTitleOffset);
    const auto stage = card.Get("NewTowerIntro_bg2");
    const Vec2 place = stage->Center() + kIconOffset;
    // The spinning picture goes in first, so the icon added at the same place lies over it.
    stage->AddAt(KitSprite("tx_jl1.png"), place)->Run(Spinning(90));
    stage->AddAt(icon, place);
    Anim_StarFlash2(stage, 50, 50, place.x - 25, place.y - 25);
}

void AddRating(Node& card, double y, const char* caption, const std::string& word, Color color)
{
    // `y` counts from the card's centre. DescribeTower puts its rows at -120 and -186, 66 apart,
    // which leaves 12 between rows 54 high.
    const auto row = Sprite::CreateSliced(KitPath("achievement_bg.png"), {18, 18, 2, 3}, {293, 54});
    row->AddAt(KitSprite(caption), row->Center() + Vec2{-85, 0});
    row->AddAt(CompLabel::CreateStrokeFont(word, 22, color, true, 3, kWhite), row->Center() + Vec2{50, 3});
    card.AddAt(row, card.Center() + Vec2{0, y});
}

void DescribeTower(Node& card, const ConfigNode& config)
{
    const auto summary = Label::Create(Description(config, "Descp1"), {.fontSize = 22, .color = kBlack, .wrap = 360});
    const auto strength = Description(config, "Descp2");
    const auto effect = Description(config, "Descp3");
    card.AddAt(summary, card.Center() + Vec2{0, -55});
    AddRating(card, -120, "text_atkability.png", strength, GetDesColor1(strength));
    AddRating(card, -186, "text_addeffect.png", effect, GetDesColor2(effect));
}

void DescribeBuilding(Node& card, const ConfigNode& config)
{
    const auto text =
        CompLabel::CreateWithTable({.Context = {{.Txt = Description(config, "Descp1"), .fontSize = 22, .Cl = true},
                                                {.Txt = " ", .Cl = true},
                                                {.Txt = Description(config, "Descp2")}},
                                    .Wrap = 300,
                                    .fontSize = 24,
                                    .fontColor = kBlack});
    card.AddAt(text, card.Center() + Vec2{0, -122});
}

void AddCloseButton(const NodePtr& card, const std::string& type, std::function<void()> onClose)
{
    const auto button = card->Get<Button>("Button_Know");
    Util_FixButtonFont(button);
    OnTap(button, [card, button, onClose = std::move(onClose)] {
        // Touch goes off first, or a second tap during the 0.2 seconds of shrinking could run
        // `onClose` again. Stopping the card's actions ends a PopIn still under way, which would
        // otherwise pull at the same scale.
        button->SetTouchable(false);
        card->StopActions();
        card->Run(Sequence(ScaleTo(0.2, 0.0), Call(onClose)));
    });

    auto& record = Record::GetInstance();
    // The tap handler is already set, so on later visits the button works at once. The type is
    // recorded as soon as the card is built, not when it is closed.
    if (record.GetTowerIntr(type))
        return;
    record.SetTowerIntr(type);
    // On a first reading the button stays hidden for 1 second, then bounces to its resting scale
    // of 0.8, which it reaches after 1.45 seconds.
    button->SetVisible(false).SetScale(0.5).Run(
        Sequence(Delay(kFirstReadingSeconds), Show(), ScaleTo(0.16, 1.0), ScaleTo(0.16, 0.7), ScaleTo(0.13, 0.8)));
}

void PopIn(Node& node)
{
    node.SetScale(0).Run(Sequence(ScaleTo(0.3, 1.2), ScaleTo(0.2, 1.0)));
}

} // namespace

NodePtr GsMgr_GetTowerIntrNode(const std::string& type, std::function<void()> onClose)
{
    // A tower's config is tried before an obstacle's. When neither exists the result is null and
    // `onClose` is dropped uncalled, so the caller has to carry on by itself.
    const auto tower = Tower::ConfigOf(type);
    const auto config = tower ? tower : Building_GetConfigByType(type);
    if (!config) {
        Log::Info("The level introduces \"{}\", which is neither a tower nor an obstacle", type);
        return nullptr;
    }
    auto root = Layout::Load("ui/NewTowerIntro.json");
    const auto card = root->Get("Center");
    ShowOnStage(*card, config.GetString("Name"), tower ? TowerIcon(type) : BuildingIcon(config));
    if (tower)
        DescribeTower(*card, config);
    else
        DescribeBuilding(*card, config);
    AddCloseButton(card, type, std::move(onClose));

    const auto mask = Util_GetMaskLayer();
    // The mask is put on the scene here, but the card is just returned and the caller has to place
    // it. The mask outlives the card: GiveStartSignal finds it and GsMgr_OnIntroEnd takes it away.
    SetSceneChild(ESceneTag::Mask, mask);
    PopIn(mask->SetAnchor({0.5, 0.5}).SetPosition(g_vSize.Center()));
    PopIn(*card);
    return root;
}

} // namespace hg
