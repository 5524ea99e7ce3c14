// A lesson's words, hand and touch ring stand clear of what they speak of, and its words cut no text of the screen in
// two, in the very scenes that the gallery draws.
#include "GameSceneMgr.h"
#include "Globals.h"
#include "battle/ActorTools.h"
#include "battle/Tower.h"
#include "core/Core.h"
#include "engine/Director.h"
#include "engine/Renderer.h"
#include "engine/Resources.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "guidance/Tutorial.h"
#include "guidance/TutorialConfig.h"
#include "guidance/TutorialLayer.h"
#include "playtest/gallery/Scene.h"
#include "support/GameTest.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <set>

namespace hg {
namespace {

// What is drawn at less than half its opacity lets what lies below read through.
constexpr double kFaint = 128;
// The hand and its ring move: what they cover is what they cover in one round of their movement.
constexpr double kRound = 1.2;
constexpr int kGlimpses = 12;

std::optional<Rect> Union(std::optional<Rect> one, const Rect& other)
{
    if (!one)
        return other;
    const double x = std::min(one->x, other.x);
    const double y = std::min(one->y, other.y);
    return Rect(x, y, std::max(one->Right(), other.Right()) - x, std::max(one->Top(), other.Top()) - y);
}

// A picture as it is drawn: its own box, and what takes that to the screen. A turned one covers less than its upright
// box.
struct Stroke {
    Affine transform;
    Rect box;

    bool Overlaps(const Rect& other) const
    {
        return transform.Apply(box).Overlaps(other) && transform.Inverse().Apply(other).Overlaps(box);
    }
};

// Takes down every picture that is drawn, or those whose names hold a word.
class Ink : public PictureTracer {
public:
    explicit Ink(std::string_view picture = "") : m_Picture(picture) {}

    const std::vector<Stroke>& Strokes() const { return m_Strokes; }
    std::optional<Rect> Box() const
    {
        std::optional<Rect> box;
        for (const Stroke& stroke : m_Strokes)
            box = Union(box, stroke.transform.Apply(stroke.box));
        return box;
    }
    void Add(const Rect& box) { m_Strokes.push_back({{}, box}); }
    void Draw(Node& node)
    {
        const NodePtr parent = node.Parent();
        node.Draw({*this, parent ? parent->ToScreen() : Affine{}, kWhite});
    }

