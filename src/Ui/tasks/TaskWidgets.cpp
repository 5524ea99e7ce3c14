/*
 * Makes the labels and the claim control for a goal, and pays its reward into the record.
 * ClaimSpot swaps its button for the finished mark on a tap and then runs the caller's closure,
 * which has to record the claim itself.
 */
#include "Ui/tasks/TaskWidgets.h"

#include "Record.h"
#include "Ui/shop/BuyUI.h"
#include "Ui/shop/ItemGrant.h"
#include "util/Text.h"
#include "util/Widgets.h"

#include <fmt/core.h>

namespace hg {
namespace {

constexpr double kSmall = 0.6;
constexpr Color kProgressColor{176, 104, 44};

NodePtr FinishedMark()
{
    const auto mark = KitSprite("ic_finished.png");
    mark->SetName("Finished");
    return mark;
}

} // namespace

const char* TaskReward::Icon() const
{
    return CurrencyIcon(CurrencyOf(kind));
}

NodePtr RewardLabel(TaskReward reward)
{
    return IconAndNumber(reward.Icon(), kSmall, fmt::format("×{}", reward.amount), kSmall);
}

void PayTaskReward(TaskReward reward, EDataGetType source, const char* picture)
{
    Record::GetInstance().AddData(reward.kind, reward.amount, source);
    // Any kind other than diamonds is announced as cakes.
    const std::string name = reward.IsDiamonds() ? "钻石+" : "小熊蛋糕+";
    ShowReward(picture, name + std::to_string(reward.amount));
}

NodePtr DescriptionLabel(std::string_view des, int target, double wrap)
{
    return CompLabel::CreateWithTable(
        {.Context = {{.Txt = Util::FillNumber(des, target)}}, .Wrap = wrap, .fontSize = 20});
}

NodePtr ProgressLabel(int64_t progress, int target)
{
    return CompLabel::CreateStrokeFont(fmt::format("(完成度 {} / {})", progress, target), 18, kProgressColor);
}

NodePtr ClaimButton(const char* picture, bool isComplete, std::function<void()> onTap)
{
    const auto button = MakeButton({.name = "Button_Get", .picture = picture, .onTap = std::move(onTap)});
    button->SetScale(kSmall);
    button->SetEnabled(isComplete);
    button->SetDimmed(!isComplete);
    // Children inherit the button's scale of 0.6, so the caption is enlarged by 1 / 0.6, about
    // 1.67, to appear at its natural size.
    button->AddAt(KitSprite(isComplete ? "text_canget.png" : "text_notfinish.png"), button->Center() + kButtonFace)
        ->SetScale(1 / kSmall);
    return button;
}

NodePtr ClaimSpot(bool isComplete, bool isClaimed, std::function<void()> claim)
{
    auto spot = Node::Create();
    const auto stampAndClaim = [spot, claim = std::move(claim)] {
        spot->RemoveChildren();
        // The mark starts at double size and shrinks to normal, like a stamp coming down. A reward
        // claimed earlier gets the plain mark below.
        spot->Add(FinishedMark())->SetScale(2).Run(ScaleTo(0.1, 1.0));
        claim();
    };
    // The claimed flag takes precedence over completion. An unfinished goal still gets a button,
    // but a disabled and dimmed one.
    spot->Add(isClaimed ? FinishedMark() : ClaimButton("btn1_g1.png", isComplete, stampAndClaim));
    return spot;
}

} // namespace hg
