/*
 * Builds day cards from a layout and dresses them and the claim buttons. DayCard comes first: it
 * hangs the picture under the name "Picture", by which LivenDayCard and GreyDayCard find it later.
 * The other functions change a finished card or button in place or work out its position, and keep
 * no state.
 */
#include "Ui/rewards/RewardCards.h"

#include "Globals.h"
#include "engine/Engine.h"
#include "util/Recipes.h"
#include "util/Widgets.h"

namespace hg {
namespace {

constexpr int kDaysInRow = 4;
constexpr Vec2 kCardPitch{139, 194};
constexpr int kWordTag = 1;

void GreyOutlines(const Node& parent)
{
    for (const NodePtr& child : parent.Children()) {
        if (const auto label = As<Label>(child)) {
            TextStyle style = label->Style();
            style.outlineColor = g_WordGrayStroke;
            label->SetStyle(style);
        }
    }
}

} // namespace

NodePtr DayCard(const DayCardDesc& desc)
{
    auto card = Layout::Load("ui/parts/DayCard.json");
    card->SetName(fmt::format("Day{}", desc.day));
    SetText(card, "Heading", desc.heading.empty() ? fmt::format("第{}天", desc.day) : desc.heading);
    SetText(card, "Name", desc.name);
    card->Get("Stage")->Add(desc.picture)->SetName("Picture");
    card->Get("Amount")->Add(desc.amount);
    card->Get("Highlight")->SetVisible(desc.highlighted);
    card->Get("Tick")->SetVisible(desc.claimed);
    Anim_StarFlash2(card, 90, 90, 25, 45, 0.8);
    return card;
}

Vec2 DayCardPlace(int day)
{
    // Days count from 1. Day 1 is column 0 of row 0 and stands at (-208.5, 97); day 7 is column 2
    // of row 1 and stands at (69.5, -97).
    const int column = (day - 1) % kDaysInRow;
    const int row = (day - 1) / kDaysInRow;
    return {(column - (kDaysInRow - 1) / 2.0) * kCardPitch.x, (0.5 - row) * kCardPitch.y};
}

void CircleDayCard(const NodePtr& card)
{
    constexpr double kRadius = 15;
    constexpr double kSpeed = 300;
    for (const int corner : {1, 5})
        CircleBorderParticle(card, kRadius, 100, 140, kSpeed, corner, true);
    // Lifts the card above neighbours of order 0, so that they do not cover the sparkles on its
    // border.
    card->SetZOrder(1);
}

void LivenDayCard(const NodePtr& card)
{
    Anim_Bob(card->Get("Picture"));
    TurnGlow(*card->Get("Glow"));
}

void GreyDayCard(const NodePtr& card)
{
    for (const NodePtr& part : {card, card->Get("Glow"), card->Get("Picture")})
        Util_GraySprite(part, true);
    // GreyOutlines looks at direct children only, so the labels inside "Amount" need a call of
    // their own.
    GreyOutlines(*card);
    GreyOutlines(*card->Get("Amount"));
}

void TurnGlow(Node& glow)
{
    glow.Run(Spinning(90));
}

void DressClaimButton(const NodePtr& node, std::string_view word, bool active, double wordScale)
{
    const auto button = As<Button>(node);
    button->SetDimmed(!active);
    button->SetEnabled(active);
    // The fixed tag finds the word of an earlier call; without this the pictures would pile up.
    button->RemoveChild(kWordTag);
    button->AddAt(KitSprite(word), button->Center() + kButtonFace, 0, kWordTag)->SetScale(wordScale).SetGrey(!active);
}

} // namespace hg
