// The finger and the keys, as nodes hear of them.
#pragma once

#include "engine/Geometry.h"

#include <functional>

namespace hg {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

// Positions are on the screen.
struct Touch {
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;
    Vec2 previous;
    Vec2 start;
};

// A listener's answer to a touch that begins.
enum class Claim {
    // It hears no more of this touch.
    Pass,
    // It follows the touch, which also goes on to what lies below.
    Watch,
    // It follows the touch, and nothing below hears of it.
    Take,
};

// Hears every touch that gets as far as its node, wherever it lands, while the node is shown.
struct TouchListener {
    // Takes every touch when empty.
    std::function<Claim(const Touch&)> began;
    std::function<void(const Touch&)> moved;
    std::function<void(const Touch&)> ended;
    std::function<void(const Touch&)> cancelled;
};

enum class Key { Back, Enter, Backspace, F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12, Other };

} // namespace hg
