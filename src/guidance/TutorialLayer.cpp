#include "guidance/TutorialLayer.h"

#include "GameSceneMgr.h"
#include "Globals.h"
#include "battle/ActorTools.h"
#include "battle/BattleTouch.h"
#include "core/Effect.h"
#include "core/HighLightRectMask.h"
#include "engine/Engine.h"
#include "engine/Renderer.h"
#include "guidance/MarkedText.h"
#include "guidance/Tutorial.h"
#include "util/DebugLog.h"
#include "util/HeroModel.h"
#include "util/Widgets.h"

#include <algorithm>

namespace hg {
namespace {

// The layer's children; each tag is also a z-order.
enum class TutoTag { dimming = 1, hero = 2, finger = 3 };

// A touch counts when it is nearer than this.
constexpr double kFingerReach = 70;
constexpr double kSkipReach = 80;
constexpr double kContinueReach = 100;

constexpr char kBubblePicture[] = "guide_textbg.png";
constexpr double kBubbleSlice = 30;
constexpr double kTipWrap = 260;
constexpr Size kTipPadding{48, 40};
constexpr double kTipScale = 1.25;
constexpr double kScreenMargin = 8;
// What a tip must not cover: the spot that is pointed at, and the hand that reaches out below it.
constexpr Size kFingerSpot{100, 100};
constexpr double kWrist = 44;
constexpr Vec2 kAboveWidgetCentre{0, 12};
// Where the tip may go when its wanted place covers something: the places that it tries lie this far apart.
constexpr double kPlaceStep = 4;

constexpr Size kSpeechSize{390, 200};
constexpr Vec2 kSpeakerFeet{100, 450};
constexpr Vec2 kSpeechFoot{330, 570};
constexpr double kSpeechGrowSeconds = 0.3;
// The continue caption's hand reaches in from the lower left and taps the left end of its plate, pointing at its words
// with its ring clear of them: that end lies within the reach in which a touch leads on, and the right one does not.
constexpr Vec2 kContinueTap{-64, -4};
constexpr double kContinueHandScale = 0.4;
constexpr double kContinueHandTurn = 92;

bool g_SkillTouch = false; // the touch in progress began on the skip caption

NodePtr TipLabel(const TutorialTip& tip)
{
    auto runs = MarkedText(tip.text, tip.fontSize);
    for (auto& run : runs)
        if (run.fontColor == kKeyWordGold)
            run.fontSize = tip.keyFontSize;
    return CompLabel::CreateWithTable({.Context = std::move(runs), .Wrap = kTipWrap, .Scale = 0.6});
}

Vec2 KeptOnScreen(Vec2 centre, Size size)
{
    const Vec2 least = size.Center() + Vec2{kScreenMargin, kScreenMargin};
    return {std::clamp(centre.x, least.x, g_vSize.width - least.x),
            std::clamp(centre.y, least.y, g_vSize.height - least.y)};
}

// Takes down the boxes on the screen of the pictures that a node draws.
class Tracer : public PictureTracer {
public:
    std::vector<Rect> boxes;

