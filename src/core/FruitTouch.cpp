/*
 * Turns a finger on the battle map into a tap or a drag. A touch first tries to collect and,
 * failing that, takes up food; it is claimed only when one of the two works. While it moves, the
 * food follows and the tower that would eat is marked; at its end that tower, or none, is handed
 * to LetGo. Only the food's id is kept between events, and it is looked up anew each time.
 */
#include "core/FruitTouch.h"

#include "core/Core.h"
#include "core/CoreListener.h"
#include "core/Depth.h"
#include "engine/Sprite.h"

#include <algorithm>

namespace hg {
namespace {

// Food is taken by the nearest tower within this distance, once it has really been dragged.
constexpr double kFeedingReach = 50;
constexpr double kLeastDrag = 10;

class FruitTouchLayer : public Node {
public:
    explicit FruitTouchLayer(GameScene& scene) : m_Scene(scene) {}

private:
    Claim TouchBegan(const Touch& touch) override
    {
        // Tested only as a touch begins, so a drag under way goes on when the menu opens.
        if (m_Scene.IsCountDown() || m_Scene.GetResult() != EResult::None || Listener().GameInterface_IsMenuOpen())
            return Claim::Pass;
        const Vec2 point = FromScreen(touch.position);
        return Collect(point) || TakeUp(point) ? Claim::Take : Claim::Pass;
    }

    void TouchContinued(const Touch& touch) override
    {
        GameObject* held = m_Scene.FindObject(m_HeldId);
        const Vec2 point = FromScreen(touch.position);
        // Measured on the screen from where the touch began, so food brought back to within 10 of
        // it feeds nobody, even on a tower.
        const bool dragged = Distance(touch.position, touch.start) > kLeastDrag;
        Tower* eater = held && dragged && touch.phase != TouchPhase::Cancelled ? EaterAt(point) : nullptr;
        if (touch.phase == TouchPhase::Moved) {
            MarkEater(eater);
            if (held)
                held->GetFruit()->DragTo(point);
            return;
        }
        // Forgotten before LetGo calls the listener.
        m_HeldId.reset();
        MarkEater(nullptr);
        if (held)
            held->GetFruit()->LetGo(eater);
    }

    // Honey falls in heaps, and one tap takes the heap.
    bool Collect(Vec2 point)
    {
        bool any = false;
        for (Fruit* fruit : m_Scene.GetFruits()) {
            if (fruit->CanBeTapped() && fruit->Contains(point)) {
                Listener().Fruit_OnSelected(*fruit);
                any = true;
            }
        }
        return any;
    }

    bool TakeUp(Vec2 point)
    {
        const auto fruits = m_Scene.GetFruits();
        // Searched from the back, so where food overlaps, the last in the list is taken.
        const auto topmost = std::find_if(fruits.rbegin(), fruits.rend(), [point](const Fruit* fruit) {
            return fruit->CanBeDragged() && fruit->Contains(point);
        });
        if (topmost == fruits.rend())
            return false;
        m_HeldId = (*topmost)->GetObjectId();
        (*topmost)->DragTo(point);
        return true;
    }

    Tower* EaterAt(Vec2 point) const
    {
        Tower* nearest = nullptr;
        double leastGap = kFeedingReach;
        for (Tower* tower : m_Scene.GetTowers()) {
            const double gap = Distance(tower->GetPosition(), point);
            // A tower that cannot eat does not hide one farther off: with gaps of 20 and 40, the
            // second is chosen if the first cannot eat. A gap of exactly 50 is too far.
            if (gap < leastGap && tower->CanEat()) {
                leastGap = gap;
                nearest = tower;
            }
        }
        return nearest;
    }

    void MarkEater(const Tower* eater)
    {
        // Made when first needed, then hidden and shown again.
        if (eater && !m_Mark)
            m_Mark = m_Scene.GetTmxLayer()->Add(Sprite::Create("images/feed_ring.png"), Depth::kGroundEffect);
        if (m_Mark)
            m_Mark->SetVisible(eater != nullptr).SetPosition(eater ? eater->GetPosition() : Vec2{});
    }

    GameScene& m_Scene;
    MaybeId m_HeldId;
    NodePtr m_Mark;
};

} // namespace

NodePtr CreateFruitTouchLayer(GameScene& scene)
{
    return std::make_shared<FruitTouchLayer>(scene);
}

} // namespace hg
