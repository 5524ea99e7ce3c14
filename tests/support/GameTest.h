// The fixture of every test that plays the game. It is the playtest driver, so a test reads like a script:
//
//     using Shop = GameTest;
//     TEST_F(Shop, OpensFromTheMenu)
//     {
//         StartWithSave(R"({...})");
//         Tap("Button_Shop");
//         Wait(0.5);
//         EXPECT_TRUE(Shows("蛋糕"));
//     }
//
// An error in the game's log fails the test, and so does a tap on what is not shown.
#pragma once

#include "engine/Json.h"
#include "playtest/Driver.h"
#include "playtest/Screen.h"

#include <gtest/gtest.h>

namespace hg {

using Screen::Find;
using Screen::FindAll;
using Screen::IsShown;
using Screen::Shows;
using Screen::TextOf;
using Screen::Texts;

class GameTest : public testing::Test, public Driver {
public:
    // The seed is pinned, and tests/res is searched before the game's resources.
    GameTest();
    ~GameTest() override;

    // This text is the save file that the game finds.
    void StartWithSave(std::string text);

    // Plays an earlier run of the game on the same data folder, in a child process; call it before starting. The run
    // starts the game itself. It ends as if the game were killed, unless it calls `Quit`.
    void EarlierRun(const std::function<void()>& run);

    // One line of a playtest script, which must succeed.
    Json Do(std::string_view line);
    // Waits for the message dialog that says this, and taps it away.
    void CloseDialog(std::string_view text);

    // From now on, errors that contain this text are expected; at least one must come.
    void ExpectError(std::string part);
    // Whether a line of the log so far contains this text.
    bool Logged(std::string_view part) const;

private:
    void NoteError(std::string_view line);
    void CheckExpectedErrors() const;

    struct ExpectedError {
        std::string part;
        bool seen = false;
    };
    std::vector<ExpectedError> m_ExpectedErrors;
    std::string m_Log;
};

void PrintTo(const Json& json, std::ostream* out);

} // namespace hg