    void DrawPicture(const Picture&, const Rect&, const Affine& transform, const Rect& box, const Paint&) override
    {
        boxes.push_back(transform.Apply(box));
    }
};

void TraceTexts(const NodePtr& node, std::vector<Rect>& boxes)
{
    if (!node->IsVisible())
        return;
    if (As<TextNode>(node))
        boxes.push_back(node->ScreenBox());
    for (const NodePtr& child : node->Children())
        TraceTexts(child, boxes);
}

// Where the node's pictures and texts stand on the screen.
std::vector<Rect> DrawnBoxes(const NodePtr& node)
{
    Tracer tracer;
    const NodePtr parent = node->Parent();
    node->Draw({tracer, parent ? parent->ToScreen() : Affine{}, kWhite});
    TraceTexts(node, tracer.boxes);
    return tracer.boxes;
}

// The free place nearest to the wanted one, if there is any.
std::optional<Vec2> NearestPlace(Size size, Vec2 wanted, const std::function<bool(Vec2)>& isFree)
{
    const Vec2 least = size.Center() + Vec2{kScreenMargin, kScreenMargin};
    std::optional<Vec2> nearest;
    for (double x = least.x; x <= g_vSize.width - least.x; x += kPlaceStep)
        for (double y = least.y; y <= g_vSize.height - least.y; y += kPlaceStep)
            if ((!nearest || Distance({x, y}, wanted) < Distance(*nearest, wanted)) && isFree({x, y}))
                nearest = Vec2{x, y};
    return nearest;
}

Rect Around(const std::vector<Rect>& boxes)
{
    Rect all = boxes.empty() ? Rect{} : boxes.front();
    for (const Rect& box : boxes) {
        const Vec2 least{std::min(all.x, box.x), std::min(all.y, box.y)};
        all = {least, {std::max(all.Right(), box.Right()) - least.x, std::max(all.Top(), box.Top()) - least.y}};
    }
    return all;
}

struct TipRoom {
    Vec2 finger;
    Rect hand; // as it is drawn
    std::vector<Rect> inSight;
};

Rect Shifted(const Rect& box, Vec2 by)
{
    return {Vec2{box.x, box.y} + by, {box.width, box.height}};
}

// As near to the wanted place as keeps the tip, its target and what it speaks of in sight; nothing when no place on the
// screen does. `ink` is all that the tip draws, from its centre.
std::optional<Vec2> PlaceForTip(Size size, Rect ink, Vec2 offset, const TipRoom& room)
{
    const Vec2 finger = room.finger;
    const double clear = (size.height + kFingerSpot.height) / 2 + kScreenMargin;
    const Rect hand = Rect::Around(finger - Vec2{0, kWrist / 2}, {kFingerSpot.width, kFingerSpot.height + kWrist});
    const auto isFree = [&](Vec2 place) {
        const Rect drawn = Shifted(ink, place);
        return !drawn.Overlaps(hand) && !drawn.Overlaps(room.hand) &&
               std::ranges::none_of(room.inSight, [&](const Rect& part) { return drawn.Overlaps(part); });
    };
    for (const double y : {offset.y, clear, -clear - kWrist})
        if (const Vec2 place = KeptOnScreen(finger + Vec2{offset.x, y}, size); isFree(place))
            return place;
    return NearestPlace(size, KeptOnScreen(finger + offset, size), isFree);
}

void AddTipBubble(Node& finger, const ShownStep& step)
{
    const TutorialTip& tip = step.tip;
    const auto label = TipLabel(tip);
    const Size size{label->GetSize().width + kTipPadding.width, label->GetSize().height + kTipPadding.height};
    const auto bubble = KitPanel(kBubblePicture, size, kBubbleSlice);
    bubble->SetName("Tip").SetScale(kTipScale);
    bubble->AddAt(label, bubble->Center() + kButtonFace / 2);
    const auto sprig = bubble->AddAt(KitSprite("guide_sprig.png"), {12, size.height - 6});
    TipRoom room{.finger = finger.Position(), .hand = Around(DrawnBoxes(finger.Children().front()))};
    for (const NodePtr& node : step.inSight)
        std::ranges::copy(DrawnBoxes(node), std::back_inserter(room.inSight));
    // Drawn in the middle of the screen, where none of it is cut off, it shows how far it reaches.
    finger.AddAt(bubble, g_vSize.Center() - finger.Position(), 1);
    const Rect ink = Around(DrawnBoxes(bubble));
    const Size box{bubble->Box().width, bubble->Box().height};
    std::optional<Vec2> place = PlaceForTip(box, Shifted(ink, -g_vSize.Center()), step.tipOffset, room);
    if (!place) { // then it goes without its sprig, which reaches out of its box
        sprig->Remove();
        place = PlaceForTip(box, Rect::Around({}, box), step.tipOffset, room);
    }
    const double clear = (box.height + kFingerSpot.height) / 2 + kScreenMargin;
    bubble->SetPosition(place.value_or(KeptOnScreen(room.finger + Vec2{step.tipOffset.x, -clear - kWrist}, box)) -
                        finger.Position());
}

// An empty layer, with the finger and its bright square if there is one.
NodePtr Tutorial_AddMaskLayer(const std::optional<TutorialFinger>& finger, double maskSize)
{
    auto layer = Tutorial_GetTutorialNode();
    if (!layer) {
        // A drag that the lesson interrupts must not end on the paused map.
        Director::Get().GetInput().CancelTouch();
        layer = Node::Create(g_vSize);
        layer->SetName("Tutorial");
        SetSceneChild(ESceneTag::Tutorial, layer);
    }
    layer->RemoveChildren();
    if (finger) {
        layer->Add(HighLightRectMask::create(maskSize, maskSize, finger->pos), TutoTag::dimming, TutoTag::dimming);
        const auto holder = layer->AddAt(Node::Create(), finger->pos, TutoTag::finger, TutoTag::finger);
        holder->SetName("Finger").Add(Effect::Create(finger->eft), 2)->SetRotation(finger->turn);
    }
    return layer;
}

NodePtr AddCaption(Node& bubble, const char* name, const char* text, const char* plate, Vec2 place)
{
    bubble.AddAt(KitSprite(plate), place - kButtonFace / 2, 1);
    const auto caption = CompLabel::CreateWithTable(
        {.Context = {{.Txt = text, .fontSize = 18, .fontColor = kBlack, .strokeEnabled = false}}, .Wrap = kTipWrap});
    bubble.AddAt(caption, place, 2)->SetName(name);
    return caption;
}

void FillSpeech(Node& bubble, const TutorialTip& tip, bool canSkip)
{
    bubble.AddAt(TipLabel(tip), bubble.Center() + Vec2{0, 35}, 1)->SetScale(1.2);
    constexpr Vec2 kContinuePlace{270, 55};
    const auto caption = AddCaption(bubble, "Continue", "-点击继续-", "guide_continue.png", kContinuePlace);
    caption->AddAt(Effect::Create(kTapFinger), caption->ToParent().Inverse().Apply(kContinuePlace + kContinueTap))
        ->SetScale(kContinueHandScale)
        .SetRotation(kContinueHandTurn);
    if (canSkip)
        AddCaption(bubble, "Skip", "-跳过-", "guide_skip.png", {120, 55});
}

// Down to just below what the hero speaks of, where his speech would hide it.
double SpeechDrop(std::optional<Vec2> subject, Vec2 foot)
{
    const Rect bubble{foot - Vec2{kSpeechSize.width / 2, 0}, kSpeechSize};
    const Rect spot = subject ? Rect::Around(*subject, kFingerSpot) : Rect{};
    return bubble.Overlaps(spot) ? bubble.Top() - spot.y + kScreenMargin : 0;
}

void Tutorial_AddHeroBg(Node& layer, const ShownStep& step)
{
    layer.Add(Util_GetMaskLayer(150), TutoTag::dimming, TutoTag::dimming);
    const auto speech = layer.Add(Node::Create(), TutoTag::hero, TutoTag::hero);
    const Vec2 foot = kSpeechFoot + step.speechShift;
    speech->SetPosition({0, -SpeechDrop(step.subject, foot)});
    speech->AddAt(Uitl_GetHeroModel("stop", g_CurTutorial->m_HeroType, 0.75), kSpeakerFeet, 2);

    const auto bubble = speech->AddAt(KitPanel(kBubblePicture, kSpeechSize, kBubbleSlice), foot, 1);
    bubble->SetName("Speech");
    bubble->AddAt(KitSprite("guide_tail.png"), {62, -5});
    bubble->AddAt(KitSprite("guide_sprig.png"), {14, kSpeechSize.height - 8})->SetScale(1.4);
    const auto fill = [tip = step.tip, canSkip = !g_CurTutorial->NoSkipFlag](Node& grown) {
        FillSpeech(grown, tip, canSkip);
    };
    bubble->SetAnchor({0.5, 0}).SetScale(0.0).Run(Sequence(ScaleTo(kSpeechGrowSeconds, 1.0), Call(fill)));
}

bool IsOnCaption(const Node& speech, const char* name, Vec2 point, double reach)
{
    const auto caption = speech.Find(name);
    return caption && Distance(caption->ToScreen({}), point) < reach;
}

void OnTouchDown(const Node& layer, const ShownStep& step, Vec2 point)
{
    const auto speech = layer.Child(TutoTag::hero);
    g_SkillTouch = speech && IsOnCaption(*speech, "Skip", point, kSkipReach);
    const bool leadsOn = speech ? !g_SkillTouch && IsOnCaption(*speech, "Continue", point, kContinueReach)
                                : step.anyTouch || !step.finger || Distance(step.finger->pos, point) < kFingerReach;
    if (leadsOn)
        g_Step = step.nextStep;
}

void OnTouchUp(const Touch&)
{
    if (std::exchange(g_SkillTouch, false))
        Tutorial_Skip();
    else
        GameScene_ClearTouchStat();
}

} // namespace

NodePtr Tutorial_FindWidget(const WidgetPath& path)
{
    NodePtr node = SceneChild(path.root);
    for (auto step = path.children.begin(); node && step != path.children.end(); ++step) {
        if (const auto view = As<ScrollView>(node))
            node = view->Content();
        const auto* name = std::get_if<std::string_view>(&*step);
        node = name ? node->Child(*name) : node->Child(std::get<int>(*step));
        if (!node && name)
            dbglog("TTTTTTTTTTTT EEEEEEEEEError name  {} ", *name);
        else if (!node)
            dbglog("TTTTTTTTTTTT EEEEEEEEEError number {}", std::get<int>(*step));
    }
    return node;
}

void Tutorial_AddMaskLayerWithFingerTouchFun(const ShownStep& step)
{
    const auto layer = Tutorial_AddMaskLayer(step.finger, step.maskSize);
    const auto began = [layer, step](const Touch& touch) {
        OnTouchDown(*layer, step, touch.position);
        return Claim::Take;
    };
    layer->Listen({.began = began, .ended = OnTouchUp});

    if (!step.tip.text.empty() && step.finger)
        AddTipBubble(*layer->Child(TutoTag::finger), step);
    else if (!step.tip.text.empty())
        Tutorial_AddHeroBg(*layer, step);
    g_Step = kWaitingForTouch;
}

void Tutorial_HoldTouches()
{
    Tutorial_AddMaskLayer(std::nullopt, 0)->Listen({});
}

NodePtr Tutorial_GetTutorialNode()
{
    return SceneChild(ESceneTag::Tutorial);
}

TutorialFinger Tutorial_GetMapFinger(const char* effect, Vec2 mapPoint)
{
    return {Battle().GetTmxLayer()->ToScreen(mapPoint), effect};
}

std::optional<TutorialFinger> Tutorial_GetUiFinger(const char* effect, const UiTarget& target)
{
    if (const auto* point = std::get_if<Vec2>(&target))
        return TutorialFinger{*point, effect};
    const auto* path = std::get_if<WidgetPath>(&target);
    if (!path)
        return std::nullopt;
    if (const auto widget = Tutorial_FindWidget(*path)) {
        // No touch could reach a finger on what is scrolled out of sight.
        const Vec2 place = widget->ToScreen(widget->Center() + kAboveWidgetCentre);
        if (Rect({}, g_vSize).Contains(place))
            return TutorialFinger{place, effect};
    }
    dbglog("TTTTTTTTTTTT EEEEEEEEEError {}", g_CurTutorialName);
    return std::nullopt;
}

} // namespace hg