    void DrawPicture(const Picture& picture, const Rect&, const Affine& transform, const Rect& box,
                     const Paint& paint) override
    {
        if (paint.color.a >= kFaint && picture.name.find(m_Picture) != std::string::npos)
            m_Strokes.push_back({transform, box});
    }

private:
    std::string m_Picture;
    std::vector<Stroke> m_Strokes;
};

void AddTexts(Ink& ink, const NodePtr& node)
{
    if (!node->IsVisible())
        return;
    if (As<TextNode>(node))
        ink.Add(node->ScreenBox());
    for (const NodePtr& child : node->Children())
        AddTexts(ink, child);
}

// The box around all that the node and its children draw: their pictures and their texts.
Rect Drawn(const NodePtr& node, std::string_view picture = "")
{
    Ink ink(picture);
    ink.Draw(*node);
    AddTexts(ink, node);
    EXPECT_TRUE(ink.Box()) << node->Name() << " draws nothing";
    return ink.Box().value_or(Rect{});
}

NodePtr NodeWithText(const NodePtr& node, std::string_view text)
{
    if (node->IsShown() && node->Summary().text == text)
        return node;
    for (const NodePtr& child : node->Children())
        if (NodePtr found = NodeWithText(child, text))
            return found;
    return nullptr;
}

struct Part {
    std::string name;
    Rect box;
};
using Parts = std::vector<Part>;

// Its characters alone: a rich text's own box lies a line above them, and a caption may carry a hand.
Part Text(std::string_view text)
{
    const NodePtr node = NodeWithText(RunningScene(), text);
    EXPECT_TRUE(node) << text;
    Ink characters;
    if (node)
        AddTexts(characters, node);
    return {std::string(text), characters.Box().value_or(Rect{})};
}

Part Widget(std::string_view path)
{
    return {std::string(path), Drawn(Screen::Get(path))};
}

// Without the base or the light that stand behind it.
Part Figure(const GameObject& object, std::string_view picture = "")
{
    return {object.GetTypeName(), Drawn(object.GetModel()->GetSprite(), picture)};
}

// --- What the lessons speak of ---

Parts Gift()
{
    const auto fruits = Battle().GetFruits();
    const auto gift = std::ranges::find(fruits, "Gift", &Fruit::GetTypeName);
    return {Figure(**gift, "pickup_gift")};
}

Parts Home()
{
    return {Widget("HomeLife"), Figure(*Battle().GetHome())};
}

Parts HeroAndHome()
{
    Parts parts = Home();
    parts.push_back(Figure(*Tower_GetAnimalTower()));
    return parts;
}

Parts BuffTitles()
{
    Parts titles{Text("道具效果说明"), Widget("Button_BuffHelp")};
    for (int slot = 1; slot <= 4; ++slot)
        titles.push_back(Widget(fmt::format("useBtn{}/Name", slot)));
    return titles;
}

Parts PreviewChoices()
{
    return {Widget("Label_Quest"), Widget("Button_BearLvlUp")};
}

Parts Price()
{
    return {Text("100")};
}

Parts HeroBonusAndContinue()
{
    return {Widget("Label_Bonus"), Text("-点击继续-")};
}

Parts HeroSkill()
{
    return {Text("绝技：霹雳闪电")};
}

// Every tower but the one that is pointed at, with its upgrade arrow.
Parts OtherTowers()
{
    const Vec2 pointed = FindTutorial("LvUp")->m_PosInMap;
    const NodePtr arrows = SceneChild(ESceneTag::LvUpTip);
    Parts towers;
    for (const GameObject* tower : Battle().GetObjectTable(EGameObjectType::Tower)) {
        if (Battle().GetTilePosByPoint(tower->GetPosition()) == Battle().GetTilePosByPoint(pointed))
            continue;
        towers.push_back(Figure(*tower));
        if (const NodePtr arrow = arrows ? arrows->Child(tower->GetObjectId()) : nullptr)
            towers.push_back({tower->GetTypeName() + "'s arrow", Drawn(arrow)});
    }
    return towers;
}

// --- What the lesson shows over them ---

enum Covers { kWords = 1, kHand = 2, kRing = 4, kAll = 7 };

struct Cover {
    std::string name;
    std::vector<Stroke> strokes;
    bool mayHold = false; // a subject that lies wholly within, such as a caption of its own
    Covers kind;
};

// Covers nothing, and fails, when no lesson is shown.
std::vector<Cover> LessonCover(Driver& game)
{
    const NodePtr layer = Tutorial_GetTutorialNode();
    if (!layer)
        ADD_FAILURE() << "no lesson is shown";
    Ink words("guide_"), hand("hand.png"), ring("ripple.png");
    for (int glimpse = 0; layer && glimpse < kGlimpses; ++glimpse) {
        game.Wait(kRound / kGlimpses);
        for (Ink* ink : {&words, &hand, &ring})
            ink->Draw(*layer);
    }
    return {{"the words", words.Strokes(), true, kWords},
            {"the hand", hand.Strokes(), false, kHand},
            {"the ring", ring.Strokes(), false, kRing}};
}

bool Holds(const Stroke& stroke, const Rect& inner)
{
    const Rect outer = stroke.transform.Apply(stroke.box);
    return outer.Contains({inner.x, inner.y}) && outer.Contains({inner.Right(), inner.Top()});
}

std::string Describe(const Rect& box)
{
    return fmt::format("({:.0f}, {:.0f} {:.0f}×{:.0f})", box.x, box.y, box.width, box.height);
}

struct Spoken {
    const char* scene; // of the gallery's lessons
    Parts (*subject)();
    int covers = kAll; // what is held against it
};

void PrintTo(const Spoken& spoken, std::ostream* out)
{
    *out << spoken.scene;
}

// Plays one of the gallery's lessons up to the moment that it draws.
void Play(GameTest& game, std::string_view lesson)
{
    const auto scenes = Gallery::AllScenes();
    const auto scene = std::ranges::find(scenes, "lessons/" + std::string(lesson), &Gallery::Scene::name);
    ASSERT_NE(scene, scenes.end());
    Gallery::StartAs(game, scene->player);
    Gallery::TakeSteps(game, scene->steps);
}

class LessonWords : public GameTest, public testing::WithParamInterface<Spoken> {};

// The words may hold a subject of their own, such as the caption that leads on; their hand and ring may not.
TEST_P(LessonWords, LeaveWhatTheySpeakOfInSight)
{
    ASSERT_NO_FATAL_FAILURE(Play(*this, GetParam().scene));
    const std::vector<Cover> covers = LessonCover(*this);
    ASSERT_TRUE(Tutorial_GetTutorialNode());
    for (const Part& subject : GetParam().subject()) {
        for (const Cover& cover : covers) {
            if (!(GetParam().covers & cover.kind))
                continue;
            const auto holds = [&](const Stroke& stroke) { return cover.mayHold && Holds(stroke, subject.box); };
            if (std::ranges::any_of(cover.strokes, holds))
                continue;
            for (const Stroke& stroke : cover.strokes)
                if (stroke.Overlaps(subject.box)) {
                    ADD_FAILURE() << fmt::format("{} {} cover {} {}", cover.name,
                                                 Describe(stroke.transform.Apply(stroke.box)), subject.name,
                                                 Describe(subject.box));
                    break;
                }
        }
    }
}

// --- The screen's own texts ---

// The pictures that are baked from words.
const std::set<std::string, std::less<>>& WordPictures()
{
    static const auto pictures = [] {
        std::set<std::string, std::less<>> names;
        std::ifstream table(HONEYGUARD_SOURCE_DIR "/res/text/words.tsv");
        for (std::string line; std::getline(table, line);)
            if (const auto file = line.substr(0, line.find('\t')); file.ends_with(".png"))
                names.insert(file);
        return names;
    }();
    return pictures;
}

class WordInk : public PictureTracer {
public:
    std::vector<Part> words;

