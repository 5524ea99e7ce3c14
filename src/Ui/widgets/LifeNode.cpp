/*
 * Ends a node by timer, either with one shot or with a half-second tick that also rewrites a
 * label. The callbacks hold a bare pointer to the node, so the timer must be cancelled when the
 * node leaves or is destroyed.
 */
#include "Ui/widgets/LifeNode.h"

#include "core/GameScene.h"
#include "core/GsMgr.h"
#include "engine/Scheduler.h"

namespace hg {
namespace {

constexpr int kLabelTag = 1;
constexpr double kCountInterval = 0.5;
// Sums of ticks are not exact.
constexpr double kSlack = 1e-6;

} // namespace

Ptr<LifeNode> LifeNode::Create(double life, Pausable pausable)
{
    auto node = std::make_shared<LifeNode>();
    node->m_Timer = g_Scheduler.After(life, pausable, [self = node.get()] { self->Remove(); });
    return node;
}

Ptr<LifeNode> LifeNode::Create(const CountDown& countDown, Pausable pausable)
{
    auto node = std::make_shared<LifeNode>();
    node->Add(countDown.label, 0, kLabelTag);
    node->m_Left = countDown.Time;
    node->m_Timer =
        g_Scheduler.Every(kCountInterval, pausable, [self = node.get()](double seconds) { self->CountOff(seconds); });
    return node;
}

void LifeNode::CountOff(double seconds)
{
    const auto label = Child<TextNode>(kLabelTag);
    if (!label)
        return;
    const auto* battle = GsMgr::GetGameScene();
    // A sped-up tick of 0.5 takes off 1. The display rounds up, so 2.5 shows 3, while the slack
    // keeps 2.0000001 at 2.
    m_Left -= battle && battle->IsSpeedUp() ? 2 * seconds : seconds;
    if (m_Left <= kSlack)
        Remove();
    else
        label->SetText(std::to_string(std::lround(std::ceil(m_Left - kSlack))));
}

} // namespace hg
