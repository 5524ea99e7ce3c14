// What the daily wheel and the festival's share: the draw, the lamps, the turn and the grant.
#pragma once

#include "Ui/shop/ShopConfig.h"
#include "engine/Node.h"

#include <span>

namespace hg {

inline constexpr int kWheelSectors = 8;
inline constexpr double kSectorDegrees = 360.0 / kWheelSectors;

struct WheelPrize {
    double chance = 1;
    RewardEntry entry;
    double scale = 1; // of its picture on the wheel
    int level = 0;    // its rank in the odds that the activity service sends
};

using WheelPrizes = std::array<WheelPrize, kWheelSectors>;

// The first row, from 1, at which the running sum of the chances reaches the draw.
std::optional<int> RowOfDraw(std::span<const WheelPrize> prizes, double draw);
// Draws a whole number from 1 to the sum of the chances. No row wins when that sum is below 1.
std::optional<int> DrawRow(std::span<const WheelPrize> prizes);

// Grants a counted item, and shows it with its name and count.
void GrantWheelItem(const RewardEntry& entry);

// --- Each `plate` is a layout's wheel, with "plate_bg", "plate_content", "itemNode" and "pointer" ---

// A ring of lamps that swap their colours for ever.
void AddWheelLamps(const NodePtr& plate, double radius);
// Stands a picture or label on the disc, top outwards. Degrees run anticlockwise from the right.
void PutOnWheel(const NodePtr& plate, const NodePtr& node, double degrees, double radius);

struct WheelTurn {
    double rest = 0;     // the disc's rotation at the end
    double firstPeg = 0; // a rotation at which the pointer stands between two sectors
    // Runs exactly once: when the disc stops, or as soon as the wheel is gone, even with the game itself.
    std::function<void()> payOut;
};

// The back key is ignored until the disc stops.
void TurnWheel(const NodePtr& plate, WheelTurn turn);

} // namespace hg
