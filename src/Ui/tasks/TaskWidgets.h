// The pieces that a task's card and an achievement's row share.
#pragma once

#include "Enum.h"
#include "engine/Node.h"

namespace hg {

// Cakes or diamonds.
struct TaskReward {
    ESaveNumType kind;
    int amount;

    bool IsDiamonds() const { return kind == ESaveNumType::Diamond; }
    const char* Icon() const;
    const char* Heap() const { return IsDiamonds() ? "shop_diamondsmall.png" : "shop_xbsmall.png"; }
};

// Its icon and amount, centred on the node's origin.
NodePtr RewardLabel(TaskReward reward);
// Adds it to the record, and shows it with that picture.
void PayTaskReward(TaskReward reward, EDataGetType source, const char* picture);

NodePtr DescriptionLabel(std::string_view des, int target, double wrap);
NodePtr ProgressLabel(int64_t progress, int target);

// A small button that is live only once the goal is complete.
NodePtr ClaimButton(const char* picture, bool isComplete, std::function<void()> onTap);

// A node that shows the claim button, and the finished mark in its place once the reward is claimed.
NodePtr ClaimSpot(bool isComplete, bool isClaimed, std::function<void()> claim);

} // namespace hg
