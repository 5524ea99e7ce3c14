// A node that removes itself when its time is up, and may count the seconds down on screen.
#pragma once

#include "engine/Scheduler.h"
#include "engine/Text.h"

namespace hg {

class LifeNode : public Node {
public:
    // The label becomes child 1. It counts twice as fast while the battle is sped up.
    struct CountDown {
        Ptr<TextNode> label;
        double Time = 0;
    };

    static Ptr<LifeNode> Create(double life, Pausable pausable);
    static Ptr<LifeNode> Create(const CountDown& countDown, Pausable pausable);
    ~LifeNode() override { m_Timer.Cancel(); }

protected:
    void Exited() override { m_Timer.Cancel(); }

private:
    void CountOff(double seconds);

    Timer m_Timer;
    double m_Left = 0;
};

} // namespace hg
