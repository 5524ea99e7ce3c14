// The engine by itself: files in memory, a font of equal squares, and a renderer that only takes notes.
#pragma once

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Renderer.h"
#include "engine/Resources.h"
#include "engine/Services.h"

#include <gmock/gmock.h>

#include <map>

namespace hg {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

MATCHER_P2(IsNear, x, y, "")
{
    return Distance(arg, {x, y}) < 1e-6;
}

void PrintTo(Vec2 point, std::ostream* out);
void PrintTo(const Rect& box, std::ostream* out);

struct Drawn {
    // A picture's name, a character or "fill".
    std::string what;
    Rect box;
    Color color;
};

class EngineTest : public testing::Test {
protected:
    EngineTest();
    // An error that the test has not taken fails it.
    ~EngineTest() override;

    void AddFile(const std::string& name, std::string bytes);
    void AddPicture(const std::string& name, Size size);
    // The errors logged since the last call, a line each.
    std::string TakeErrors();

    static void Tick(int ticks = 1);
    static void Wait(double seconds);
    static void Tap(Vec2 point);
    static void Drag(Vec2 from, Vec2 to, int ticks);
    static std::vector<Drawn> Draw();
    static std::vector<std::string> DrawnNames();

    // A callback that adds the word to `events`.
    std::function<void()> Note(std::string word);
    // A panel that notes its name when it is tapped.
    Ptr<Panel> AddButton(const NodePtr& parent, const std::string& name, Rect box, int z = 0);

    Director& director = Director::Get();
    Input& input = director.GetInput();
    NodePtr scene = Node::Create(kScreenSize);
    std::vector<std::string> events;

private:
    struct Machine;
    std::unique_ptr<Machine> m_Machine;
    std::string m_Errors;
};

} // namespace hg
