// The game's window: it shows the running scene and brings the mouse and the keyboard to it.
#pragma once

#include "engine/Services.h"

#include <memory>

namespace hg {

class Font;

class Window : public Keyboard {
public:
    // Throws `PlatformError` when there is no display.
    Window(const std::string& title, Font& font);
    ~Window() override;

    void SetIcon(const std::string& file);
    // Calls `tick` sixty times a second, and draws, until the window is closed or the game quits.
    void Run(const std::function<void()>& tick);

    void BeginTyping(Rect field) override;
    void EndTyping() override;

private:
    struct Parts;
    std::unique_ptr<Parts> m_Parts;
};

} // namespace hg
