/*
 * Turns the running scene's node tree into names and touch points, and tells what state the game
 * is in. Targets walks each layer of the scene and adds a lesson's place, and ExposedTargets keeps
 * those that a touch would reach. Places names the scene and its covers, and the tests for an
 * uncovered screen build on it. Nothing is cached, so an answer holds only until the game next
 * moves.
 */
#include "playtest/monkey/Sight.h"

#include "GameSceneMgr.h"
#include "Ui/front/Progression.h"
#include "battle/BattleState.h"
#include "core/GameScene.h"
#include "engine/Director.h"
#include "engine/Widget.h"
#include "guidance/Tutorial.h"
#include "playtest/Screen.h"

#include <algorithm>

namespace hg::Monkey {
namespace {

// What can lie over a scene, and what to call it when it has no name of its own.
constexpr std::pair<ESceneTag, const char*> kCovers[]{
    {ESceneTag::ResultTipUI, "result"}, {ESceneTag::TipUI, "pop-up"}, {ESceneTag::Dialog, "dialog"},
    {ESceneTag::AddItem, "reward"},     {ESceneTag::GoUi, "start"},   {ESceneTag::IntroUi, "introduction"},
    {ESceneTag::StoryUi, "story"},
};

std::string SceneName()
{
    if (GsMgr::GetGameScene())
        return "battle";
    if (g_ChooseLvlUIWidget && g_ChooseLvlUIWidget->IsShown())
        return "level map";
    if (g_ChooseHeroWidget && g_ChooseHeroWidget->IsShown())
        return "main menu";
    return "title";
}

// A hidden node ends the walk for its whole subtree. The owner is passed down unchanged, so a
// button nested three deep under shopUI is still shopUI/Buy3.
void CollectTargets(const NodePtr& node, const std::string& owner, std::vector<Target>& targets)
{
    if (!node->IsVisible())
        return;
    if (const auto widget = As<Widget>(node); widget && widget->TakesTouches()) {
        const Vec2 point = Screen::CenterOf(*widget);
        // A widget is left out when its centre is off the screen, but its children are still
        // visited below.
        if (Rect(Vec2{}, kScreenSize).Contains(point))
            targets.push_back({owner + "/" + widget->Name(), point, node});
    }
    for (const NodePtr& child : node->Children())
        CollectTargets(child, owner, targets);
}

bool IsBattleUndecided()
{
    const GameScene* battle = GsMgr::GetGameScene();
    return battle && g_GameStarted && battle->GetResult() == EResult::None;
}

} // namespace

bool Target::IsExposed() const
{
    // A lesson's place has no widget to compare, so it always counts as exposed.
    return !widget || Input::NodeInTheWay(point) == widget;
}

std::vector<Target> TargetsIn(const NodePtr& layer)
{
    std::vector<Target> targets;
    if (layer)
        CollectTargets(layer, layer->Name().empty() ? SceneName() : layer->Name(), targets);
    return targets;
}

std::vector<Target> Targets()
{
    std::vector<Target> targets;
    for (const NodePtr& layer : RunningScene()->Children())
        std::ranges::move(TargetsIn(layer), std::back_inserter(targets));
    // What a lesson asks for is no widget.
    for (const char* path : {"Tutorial/Finger", "Tutorial/Continue"})
        if (g_CurTutorial && Screen::IsShown(path))
            targets.push_back({path, Screen::CenterOf(*Screen::Get(path))});
    return targets;
}

std::vector<Target> ExposedTargets()
{
    std::vector<Target> targets = Targets();
    std::erase_if(targets, [](const Target& target) { return !target.IsExposed(); });
    return targets;
}

std::vector<std::string> Places()
{
    // The scene's name is always the first entry, so a size of 1 means that no cover and no lesson
    // was added.
    std::vector<std::string> places{SceneName()};
    for (const auto& [tag, kind] : kCovers)
        if (const NodePtr cover = SceneChild(tag))
            places.push_back(cover->Name().empty() ? kind : cover->Name());
    if (g_CurTutorial)
        places.push_back("lesson " + g_CurTutorialName);
    return places;
}

bool IsUncovered()
{
    return Places().size() == 1;
}

bool IsOnMainMenu()
{
    return SceneName() == "main menu" && IsUncovered();
}

bool IsBattleRunning()
{
    // The first test also shows that a battle exists, so it must stay ahead of the pause test.
    return IsBattleUndecided() && !GsMgr::GetGameScene()->IsPause() && IsUncovered();
}

bool IsBattleLeftPaused()
{
    return IsBattleUndecided() && GsMgr::GetGameScene()->IsPause() && IsUncovered();
}

} // namespace hg::Monkey
