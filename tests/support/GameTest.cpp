/*
 * Ties the game's log to the test's result. The sink set at construction collects the lines that
 * Logged searches and hands errors to NoteError, which fails the test unless ExpectError named
 * them beforehand. The other methods wrap the driver's starts, script commands and dialogs.
 */
#include "support/GameTest.h"

#include "engine/Log.h"
#include "playtest/ChildProcess.h"
#include "playtest/Command.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace hg {

GameTest::GameTest() : Driver({.settings = {.seed = 1}, .resources = HONEYGUARD_SOURCE_DIR "/tests/res"})
{
    Log::SetSink([this](Log::Level level, std::string_view line) {
        m_Log.append(line).push_back('\n');
        if (level == Log::Level::Error)
            NoteError(line);
    });
}

GameTest::~GameTest()
{
    if (HasFailure())
        fmt::print("--- On the screen:\n{}\n--- The game's log:\n{}", fmt::join(Texts(), " | "), m_Log);
    // Quitting comes before the check, so errors logged on the way out still count, and the sink
    // goes last because it captures this object.
    Quit();
    CheckExpectedErrors();
    Log::SetSink({});
}

void GameTest::StartWithSave(std::string text)
{
    options.settings.initialRecord = std::move(text);
    Start();
}

void GameTest::EarlierRun(const std::function<void()>& run)
{
    DataDir();
    const ChildProcess child([&] {
        run();
        // Failures noted in the child stay in its memory, so the check must run here, before the
        // result is returned.
        CheckExpectedErrors();
        return !HasFailure();
    });
    EXPECT_TRUE(child.Succeeds()) << "the earlier run failed";
}

Json GameTest::Do(std::string_view line)
{
    Json answer = Execute(*this, line);
    if (answer.Has("error"))
        throw PlaytestError(fmt::format("{}: {}", line, answer["error"].AsString()));
    return answer;
}

void GameTest::CloseDialog(std::string_view text)
{
    WaitUntil([] { return IsShown("DialogBox"); }, 1);
    Wait(0.5); // its buttons pop in
    // On a mismatch this leaves only CloseDialog, before the tap; the calling test runs on with
    // the dialog still up.
    ASSERT_THAT(TextOf("DialogBox"), testing::HasSubstr(text));
    Tap("DialogBox/Button_Center");
    EXPECT_FALSE(Shows(text)) << "the dialog stays";
}

void GameTest::ExpectError(std::string part)
{
    m_ExpectedErrors.push_back({std::move(part)});
}

bool GameTest::Logged(std::string_view part) const
{
    return m_Log.find(part) != m_Log.npos;
}

void GameTest::NoteError(std::string_view line)
{
    bool isExpected = false;
    // No break at a match: one line can fulfil several expectations.
    for (ExpectedError& expected : m_ExpectedErrors)
        if (line.find(expected.part) != line.npos)
            isExpected = expected.seen = true;
    if (!isExpected)
        ADD_FAILURE() << "the game logged an error: " << line;
}

void GameTest::CheckExpectedErrors() const
{
    for (const ExpectedError& expected : m_ExpectedErrors)
        EXPECT_TRUE(expected.seen) << "no error mentioned " << expected.part;
}

void PrintTo(const Json& json, std::ostream* out)
{
    *out << json.Dump();
}

} // namespace hg
