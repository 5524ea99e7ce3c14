/*
 * Checks the node tree: drawing order, lookup, transforms, and above all how long nodes and their
 * callbacks live. Removal takes a node out of every search at once but frees it only when the
 * frame ends, and scenes change in two steps in the same way. Several tests therefore look once
 * before a Tick and once after it. Weak pointers show whether the memory has really gone.
 */
#include "EngineTest.h"

namespace hg {
namespace {

using Nodes = EngineTest;

TEST_F(Nodes, DrawByZOrderThenInsertionWithNegativesBehindTheParent)
{
    const auto parent = scene->AddAt(Label::Create("P"), {100, 100});
    for (const auto& [name, z] : {std::pair{"c", 1}, {"a", 0}, {"x", -1}, {"d", 1}, {"b", 0}, {"y", -1}})
        parent->Add(Label::Create(name), z)->SetName(name);
    // Children below zero come before the parent, the others after it; equal values keep the order
    // in which they were added, as with "a" and "b".
    EXPECT_THAT(DrawnNames(), ElementsAre("x", "y", "P", "a", "b", "c", "d"));

    parent->Child("a")->SetZOrder(2);
    parent->Child("c")->SetVisible(false);
    EXPECT_THAT(DrawnNames(), ElementsAre("x", "y", "P", "b", "d", "a"));
}

TEST_F(Nodes, AreFoundByRepeatedAndNegativeTagsAndByTheNearestName)
{
    const auto first = scene->Add(Node::Create(), 0, -7);
    const auto second = scene->Add(Node::Create(), 0, -7);
    const auto deep = first->Add(Node::Create())->Add(Node::Create());
    const auto near = second->Add(Node::Create());
    first->SetName("first");
    deep->SetName("twin");
    near->SetName("twin");

    // The search goes by depth and not by branch: `near` is two levels down and `deep` three,
    // although the branch of `deep` was added first.
    EXPECT_EQ(scene->Find("twin"), near);
    // A step of the path may skip levels, here the unnamed node between "first" and "twin".
    EXPECT_EQ(scene->Find("first/twin"), deep);
    EXPECT_EQ(scene->Child(-7), first);
    // Only the first of the children that share the tag is removed.
    scene->RemoveChild(-7);
    EXPECT_EQ(scene->Child(-7), second);

    // The node called "twin" is no Label. The caller still gets a usable label, and the mistake
    // shows up in the log.
    EXPECT_NE(scene->Get<Label>("twin"), nullptr);
    EXPECT_THAT(TakeErrors(), HasSubstr("twin"));
}

TEST_F(Nodes, PassOpacityOnOnlyWhenAsked)
{
    const auto parent = scene->Add(Node::Create());
    parent->Add(Panel::Create(kWhite));
    parent->SetOpacity(51);
    EXPECT_EQ(Draw().at(0).color.a, 255);
    parent->SetCascade(true);
    EXPECT_EQ(Draw().at(0).color.a, 51);
}

TEST_F(Nodes, TurnClockwiseAboutTheirAnchor)
{
    const auto node = scene->AddAt(Node::Create({100, 20}), {300, 300});
    node->SetAnchor({0, 0.5}).SetRotation(90).SetScale(2);
    // The point lies 100 to the right of the anchor. Doubled and turned clockwise it lies 200
    // below, at 300 - 200 = 100.
    EXPECT_THAT(node->ToScreen({100, 10}), IsNear(300, 100));
    // After turning, the height of 20 runs sideways: doubled and centred on 300 it covers 280 to
    // 320, so 315 is inside and 325 is not.
    EXPECT_TRUE(node->Contains({315, 110}));
    EXPECT_FALSE(node->Contains({325, 110}));
    // A scale of 0 leaves no area to hit, not even at the node's own position.
    EXPECT_FALSE(node->SetScale(0).Contains({300, 300}));
}

TEST_F(Nodes, LeaveEveryQueryAtOnceAndAreFreedWhenTheFrameEnds)
{
    auto parent = scene->Add(Node::Create(), 0, 5);
    auto child = AddButton(parent, "child", {0, 0, 50, 50});
    // These callbacks own the nodes they hang on. Such cycles never free themselves, so the engine
    // has to drop the callbacks of a removed node.
    OnTap(child, [parent, child] {});
    child->Run(Every(1, [parent] {}));
    const Handle<> handle = child;
    const std::weak_ptr<Node> memory = child;

    // The exchange gives up the test's own reference; otherwise it would keep the parent alive,
    // and the last check would fail.
    std::exchange(parent, nullptr)->Remove();
    child.reset();
    EXPECT_FALSE(handle || scene->Child(5) || scene->Find("child"));
    EXPECT_FALSE(memory.expired());
    Tick();
    EXPECT_TRUE(memory.expired());
}

TEST_F(Nodes, KeepTheirCallbacksWhenAddedAgainInTheSameFrame)
{
    const auto button = AddButton(scene, "tap", {0, 0, 50, 50});
    button->Run(After(0.1, Note("action")));
    button->Remove();
    // The frame has not ended yet, so the button is back in the tree before removed nodes are
    // cleared and must lose neither its action nor its tap.
    scene->Add(Node::Create())->Add(button);
    Wait(0.1);
    Tap({10, 10});
    EXPECT_THAT(events, ElementsAre("action", "tap"));
}

// The word lives on the heap inside the callback, so the sanitizers notice a callback that is freed while it runs.
TEST_F(Nodes, MayRemoveThemselvesOrTheirSceneFromEveryKindOfCallback)
{
    using Callback = std::function<void()>;
    const std::function<void(Node&, Callback)> ways[] = {
        [](Node& node, Callback callback) { OnTap(node.shared_from_this(), callback); },
        [](Node& node, Callback callback) { node.Listen({.ended = [callback](const Touch&) { callback(); }}); },
        [](Node& node, Callback callback) { node.OnKey([callback](Key) { callback(); }); },
        [](Node& node, Callback callback) { node.OnEnter(callback); },
        [](Node& node, Callback callback) { node.Run(Loop(Call(callback), Delay(0.1))); },
        [](Node& node, Callback callback) { node.Run(Call(callback)).Run(Call(callback)); },
    };
    for (const bool wholeScene : {false, true}) {
        for (const auto& way : ways) {
            director.RunScene(Node::Create());
            const std::weak_ptr<Node> memory = RunningScene()->Add(Panel::Create(kScreenSize));
            const std::string word(100, 'w');
            // The callback also holds its own node, so the node can expire only if the engine lets
            // go of the callback.
            way(*memory.lock(), [this, word, wholeScene, node = memory.lock()] {
                wholeScene ? director.RunScene(Node::Create()) : node->Remove();
                // Runs after the node or its whole scene has been removed, and still reads the
                // captured word.
                events.push_back(word);
            });
            // These steps serve all the ways in turn: the tick sets off entering and actions, then
            // come a tap and a key. Whichever way is under test, the word may appear only once.
            Tick();
            Tap({10, 10});
            input.KeyReleased(Key::Back);
            Tick(2);
            EXPECT_THAT(std::exchange(events, {}), ElementsAre(word)) << &way - ways << " " << wholeScene;
            EXPECT_TRUE(memory.expired()) << &way - ways << " " << wholeScene;
        }
    }
}

using Scenes = EngineTest;

TEST_F(Scenes, RunAtOnceAndEnterWhenTheFrameEnds)
{
    const auto next = Node::Create();
    scene->OnExit(Note("exit"));
    next->OnEnter(Note("enter"));
    director.RunScene(next);
    EXPECT_EQ(RunningScene(), next);
    EXPECT_THAT(events, ElementsAre("exit"));
    Tick(2);
    EXPECT_THAT(events, ElementsAre("exit", "enter"));
}

TEST_F(Scenes, ThatAreReplacedBeforeTheyEnterNeverRun)
{
    const auto startedByExit = Node::Create();
    const auto skipped = Node::Create();
    for (const NodePtr& node : {startedByExit, skipped})
        node->Run(Call(Note("action"))).OnEnter(Note("enter"));
    // Running `skipped` makes the old scene exit, and that exit starts another scene from inside
    // the first change. The third scene replaces both before the frame ends.
    scene->OnExit([&] { director.RunScene(startedByExit); });
    director.RunScene(skipped);
    director.RunScene(Node::Create());
    Tick(2);
    EXPECT_THAT(events, IsEmpty());
}

} // namespace
} // namespace hg
