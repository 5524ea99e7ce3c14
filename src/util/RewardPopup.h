// The one way in which the game shows that the player has received something.
#pragma once

#include "engine/Node.h"

namespace hg {

// A word picture of the kit, and the value before and after.
struct LevelUpRow {
    std::string picture;
    std::string before;
    std::string after;
};

// A picture of the kit with its count, in a line of several things received at once.
struct RewardRowItem {
    std::string picture;
    std::int64_t count = 0;
    double pictureScale = 1;
    double numberScale = 0.6;
};

// The item is the node, else the icon, else the animation.
struct RewardDesc {
    std::string icon;
    double scale = 1;
    std::string text;
    NodePtr node;
    std::string animFile;
    std::string animName;
    std::vector<LevelUpRow> rows; // shown under a level-up banner, in place of the text
    std::vector<RewardRowItem> row;
    double rowY = -225;
    Vec2 position; // the item's, from the centre of the screen
};

// Replaces an earlier reward and pauses a running battle. A tap closes it, from one second on.
// Util_AddItemAction({.icon = "shop_xbsmall.png", .scale = 1.2, .text = "小熊蛋糕+150"})
void Util_AddItemAction(const RewardDesc& reward);

} // namespace hg