    void Draw(Node& node)
    {
        const NodePtr parent = node.Parent();
        node.Draw({*this, parent ? parent->ToScreen() : Affine{}, kWhite});
    }

    void DrawPicture(const Picture& picture, const Rect&, const Affine& transform, const Rect& box,
                     const Paint&) override
    {
        if (WordPictures().contains(picture.name))
            words.push_back({picture.name, transform.Apply(box)});
    }
};

// What shows of each text, within the windows and views that cut off what lies outside them.
void AddTextsShown(const NodePtr& node, Rect window, Parts& texts)
{
    if (!node->IsVisible())
        return;
    if (const auto stencil = As<StencilNode>(node))
        window = window.Intersection(node->ToScreen().Apply(stencil->Stencil()->Box()));
    else if (As<ScrollView>(node))
        window = window.Intersection(node->ScreenBox());
    if (As<TextNode>(node) && !node->Summary().text.empty())
        if (const Rect shown = window.Intersection(node->ScreenBox()); shown.width > 0 && shown.height > 0)
            texts.push_back({node->Summary().text, shown});
    for (const NodePtr& child : node->Children())
        AddTextsShown(child, window, texts);
}

// Every text and word picture of the screen beneath the lesson: of the pop-up, when one hides the screen behind it.
Parts TextsBeneath()
{
    const NodePtr popup = SceneChild(ESceneTag::TipUI);
    std::vector<NodePtr> layers = popup ? std::vector{popup} : RunningScene()->Children();
    std::erase(layers, Tutorial_GetTutorialNode());
    Parts texts;
    WordInk ink;
    for (const NodePtr& layer : layers) {
        ink.Draw(*layer);
        AddTextsShown(layer, Rect({}, g_vSize), texts);
    }
    std::ranges::copy(ink.words, std::back_inserter(texts));
    return texts;
}

bool UnderStrokes(const std::vector<Stroke>& strokes, Vec2 point)
{
    return std::ranges::any_of(
        strokes, [&](const Stroke& stroke) { return stroke.box.Contains(stroke.transform.Inverse().Apply(point)); });
}

// How much of the text's box lies under the strokes, from 0 to 1, measured at the middles of a grid of cells: the few
// points of empty margin that a line's box has above and below its characters count for nothing.
double ShareCovered(const std::vector<Stroke>& strokes, const Rect& box)
{
    constexpr int kAcross = 12;
    constexpr int kUp = 4;
    int covered = 0;
    for (int i = 0; i < kAcross; ++i)
        for (int j = 0; j < kUp; ++j)
            covered +=
                UnderStrokes(strokes, {box.x + box.width * (i + 0.5) / kAcross, box.y + box.height * (j + 0.5) / kUp});
    return static_cast<double>(covered) / (kAcross * kUp);
}

// A text that the words cover in part shows a piece of itself, which reads as another text ("10秒" of "210秒").
TEST_P(LessonWords, CoverTheScreensTextsWhollyOrNotAtAll)
{
    ASSERT_NO_FATAL_FAILURE(Play(*this, GetParam().scene));
    const std::vector<Stroke> words = LessonCover(*this).front().strokes;
    for (const Part& text : TextsBeneath())
        if (const double share = ShareCovered(words, text.box); share > 0 && share < 1)
            ADD_FAILURE() << fmt::format("the words cover {:.0f}% of {} {}", share * 100, text.name,
                                         Describe(text.box));
}

// The hand that reaches into the corner for the skill passes within a hair of the life badge, and the ring pulses about
// the middle of the build menu's cell, over its price; the price still reads through it. The fort's ring pulses about
// the fort, beside which the player may have put the hero.
INSTANTIATE_TEST_SUITE_P(
    Each, LessonWords,
    testing::Values(Spoken{"HeroLvlUp-1", HeroSkill}, Spoken{"PickUpGift-1", Gift},
                    Spoken{"AnimSkill", Home, kWords | kRing}, Spoken{"TryOutUseSkill", Home, kWords | kRing},
                    Spoken{"PickUpFlyFruit", HeroAndHome}, Spoken{"AtkFort", HeroAndHome, kWords | kHand},
                    Spoken{"UseLevelBuff", BuffTitles}, Spoken{"TowerStrengthLevelUp-1", PreviewChoices},
                    Spoken{"Build-2", Price, kWords | kHand}, Spoken{"MaxTowerStrengthLevel", HeroBonusAndContinue},
                    Spoken{"LvUp", OtherTowers}),
    [](const auto& info) {
        std::string name = info.param.scene;
        std::ranges::replace(name, '-', '_');
        return name;
    });

class ContinueHand : public GameTest, public testing::WithParamInterface<const char*> {};

// The hand beside the hero's continue caption points at it: it taps the caption's plate, where a touch leads on.
TEST_P(ContinueHand, TapsTheCaptionsPlate)
{
    ASSERT_NO_FATAL_FAILURE(Play(*this, GetParam()));
    Wait(kRound);
    const auto parts = Screen::Get("Tutorial/Continue")->Children();
    const auto hand = std::ranges::find_if(parts, [](const NodePtr& part) { return !As<TextNode>(part); });
    ASSERT_NE(hand, parts.end());
    const Vec2 tap = (*hand)->ToScreen({});
    Ink plate("guide_continue.png");
    plate.Draw(*Tutorial_GetTutorialNode());
    ASSERT_TRUE(plate.Box());
    EXPECT_TRUE(plate.Box()->Contains(tap))
        << fmt::format("({:.0f}, {:.0f}) beside ", tap.x, tap.y) << Describe(*plate.Box());
    Tap(tap);
    Wait(0.1);
    EXPECT_FALSE(Find("Tutorial/Speech"));
}

INSTANTIATE_TEST_SUITE_P(Each, ContinueHand, testing::Values("MaxTowerStrengthLevel", "PickUpGift-1"),
                         [](const auto& info) {
                             std::string name = info.param;
                             std::ranges::replace(name, '-', '_');
                             return name;
                         });

class TipBesideItsHand : public GameTest, public testing::WithParamInterface<const char*> {};

// The hand shows what to touch, and it moves: no part of its way lies under the words.
TEST_P(TipBesideItsHand, InEveryLessonThatPoints)
{
    ASSERT_NO_FATAL_FAILURE(Play(*this, GetParam()));
    const std::vector<Cover> covers = LessonCover(*this);
    for (const Stroke& word : covers[0].strokes)
        for (const Stroke& hand : covers[1].strokes)
            if (word.Overlaps(hand.transform.Apply(hand.box)) && hand.Overlaps(word.transform.Apply(word.box))) {
                ADD_FAILURE() << fmt::format("the words {} cover the hand {}", Describe(word.transform.Apply(word.box)),
                                             Describe(hand.transform.Apply(hand.box)));
                return;
            }
}

INSTANTIATE_TEST_SUITE_P(Each, TipBesideItsHand,
                         testing::Values("Welcome-1", "Build-1", "LvUp", "AtkObj", "PickUpHoney", "AnimSkill",
                                         "PickUpFlyFruit", "SpeedUp", "TryOut-1", "TryOutUseSkill", "AtkFort",
                                         "PlayPreRound", "HeroLvlUp-1", "UseLevelBuff", "TowerStrengthLevelUp-1"),
                         [](const auto& info) {
                             std::string name = info.param;
                             std::ranges::replace(name, '-', '_');
                             return name;
                         });

} // namespace
} // namespace hg
