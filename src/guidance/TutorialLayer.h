// What a lesson draws over the screen (a finger with its tip, or the hero speaking), and the touch that leads on.
#pragma once

#include "engine/Node.h"
#include "guidance/TutorialConfig.h"

namespace hg {

struct TutorialFinger {
    Vec2 pos; // on the screen
    const char* eft = kTapFinger;
    double turn = 0; // degrees clockwise, for a hand that must reach in from another side
};

// Without a finger the hero speaks the tip, and his continue caption leads on. With neither, any touch does.
struct ShownStep {
    std::optional<TutorialFinger> finger;
    double maskSize = 120; // the side of the bright square around the finger
    int nextStep = 0;
    TutorialTip tip;
    bool anyTouch = false;        // a touch away from the finger leads on too
    Vec2 tipOffset;               // from the finger; the tip gives way to the screen's edges, the hand and `inSight`
    std::vector<NodePtr> inSight; // what the tip speaks of, besides what the finger points at
    std::optional<Vec2> subject;  // on the screen: what the hero speaks of, which his speech leaves in sight
    Vec2 speechShift;             // of the hero's speech bubble from its usual place
};

// Shows the step in place of the last, takes every touch, and lets the lesson wait for the right one.
void Tutorial_AddMaskLayerWithFingerTouchFun(const ShownStep& step);
// Keeps touches from the screen until the next step shows.
void Tutorial_HoldTouches();

// Null while no step is on show. It holds a node named "Finger" with its "Tip", or the hero's "Speech" with captions
// "Continue" and "Skip".
NodePtr Tutorial_GetTutorialNode();

// Only in a battle.
TutorialFinger Tutorial_GetMapFinger(const char* effect, Vec2 mapPoint);
// Nothing when the target is not on the screen.
std::optional<TutorialFinger> Tutorial_GetUiFinger(const char* effect, const UiTarget& target);
// Null, with a line in the log, when the path finds nothing.
NodePtr Tutorial_FindWidget(const WidgetPath& path);

} // namespace hg
