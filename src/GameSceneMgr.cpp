/*
 * Finds everything that lies over a scene by its tag among the running scene's children, and keeps
 * no pointers of its own to pop-ups. GsMgr_CreateTipUI picks an entrance, closes the old pop-up,
 * adds the masks and the new widget, and then starts the animation. The result screen has its own
 * tag and survives that exchange. Requests to the battle and the lessons go through one
 * replaceable listener.
 */
#include "GameSceneMgr.h"

#include "Globals.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "util/Widgets.h"

namespace hg {
namespace {

constexpr int kBehindEverything = -1000000;
constexpr double kSlideDistance = 400;
constexpr double kWatchSeconds = 0.25;
constexpr double kShrinkSeconds = 0.2;

// Its methods do nothing, so SceneEvents() has a valid object to return before a listener is set.
SceneListener s_Unheard;
SceneListener* s_Listener = &s_Unheard;

ETipAct ChooseEntrance(ETipAct wanted)
{
    // A pop-up that replaces another appears in place, without animation. This looks for the old
    // pop-up, so it has to run before that one is closed.
    if (GsMgr_GetTipUI() || SceneEvents().IsLessonRunning())
        return ETipAct::None;
    constexpr ETipAct kAnimated[] = {ETipAct::Down, ETipAct::Scale, ETipAct::Left, ETipAct::Right};
    return wanted == ETipAct::Random ? Random::Pick(kAnimated) : wanted;
}

// Travels along `heading` into its place: `first` of the way, then `second`, then back by 20.
void SlideIn(Node& widget, Vec2 heading, double first, double second)
{
    // The widget must already stand at its final place. For Down it starts 400 above, moves 430
    // and then -50, and the last step of 400 - 430 + 50 = 20 brings it exactly home.
    widget.SetPosition(widget.Position() - heading * kSlideDistance);
    widget.Run(Sequence(MoveBy(0.2, heading * first), MoveBy(0.13, heading * second),
                        MoveBy(0.15, heading * (kSlideDistance - first - second))));
}

// None leaves the widget as it is. Scale ends at 1.0, whatever scale the widget had before.
void PlayEntrance(Node& widget, ETipAct entrance)
{
    if (entrance == ETipAct::Down)
        SlideIn(widget, {0, -1}, 430, -50);
    else if (entrance == ETipAct::Left)
        SlideIn(widget, {1, 0}, 370, 50);
    else if (entrance == ETipAct::Right)
        SlideIn(widget, {-1, 0}, 370, 50);
    else if (entrance == ETipAct::Scale)
        widget.SetScale(0.5).Run(Sequence(ScaleTo(0.16, 1.1), ScaleTo(0.16, 0.9), ScaleTo(0.13, 1.0)));
}

void AddMask(Node& parent, bool fadeIn)
{
    // A mask kept for the result screen is used again, so two do not darken the scene twice.
    if (parent.Child(ESceneTag::Mask))
        return;
    auto mask = parent.Add(Util_GetMaskLayer(), ESceneTag::Mask, ESceneTag::Mask);
    if (fadeIn) {
        // The opacity has to be read before it is set to 0, since it is the goal of the fade.
        const double alpha = mask->Opacity();
        mask->SetOpacity(0).Run(FadeTo(0.2, alpha));
    }
}

// The result screen keeps its mask under every pop-up that opens above it.
void RemoveMask()
{
    if (!GsMgr_GetResultTipUI())
        RemoveSceneChild(ESceneTag::Mask);
}

// A result screen lies above the common mask, so a pop-up over it brings its own, wide enough for any entrance.
void DimResultBehind(Node& popup)
{
    // As a child of the pop-up this mask moves, scales and disappears with it. At the Scale
    // entrance's starting size of 0.5 it is still 1.5 times its normal size.
    if (GsMgr_GetResultTipUI() && !SceneChild(ESceneTag::SedMask))
        popup.AddAt(Util_GetMaskLayer(), popup.Center(), kBehindEverything)->SetAnchor({0.5, 0.5}).SetScale(3);
}

Vec2 ShrinkTarget(const std::vector<std::string>& path)
{
    // An empty path gives the UI node itself; a missing name anywhere gives the screen's centre.
    // Only y is converted from the design height: in a view 1.2 times as high, 100 becomes 120.
    auto node = SceneChild(ESceneTag::UI);
    for (const auto& name : path)
        node = node ? node->Child(name) : nullptr;
    if (!node)
        return g_vSize.Center();
    return {node->Position().x, node->Position().y * g_vSize.height / g_DesignSize.height};
}

} // namespace

void GsMgr_CreateFullscreenUI(const NodePtr& widget)
{
    auto scene = Node::Create(g_vSize);
    scene->Add(widget, ESceneTag::UI, ESceneTag::UI);
    GsMgr_RunScene(scene);
}

void GsMgr_RunScene(const NodePtr& scene)
{
    if (scene)
        Director::Get().RunScene(scene);
}

void GsMgr_CreateTipUI(const NodePtr& widget, const TipOptions& options)
{
    // Checked before anything is closed, so a null widget leaves the current pop-up standing.
    const auto parent = options.parent ? options.parent : RunningScene();
    if (!parent || !widget)
        return;
    const ETipAct entrance = ChooseEntrance(options.entrance);
    // Must come before AddMask. Otherwise AddMask would find the old pop-up's mask and add none,
    // and closing would then take that mask away.
    GsMgr_CloseTipUI();

    if (!options.noMask) {
        AddMask(*parent, entrance != ETipAct::None);
        DimResultBehind(*widget);
        // The mask cannot do the blocking: a result screen lies above it.
        widget->Add(TouchBlocker(), kBehindEverything);
    }
    // Placing comes before PlayEntrance, which reads the position as its goal.
    parent->AddAt(widget, g_vSize.Center(), options.tag, options.tag)->SetAnchor({0.5, 0.5});
    PlayEntrance(*widget, entrance);
    if (!options.name.empty())
        widget->SetName(options.name);
}

void GsMgr_CloseTipUI()
{
    RemoveMask();
    RemoveSceneChild(ESceneTag::TipUI);
}

void GsMgr_CloseTipUItoPos(const std::vector<std::string>& path, std::function<void()> then)
{
    RemoveMask();
    const auto popup = GsMgr_GetTipUI();
    // `then` runs at once when there is nothing to shrink, so callers need no check of their own.
    if (!popup) {
        if (then)
            then();
        return;
    }
    // Stops an entrance that is still playing, which would otherwise work against the shrinking.
    popup->StopActions();
    // The pop-up is removed before `then` runs, so a pop-up opened there does not find the old one
    // and can play its entrance.
    const auto gone = [then = std::move(then)](Node& shrunk) {
        shrunk.Remove();
        if (then)
            then();
    };
    popup->Run(Sequence(Parallel(ScaleTo(kShrinkSeconds, 0.0), MoveTo(kShrinkSeconds, ShrinkTarget(path))),
                        Call(std::function<void(Node&)>(gone))));
}

void GsMgr_WhenNoTipUI(std::function<void()> then)
{
    // Needs a running scene. The watcher belongs to that scene, so its wait does not carry over to
    // the next one.
    const auto watcher = RunningScene()->Add(Node::Create());
    watcher->Run(Every(kWatchSeconds, [watcher, then = std::move(then)] {
        if (GsMgr_GetTipUI() || SceneChild(ESceneTag::Dialog))
            return;
        // Removing the watcher before the call keeps `then` to a single run, even if it opens
        // another pop-up.
        watcher->Remove();
        then();
    }));
}

NodePtr GsMgr_GetTipUI()
{
    return SceneChild(ESceneTag::TipUI);
}

NodePtr GsMgr_GetResultTipUI()
{
    return SceneChild(ESceneTag::ResultTipUI);
}

NodePtr SceneChild(ESceneTag tag)
{
    const auto scene = RunningScene();
    return scene ? scene->Child(tag) : nullptr;
}

bool GsMgr_IsExistUI(std::string_view name)
{
    const auto popup = GsMgr_GetTipUI();
    // An empty name matches nothing, not even a pop-up without a name.
    return popup && !name.empty() && popup->Name() == name;
}

void SetSceneChild(ESceneTag tag, const NodePtr& node)
{
    // The old child goes even if `node` cannot be added because no scene is running.
    RemoveSceneChild(tag);
    if (const auto scene = RunningScene())
        scene->Add(node, tag, tag);
}

void RemoveSceneChild(ESceneTag tag)
{
    if (const auto child = SceneChild(tag))
        child->Remove();
}

void GsMgr_ShowNodeInCenter(NodePtr parent, const NodePtr& node, Rank z, Rank tag)
{
    Log::Info("GsMgr_ShowNodeInCenter{}", node ? "" : " node == nil");
    if (!parent)
        parent = RunningScene();
    if (!parent || !node)
        return;
    // An unset tag counts as kNoTag, so a node shown without a tag replaces nothing.
    if (tag.value.value_or(kNoTag) != kNoTag)
        parent->RemoveChild(tag);
    parent->AddAt(node, g_vSize.Center(), z, tag);
}

bool IsCoveredByPopup()
{
    // The result screen does not count as a cover here.
    return GsMgr_GetTipUI() || SceneChild(ESceneTag::Dialog) || SceneChild(ESceneTag::AddItem);
}

void ResumeUncoveredBattle()
{
    // Checks nothing itself; the listener has to decide whether something still covers the battle.
    SceneEvents().SetBattlePause(false);
}

void SetSceneListener(SceneListener& listener)
{
    // Stores only the address, and a later call replaces the earlier listener.
    s_Listener = &listener;
}

SceneListener& SceneEvents()
{
    return *s_Listener;
}

} // namespace hg
