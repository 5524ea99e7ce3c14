/*
 * Sends SDL events on to the Director's `Input`, sorted by type. Mouse positions go through
 * `toScreen` first, so a press is checked against the screen and not the window. Event types
 * without a case are dropped.
 */
#include "platform/Events.h"

#include "engine/Director.h"

namespace hg {
namespace {

Key KeyOf(SDL_Keycode code)
{
    // SDL numbers F1 to F12 in a row, and `Key` must do the same: F3 becomes two past `Key::F1`.
    if (code >= SDLK_F1 && code <= SDLK_F12)
        return Key(int(Key::F1) + code - SDLK_F1);
    if (code == SDLK_ESCAPE || code == SDLK_AC_BACK)
        return Key::Back;
    return code == SDLK_RETURN || code == SDLK_KP_ENTER ? Key::Enter : Key::Other;
}

void Paste(Input& input)
{
    // The caller owns SDL's copy of the clipboard and has to free it with `SDL_free`.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    input.TypeText(text.get());
}

// The game hears of keys when they are released, but editing acts at once and repeats while the key is held.
void DispatchKey(const SDL_KeyboardEvent& event, Input& input)
{
    const SDL_Keycode code = event.keysym.sym;
    if (event.state == SDL_RELEASED) {
        // Backspace was passed on when it went down, so its release would count once too often.
        if (code != SDLK_BACKSPACE)
            input.KeyReleased(KeyOf(code));
    } else if (code == SDLK_BACKSPACE) {
        input.KeyReleased(Key::Backspace);
    } else if (code == SDLK_v && (event.keysym.mod & KMOD_CTRL)) {
        Paste(input);
    }
}

void DispatchButton(const SDL_MouseButtonEvent& event, Vec2 position, Input& input)
{
    if (event.button != SDL_BUTTON_LEFT)
        return;
    // A release counts wherever it happens, so that a touch begun on the screen can also end
    // outside it. A press outside is dropped.
    if (event.state == SDL_RELEASED)
        input.TouchUp(position);
    else if (Rect(Vec2{}, kScreenSize).Contains(position))
        input.TouchDown(position);
}

} // namespace

void DispatchInput(const SDL_Event& event, const Affine& toScreen)
{
    Input& input = Director::Get().GetInput();
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        DispatchButton(event.button, toScreen.Apply(Vec2{event.button.x, event.button.y}), input);
        break;
    case SDL_MOUSEMOTION:
        if (event.motion.state & SDL_BUTTON_LMASK)
            input.TouchMove(toScreen.Apply(Vec2{event.motion.x, event.motion.y}));
        break;
    case SDL_MOUSEWHEEL:
        input.Wheel(toScreen.Apply(Vec2{event.wheel.mouseX, event.wheel.mouseY}), event.wheel.preciseY);
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        DispatchKey(event.key, input);
        break;
    case SDL_TEXTINPUT:
        input.TypeText(event.text.text);
        break;
    case SDL_TEXTEDITING:
        input.Compose(event.edit.text);
        break;
    case SDL_WINDOWEVENT:
        // The button may now be let go over another window, and that release might not arrive
        // here.
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
            input.CancelTouch();
        break;
    }
}

} // namespace hg
