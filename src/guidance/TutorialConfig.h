// The table of lessons: when each starts, what runs it, where it points and what it says.
#pragma once

#include "Enum.h"
#include "engine/Geometry.h"
#include "engine/Node.h"

#include <string_view>
#include <variant>
#include <vector>

namespace hg {

inline constexpr char kTapFinger[] = "tutorial_touch";
inline constexpr char kSideFinger[] = "tutorial_touch2"; // comes from the left, for what lies in a corner
inline constexpr char kSwipeFinger[] = "tutorial_moveup";

// A line in the form of MarkedText; empty for no tip.
struct TutorialTip {
    std::string_view text;
    double fontSize = 20;
    double keyFontSize = fontSize;
};

// From a child of the running scene down through direct children, each found by its name or its tag.
struct WidgetPath {
    ESceneTag root;
    std::vector<std::variant<std::string_view, int>> children;
};

// Nothing, a widget, or a point of the design canvas.
using UiTarget = std::variant<std::monostate, WidgetPath, Vec2>;

// What a tip speaks of besides its target: nodes of the running scene, whose drawings it keeps clear of.
using InSightFun = std::vector<NodePtr> (*)();

struct TutorialStep {
    const char* Finger = kTapFinger;
    TutorialTip Tip;
    Vec2 HeroPos; // of the tip, from the finger
    InSightFun InSight = nullptr;
    // Of the hero's speech bubble from its usual place, for a screen whose texts it would cut in two there.
    Vec2 SpeechShift;
    UiTarget PosUi;
    void (*PosFun)() = nullptr; // what the touch does
};

struct TutorialEntry {
    std::string_view name;
    bool (*ConditionFun)() = nullptr;
    void (*RunFun)() = nullptr; // performs step g_Step; without one the lesson ends as soon as it has begun
    bool NoSkipFlag = false;
    const char* m_HeroType = ""; // who speaks; empty for the hero in use

    // Lessons on the map.
    const char* m_TowerType = "";
    Vec2 m_PosInMap;
    std::string_view m_ItemType; // the pick-up that it looks for
    TutorialTip tip;
    Vec2 HeroPos{100, 100}; // of the tip, from the finger
    InSightFun InSight = nullptr;

    // Lessons on widgets.
    bool m_CanRepeat = false; // recorded for the level, not for good
    std::vector<TutorialStep> Steps;

    // The banner that urges spending.
    double Money = 0;
    double Wrap = 0;
    std::string_view TxtBuild;
    std::string_view TxtUpgrade;
};

const std::vector<TutorialEntry>& Tutorials();
// Null for an unknown name.
const TutorialEntry* FindTutorial(std::string_view name);

} // namespace hg
