#include "Ui/rewards/PrizeWheel.h"

#include "Ui/shop/ItemGrant.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "util/Geometry.h"
#include "util/Keyboard.h"
#include "util/Sound.h"
#include "util/Widgets.h"

#include <cmath>
#include <utility>

namespace hg {
namespace {

constexpr int kLampCount = 24;
constexpr double kLampSeconds = 0.7;
constexpr double kTurnSeconds = 6;
constexpr double kFullTurns = 3600;
constexpr Easing kTurnEasing{Ease::InOut, 2.8};
constexpr double kFlickDegrees = -22;
constexpr double kFlickSeconds = 0.3;

// Every other lamp is lit, beginning with the first or the second.
void AddLampRing(Node& rim, int tag, std::string_view picture, double radius, bool oddLit)
{
    const auto ring = rim.AddAt(Node::Create(), rim.Center(), 0, tag);
    for (int i = 1; i <= kLampCount; ++i) {
        const auto lamp = ring->Add(KitSprite(picture));
        CirleToRightanglePos(lamp, 360.0 * i / kLampCount, radius);
        lamp->SetVisible((i % 2 == 1) == oddLit);
    }
    ring->Run(Every(kLampSeconds, [ring] {
        for (const NodePtr& lamp : ring->Children())
            lamp->SetVisible(!lamp->IsVisible());
    }));
}

void Flick(Node& pointer)
{
    Util_PlaySoundEffect("wheel_tick.wav");
    pointer.StopActions();
    pointer.SetRotation(kFlickDegrees).Run(RotateTo(kFlickSeconds, 0, Ease::BackOut));
}

// For the disc: flicks the pointer with each peg that passes it.
Action FlickAtPegs(const NodePtr& pointer, double firstPeg)
{
    return Tween(kTurnSeconds, [pointer, firstPeg, last = std::optional<double>()](Node& disc, double) mutable {
        const double pegs = std::floor((disc.Rotation() - firstPeg) / kSectorDegrees);
        if (std::exchange(last, pegs).value_or(pegs) != pegs)
            Flick(*pointer);
    });
}

} // namespace

std::optional<int> RowOfDraw(std::span<const WheelPrize> prizes, double draw)
{
    double sum = 0;
    for (int row = 1; const WheelPrize& prize : prizes) {
        sum += prize.chance;
        if (draw <= sum)
            return row;
        ++row;
    }
    return std::nullopt;
}

std::optional<int> DrawRow(std::span<const WheelPrize> prizes)
{
    double total = 0;
    for (const WheelPrize& prize : prizes)
        total += prize.chance;
    // In reals, because the service's odds need not fit a whole-number type.
    return RowOfDraw(prizes, 1 + std::floor(Random::Real(0, std::floor(total))));
}

void GrantWheelItem(const RewardEntry& entry)
{
    const GrantedItem item = GetItem(entry);
    ShowReward(item.icon, fmt::format("{}+{}", item.name, entry.itemCount));
}

void AddWheelLamps(const NodePtr& plate, double radius)
{
    const auto rim = plate->Get("plate_bg");
    AddLampRing(*rim, 1, "spr_pinkpoint.png", radius, true);
    AddLampRing(*rim, 2, "spr_yellowpoint.png", radius, false);
}

void PutOnWheel(const NodePtr& plate, const NodePtr& node, double degrees, double radius)
{
    CirleToRightanglePos(plate->Get("plate_content/itemNode")->Add(node), degrees, radius, true);
}

void TurnWheel(const NodePtr& plate, WheelTurn turn)
{
    // The turn lasts as long as this node does, whoever removes it. Its pay-out waits for the end of the frame, when
    // whatever replaced the wheel is in place.
    const auto turning = plate->Add(Node::Create());
    turning->OnExit([payOut = std::move(turn.payOut)] { Director::Get().Defer(payOut); });
    HoldBackKey(turning);

    const auto disc = plate->Get("plate_content");
    disc->SetRotation(std::fmod(disc->Rotation(), 360));
    disc->Run(Sequence(Parallel(RotateTo(kTurnSeconds, kFullTurns + turn.rest, kTurnEasing),
                                FlickAtPegs(plate->Get("pointer"), turn.firstPeg)),
                       Call([turning] { turning->Remove(); })));
}

} // namespace hg
