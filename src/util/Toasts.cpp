/*
 * Shows short messages and particle effects on the running scene, and does nothing when there is
 * none. Each toast goes into a pool, a node kept on the scene for each layer and whole x.
 * ShowToast gives the toast its actions, pushes up what the pool already holds and then adds the
 * newcomer. The toast's own actions end by removing it, while the pool stays for the next one.
 */
#include "util/Toasts.h"

#include "Globals.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Particles.h"
#include "util/Widgets.h"

#include <span>

namespace hg {
namespace {

constexpr int kToastZ = 10000;
// Just above the battle's map: beneath the map's menus and the HUD, the dimming of pop-ups, and so beneath lessons and
// the skill's cut-in too.
constexpr int kBattleTipZ = static_cast<int>(ESceneTag::Map);
constexpr int kDimmingTag = 0;
// Also the height of a text toast's plate, so that stacked plates meet without overlapping; change
// both together.
constexpr Vec2 kPushUp{0, 45};
constexpr Vec2 kRise{0, 60};

struct WordColor {
    std::string_view word;
    Color color;
};

constexpr Color kGreen{13, 189, 0};
constexpr Color kBlue{0, 150, 255};
constexpr Color kPurple{246, 0, 255};
constexpr Color kOrange{255, 114, 0};

constexpr WordColor kStrengthColors[] = {{"极低", {107, 107, 107}}, {"低", kGreen},  {"一般", kBlue},
                                         {"较高", kPurple},         {"高", kOrange}, {"极高", {230, 0, 0}}};
constexpr WordColor kEffectColors[] = {
    {"减速", kBlue}, {"灼烧", kOrange}, {"几率眩晕", kPurple}, {"熊币增加", kOrange}, {"弹射路障", kGreen}};

// The word must match an entry exactly; any other gets the stroke's brown.
Color ColorOf(std::string_view word, std::span<const WordColor> colors)
{
    for (const auto& entry : colors) {
        if (entry.word == word)
            return entry.color;
    }
    return kStrokeBrown;
}

enum class ToastLayer { Top, UnderPopups };

// The achievement toast's tag lies among the pools', so a pool is known by its name.
NodePtr PoolAt(Node& scene, int x, ToastLayer layer)
{
    const bool top = layer == ToastLayer::Top;
    const auto name = (top ? "Toasts" : "BattleTips") + std::to_string(x);
    if (auto pool = scene.Child(name))
        return pool;
    // Only top pools carry a tag, offset by x.
    auto pool =
        scene.Add(Node::Create(), top ? kToastZ : kBattleTipZ, top ? static_cast<int>(ESceneTag::MsgPool) + x : kNoTag);
    pool->SetName(name);
    return pool;
}

void ShowToast(const NodePtr& toast, std::optional<Vec2> place, ToastLife life, ToastLayer layer = ToastLayer::Top)
{
    const auto scene = RunningScene();
    if (!scene || !toast)
        return;
    (life == ToastLife::Short ? GsMgr_AddTipActions_2 : GsMgr_AddTipActions)(toast);
    const Vec2 point = place.value_or(g_vSize.Center());
    const auto pool = PoolAt(*scene, static_cast<int>(point.x), layer);
    // This runs before the new toast is added, so the newcomer is not pushed itself. After three
    // toasts the first has been pushed up by 90 in all.
    for (const auto& earlier : pool->Children())
        earlier->Run(MoveBy(0.3, kPushUp));
    pool->AddAt(toast, point, 1, kNoTag);
}

// Words alone are lost on a busy screen. The plate is as high as a later toast pushes it. It lies behind the words as
// their child, so that the words stay the toast's own node, and fades with them.
NodePtr OnAPlate(const NodePtr& words)
{
    constexpr double kMargin = 22;
    // Words 100 wide get a plate of 144 by 45.
    const auto plate = KitPanel("chooselevel_bg2.png", {words->GetSize().width + 2 * kMargin, kPushUp.y}, 15);
    words->AddAt(plate, words->Center(), -1);
    words->SetCascade(true);
    return words;
}

// Leaves the toast transparent: the fade-in belongs to the caller's own sequence, which runs
// beside this scaling.
void GrowIn(Node& toast)
{
    toast.SetScale(0).SetOpacity(0).SetCascade(true).Run(ScaleTo(0.3, 1.0));
}

// Darkens for 1.7 seconds in all. The dimming is kept hidden afterwards and used again.
void DimForAMoment(Node& layer, int alpha)
{
    auto dimming = layer.Child(kDimmingTag);
    if (!dimming)
        dimming = layer.Add(Util_GetMaskLayer(0), 0, kDimmingTag);
    // Without this, an earlier call's fade-out and Hide would cut the new dimming short.
    dimming->StopActions();
    dimming->SetVisible(true).Run(Sequence(FadeTo(0.2, alpha), Delay(1.2), FadeOut(0.3), Hide()));
}

} // namespace

void GsMgr_ShowTipWithText(std::string_view text, std::optional<Vec2> place, bool outline)
{
    const CompLabelRun run{
        .Txt = std::string(text), .fontSize = 30, .fontColor = kWhite, .strokeEnabled = outline, .strokeSize = 3};
    GsMgr_ShowTip({.Context = {run}}, place);
}

void GsMgr_ShowTip(const CompLabelDesc& desc, std::optional<Vec2> place)
{
    // No label from the description means no toast.
    if (const auto words = CompLabel::CreateStrokeFontByTable(desc))
        GsMgr_ShowTip_Sprite(OnAPlate(words), place);
}

void GsMgr_ShowTip_Sprite(const NodePtr& node, std::optional<Vec2> place, ToastLife life)
{
    if (!node)
        return;
    // The toast's actions set scale, opacity and position. On a holder they leave the node's own
    // values alone, such as a scale that the caller chose.
    auto holder = Node::Create();
    holder->Add(node)->SetCascade(true);
    ShowToast(holder, place, life);
}

void GsMgr_ShowBattleTip(const NodePtr& node)
{
    ShowToast(node, {}, ToastLife::Standard, ToastLayer::UnderPopups);
}

void GsMgr_AddTipNodePos(const NodePtr& node, std::optional<Vec2> place)
{
    ShowToast(node, place, ToastLife::Standard);
}

void GsMgr_AddTipActions(const NodePtr& node)
{
    if (!node)
        return;
    GrowIn(*node);
    // A life of 1.9 seconds: 0.3 to appear, 1.3 standing still, 0.3 to rise and fade.
    node->Run(Sequence(FadeIn(0.3), Delay(1.3), Parallel(FadeOut(0.3), MoveBy(0.3, kRise)), RemoveSelf()));
}

void GsMgr_AddTipActions_2(const NodePtr& node)
{
    if (!node)
        return;
    GrowIn(*node);
    // The rise lasts 1.3 seconds, the same as both fades together, so the node is removed just as
    // it arrives.
    node->Run(MoveBy(1.3, kRise)).Run(Sequence(FadeIn(0.3), FadeOut(1.0), RemoveSelf()));
}

void GsMgr_AddScreenParticle(std::string_view file, double x, double y, int dim)
{
    Log::Info("GsMgr_AddScreenParticle add :{}", file);
    const auto scene = RunningScene();
    if (!scene)
        return;
    // One layer for each scene holds all screen effects. The dimming lies in it at 0 and the
    // particles at 1, so these stay bright.
    auto layer = scene->Child(ESceneTag::ScreenEffect);
    if (!layer)
        layer = scene->Add(Node::Create(g_vSize), ESceneTag::ScreenEffect, ESceneTag::ScreenEffect);
    if (dim > 0)
        DimForAMoment(*layer, dim);
    // An empty name, or a file that does not load, adds no particles, but the dimming still plays.
    if (auto particles = file.empty() ? nullptr : Particles::Create(file); particles && particles->IsLoaded())
        layer->AddAt(particles, {x, y}, 1)->RemoveWhenFinished();
}

Color GetDesColor1(std::string_view word)
{
    return ColorOf(word, kStrengthColors);
}

Color GetDesColor2(std::string_view word)
{
    return ColorOf(word, kEffectColors);
}

} // namespace hg
