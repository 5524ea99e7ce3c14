/*
 * Feeds small files from memory to the loaders of pictures, layouts, skeletons and particles, and
 * checks their results by what is drawn, where nodes lie and which events arrive. Sound files are
 * written so that the expected numbers can be worked out by hand. Broken ones must end in an error
 * that names the file and leave the engine able to tick and draw. Line breaking, JSON and tile
 * maps are plain code and are tested without the fixture's files.
 */
#include "EngineTest.h"

#include "engine/TileMap.h"

#include <fmt/format.h>

#include <limits>

namespace hg {
namespace {

using Pictures = EngineTest;

TEST_F(Pictures, ResolveWithOrWithoutTheRootAndDrawNothingWhenMissing)
{
    AddPicture("ui/leaf.png", {30, 20});
    EXPECT_EQ(Resources::FindPicture("res/ui/leaf.png"), Resources::FindPicture("ui/leaf.png"));
    const auto sprite = scene->AddAt(Sprite::Create("ui/leaf.png"), {100, 100});
    // A sprite lies centred on its position: 100 - 30 / 2 = 85 and 100 - 20 / 2 = 90.
    EXPECT_EQ(Draw().at(0).box, Rect(85, 90, 30, 20));

    AddFile("ui/broken.png", "\x89PNG");
    // The sprite showed a leaf before. A failed change must not leave the old picture on the
    // screen.
    for (const char* name : {"ui/absent.png", "ui/broken.png"}) {
        EXPECT_FALSE(sprite->SetPicture(name));
        EXPECT_THAT(TakeErrors(), HasSubstr(name));
        EXPECT_THAT(Draw(), IsEmpty());
    }
}

TEST_F(Pictures, KeepTheirBorderWhenSliced)
{
    AddPicture("frame.png", {30, 30});
    // The middle piece starts 5 from the left and 8 from the top and measures 15 x 10. That leaves
    // borders of 5 and 10 at the sides, 8 at the top and 12 at the bottom.
    scene->Add(Sprite::CreateSliced("frame.png", {5, 8, 15, 10}, {200, 100}))->SetAnchor({0, 0});
    const auto drawn = Draw();
    ASSERT_EQ(drawn.size(), 9);
    EXPECT_EQ(drawn[0].box, Rect(0, 92, 5, 8));
    // Only the middle stretches: 200 - 5 - 10 = 185 wide and 100 - 8 - 12 = 80 high. The corners
    // before and after keep their size.
    EXPECT_EQ(drawn[4].box, Rect(5, 12, 185, 80));
    EXPECT_EQ(drawn[8].box, Rect(190, 0, 10, 12));
}

using Labels = EngineTest;

TEST_F(Labels, BreakAtLineFeedsAndAtTheWidthButNotBeforePunctuationOrInsideNumbers)
{
    const std::pair<const char*, const char*> cases[] = {
        {"一二\n三", "一二|三"}, {"一二三四五", "一二三|四五"}, {"一二三。", "一二|三。"}, {"一二50", "一二|50"}};
    for (const auto& [text, expected] : cases) {
        scene->RemoveChildren();
        // At font size 10 each glyph is 10 wide, so a wrap of 30 holds three of them.
        scene->AddAt(Label::Create(text, {.fontSize = 10, .wrap = 30, .align = Align::Left}), {100, 100});
        std::string lines;
        for (const Drawn& glyph : Draw())
            lines += (!lines.empty() && glyph.box.x == Draw().at(0).box.x ? "|" : "") + glyph.what;
        EXPECT_EQ(lines, expected);
    }
}

// Every character one point wide, and lines joined by "|".
std::string Broken(std::string_view text, double wrap)
{
    // The lines are views into this string, so it must outlive the loop.
    const std::u32string characters = Utf8::Decode(text);
    std::string lines;
    for (const std::u32string_view line : BreakLines(characters, wrap, [](char32_t) { return 1.0; }))
        lines += (lines.empty() ? "" : "|") + Utf8::Encode(line);
    return lines;
}

TEST(LineBreaks, KeepNumbersQuotedNamesAndTheirMarksWhole)
{
    // With room for 5, a mark or number that would be torn off takes its line break earlier: the
    // full stop brings the character before it along, and 50% moves down in one piece. What is
    // longer than a whole line is cut all the same, as the nine digits and the seven-wide
    // quotation show.
    const std::pair<const char*, const char*> cases[] = {
        {"一二三四五六", "一二三四五|六"}, {"一二三四五。", "一二三四|五。"},     {"一二三四50%", "一二三四|50%"},
        {"一二三+120%", "一二三|+120%"},   {"一二三四-5", "一二三四|-5"},         {"一二三2.5秒", "一二三|2.5秒"},
        {"一二三四“五”", "一二三四|“五”"}, {"一“二三四五六”", "一“二三四|五六”"}, {"一二\n三", "一二|三"},
        {"123456789", "12345|6789"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(Broken(text, 5), expected) << text;
    // The quoted name is 6 wide and its comma makes 7, exactly one line.
    EXPECT_EQ(Broken("掉落“劳动勋章”，收集", 7), "掉落|“劳动勋章”，|收集") << "a name that fits goes down whole";
    // Paths break after a slash and not at a hyphen or a leading dot. With room for 6, "cd-ef/"
    // fits a line of its own, while "bcdefghij/" does not and has to be cut inside the name.
    const std::pair<const char*, const char*> folders[] = {
        {"/ab/cd-ef/g", "/ab/|cd-ef/|g"},       {"在：/tmp/a-1/b", "在：/|tmp/|a-1/b"},
        {"/a/bcdefghij/k", "/a/bcd|efghi|j/k"}, {"a/bc/de/f", "a/bc/|de/f"},
        {"~/.abcd/e", "~/|.abcd/|e"},
    };
    for (const auto& [text, expected] : folders)
        EXPECT_EQ(Broken(text, 6), expected) << text;
}

using Layouts = EngineTest;

TEST_F(Layouts, PlaceTheirWidgetsAndFoldInParts)
{
    AddPicture("ui/UiKit/ok.png", {80, 40});
    AddFile("part.json", R"({"button": "ok.png", "title": "old", "at": [1, 1]})");
    // The keys next to "use" override those of the part: the title becomes "new", and the offset
    // replaces the part's "at".
    AddFile("screen.json", R"({"panel": [400, 200], "children": [
        {"name": "Ok", "use": "part.json", "title": "new", "offset": [10, -20]},
        {"scroll": [100, 100], "inner": [100, 300], "at": [0, 0], "anchor": [0, 0], "children": [
            {"name": "Row", "text": "字", "fontSize": 10, "at": [5, 295]}]}]})");
    const auto root = scene->Add(Layout::Load("screen.json"));
    // The screen's centre is (320, 480). The offset moves the button's centre to (330, 460), and
    // half of 80 x 40 gives the corner (290, 440).
    EXPECT_EQ(root->Get("Ok")->ScreenBox(), Rect(290, 440, 80, 40));
    EXPECT_EQ(root->Get<Button>("Ok")->Title(), "new");
    // The panel's corner is at (120, 380). The scroll view shows the top 100 of its 300, so height
    // 200 in the content meets 380 on the screen. The row's centre at 295 thus lies at 475 and its
    // lower edge at 470.
    EXPECT_EQ(root->Get("Row")->ScreenBox(), Rect(120, 470, 10, 10));
}

struct Skeletons : EngineTest {
    Skeletons()
    {
        AddPicture("anim/limb.png", {10, 10});
        // The hand is listed before its parent, so the order of bones must not matter. Pictures
        // are looked up beside the skeleton's own file.
        AddFile("anim/figure.json", R"({
            "bones": [{"name": "hand", "parent": "arm", "joint": [30, -10], "picture": "limb.png"},
                      {"name": "arm", "joint": [10, -10]}],
            "movements": {
                "idle": {"length": 0.5, "loop": true, "events": [[0, "breath"]]},
                "swing": {"length": 1, "ease": "Linear", "events": [[0.5, "hit"], [1, "done"]],
                          "keys": {"arm": {"rotation": [0, 180]}}}}})");
        figure = scene->AddAt(Armature::Create("anim/figure.json"), {100, 100});
        figure->OnEvent([this](std::string_view event) { events.emplace_back(event); });
        figure->OnFinish([this](std::string_view movement) { events.push_back(fmt::format("{} ended", movement)); });
    }
    Ptr<Armature> figure;
};

TEST_F(Skeletons, MoveTheirBonesAndRaiseEachEventOnce)
{
    figure->PlayThen("swing", "idle");
    Wait(0.5);
    // Joints are places in the resting figure, with y counted downwards. The hand rests 20 to the
    // right of the arm; halfway through the swing the arm has turned by 90 degrees clockwise, so
    // the hand hangs 20 below the arm's (10, 10), at (10, -10).
    EXPECT_THAT(figure->BonePosition("hand"), IsNear(10, -10));
    Wait(1.25);
    // The swing ends at 1 second and idle begins there with a breath. Its first round of half a
    // second ends at 1.5, which reports an end and a new breath. The test stops at 1.75, before
    // the next round.
    EXPECT_THAT(events, ElementsAre("hit", "done", "swing ended", "breath", "idle ended", "breath"));
}

TEST_F(Skeletons, CarryOthersOnBonesThatCanBeHidden)
{
    figure->Mount("hand", Armature::Create("anim/figure.json"));
    const auto drawn = Draw();
    ASSERT_EQ(drawn.size(), 2);
    // The mounted figure stands on the hand, so its own hand is away from the first by the hand's
    // resting place.
    EXPECT_THAT(drawn[1].box.Center() - drawn[0].box.Center(), IsNear(30, 10));
    // Hiding the bone hides its picture and also what is mounted on it.
    figure->SetBoneVisible("hand", false);
    EXPECT_THAT(Draw(), IsEmpty());
}

using ParticleSystems = EngineTest;

TEST_F(ParticleSystems, EmitForTheirDurationWithoutTouchingTheGamesRandomNumbers)
{
    AddPicture("spark.png", {4, 4});
    AddFile("sparks.json",
            R"({"picture": "spark.png", "burst": 3, "rate": 10, "duration": 1, "life": 2, "speed": 20})");
    Random::Seed(5);
    const auto sparks = scene->AddAt(Particles::Create("sparks.json"), {300, 300});
    sparks->RemoveWhenFinished();
    Wait(1.5);
    // A burst of 3 and one second at 10 a second make 13. After 1.5 seconds even the first ones
    // are still within their life of 2.
    EXPECT_EQ(Draw().size(), 13);
    // The last spark starts at 1 second and dies at 3; this reaches 3.1.
    Wait(1.6);
    EXPECT_TRUE(sparks->IsRemoved());
    // The next number is still the first one after the seed, so the sparks have drawn nothing from
    // the game's stream. Otherwise a mere effect would change how a game runs.
    EXPECT_EQ(Random::Stream().Next(), RandomStream(5).Next());
}

TEST_F(ParticleSystems, StandStillWhileHeldAndThenLiveOutTheirTime)
{
    AddPicture("spark.png", {4, 4});
    AddFile("sparks.json",
            R"({"picture": "spark.png", "burst": 3, "rate": 10, "duration": 1, "life": 2, "speed": 20})");
    const auto sparks = scene->AddAt(Particles::Create("sparks.json"), {300, 300});
    sparks->RemoveWhenFinished();
    const auto boxes = [] {
        std::vector<Rect> drawn;
        for (const Drawn& piece : Draw())
            drawn.push_back(piece.box);
        return drawn;
    };
    Wait(0.5);
    sparks->SetSpeed(0);
    const auto held = boxes();
    Wait(5);
    // Five seconds exceed both duration and life, so a system that ignored the hold would be gone
    // by now.
    EXPECT_EQ(boxes(), held);
    sparks->SetSpeed(1);
    Wait(0.5);
    // Its own clock now stands at 1 second, after half a second before the hold and half after it:
    // emission is complete and nothing has died yet.
    EXPECT_EQ(boxes().size(), 13);
    // These two waits take that clock to 2.9 and then 3.1, on either side of the end at 3.
    Wait(1.9);
    EXPECT_FALSE(sparks->IsRemoved());
    Wait(0.2);
    EXPECT_TRUE(sparks->IsRemoved());
}

struct MalformedFiles : EngineTest {
    // Each text is tried under a name of its own, which SELF stands for.
    void ExpectRefused(const std::function<NodePtr(std::string_view)>& load, std::vector<std::string> texts)
    {
        AddPicture("dot.png", {4, 4});
        // Every loader must also refuse these: nothing at all, text cut short, a wrong kind of
        // value, an object without content, bytes that are not UTF-8, and nesting deep enough to
        // exhaust the stack of a careless recursive parser.
        texts.insert(texts.end(), {"", "{", "[]", "7", "{}", "\xff", std::string(100'000, '[')});
        for (std::string& text : texts) {
            // The counter is shared by all calls, so no name comes up twice within a run.
            static int count = 0;
            const std::string name = fmt::format("bad{}.json", ++count);
            if (const size_t self = text.find("SELF"); self != text.npos)
                text.replace(self, 4, name);
            AddFile(name, text);
            // Whatever the loader returned goes into the scene and through two frames and a
            // drawing, since a refused file must not bring the engine down later either.
            scene->Add(load(name));
            Tick(2);
            Draw();
            EXPECT_THAT(TakeErrors(), HasSubstr(name)) << text.substr(0, 200);
        }
        scene->Add(load("absent.json"));
        EXPECT_THAT(TakeErrors(), HasSubstr("absent.json"));
    }
};

TEST_F(MalformedFiles, LayoutsAreNamedInTheError)
{
    // Most texts have a single fault: a wrong number of values, a negative size, an unknown key, a
    // number too large for its use or a wrong type. The ones with SELF include themselves,
    // directly or through a child, and the loader must notice that instead of recursing for ever.
    ExpectRefused(Layout::Load, {
                                    R"({"panel": [1]})",
                                    R"({"panel": [-1, 1]})",
                                    R"({"panel": [1, 1], "colour": "#ffffff"})",
                                    R"({"panel": [1, 1], "fill": "red"})",
                                    R"({"panel": [1, 1], "z": 1e300})",
                                    R"({"panel": [1, 1], "children": {}})",
                                    R"({"panel": [1, 1], "children": [null]})",
                                    R"({"text": "a", "fontSize": 1e6})",
                                    R"({"text": 5})",
                                    R"({"use": "SELF"})",
                                    R"({"use": "nowhere.json"})",
                                    R"({"panel": [1, 1], "children": [{"use": "SELF"}]})",
                                });
}

TEST_F(MalformedFiles, SkeletonsAreNamedInTheError)
{
    // Wraps a movement in a skeleton with the single bone "a", so that the fault can only lie in
    // the movement.
    const auto moving = [](std::string movement) {
        return R"({"bones": [{"name": "a"}], "movements": {"m": )" + movement + "}}";
    };
    // Among the bones, a parent may be neither the bone itself nor unknown, and a skeleton may not
    // contain or extend itself. Among the movements, a loop of length 0 could never advance, and
    // key times may not run backwards as from 1 to 0.
    ExpectRefused(Armature::Create, {
                                        R"({"bones": [3]})",
                                        R"({"bones": [{"name": "a", "parent": "a"}]})",
                                        R"({"bones": [{"name": "a", "parent": "b"}]})",
                                        R"({"bones": [{"name": "a", "picture": "nowhere.png"}]})",
                                        R"({"bones": [{"name": "a", "skeleton": "SELF"}]})",
                                        R"({"base": "SELF"})",
                                        moving(R"({"length": 0, "loop": true})"),
                                        moving(R"({"length": 1, "events": [[]]})"),
                                        moving(R"({"length": 1, "ease": "Wobbly"})"),
                                        moving(R"({"length": 1, "keys": {"b": {}}})"),
                                        moving(R"({"length": 1, "keys": {"a": {"x": [[1, 0], [0, 0]]}}})"),
                                        moving(R"({"length": 1, "keys": {"a": {"x": [[]]}}})"),
                                    });
}

TEST_F(MalformedFiles, ParticleSystemsAreNamedInTheError)
{
    // The picture exists in all cases but the first, which leaves the other value as the only
    // fault. A range must not run from 2 down to 1, and a rate and life of 1e9 each would ask for
    // 1e18 particles at once.
    ExpectRefused(Particles::Create, {
                                         R"({"picture": "nowhere.png"})",
                                         R"({"picture": "dot.png", "life": 0})",
                                         R"({"picture": "dot.png", "life": [2, 1]})",
                                         R"({"picture": "dot.png", "rate": -1})",
                                         R"({"picture": "dot.png", "rate": 1e9, "life": 1e9})",
                                         R"({"picture": "dot.png", "colors": [1]})",
                                         R"({"picture": "dot.png", "blend": "screen"})",
                                     });
}

TEST(JsonText, SurvivesARoundTripAndReadsWhatIsAbsentAsDefaults)
{
    // The first number is 2^53 + 1, which no double can hold, so the round trip shows that whole
    // numbers are kept exactly. The keys are out of alphabetical order to show that their order is
    // kept too.
    const std::string text = R"({"z":9007199254740993,"a":[0.7,true,null,"蜜\n"],"empty":{}})";
    const Json json = Json::Parse(text).value();
    EXPECT_EQ(json.Dump(), text);
    // The number does not fit an int, so the default comes back and not a cut-off value.
    EXPECT_EQ(json["z"].AsInt(-1), -1);
    // Reading past the end and then deeper is allowed; the absence carries through to the default.
    EXPECT_EQ(json["a"][9]["deeper"].AsString("none"), "none");
}

// A hand edit may leave a number that no double holds; only that number loses its excess.
TEST(JsonText, ReadsANumberBeyondADoubleAsTheLargestOfItsSign)
{
    constexpr double kLargest = std::numeric_limits<double>::max();
    const std::string manyDigits(400, '9');
    for (auto [number, value] : {std::pair<std::string, double>{"1e400", kLargest},
                                 {"-1e400", -kLargest},
                                 {"1e309", kLargest},
                                 {"-2.5E+999", -kLargest},
                                 {manyDigits, kLargest},
                                 {"1e-400", 0.0}}) {
        // The number stands both as a value and inside a string with escaped quotes. Only the
        // value may change, so a correction of the raw text would have to know where strings begin
        // and end.
        const std::string text =
            fmt::format(R"({{"said": "\"{0}\" is 1e400", "n": {0}, "list": [7, -1e400, 0.5]}})", number);
        const std::optional<Json> json = Json::Parse(text);
        ASSERT_TRUE(json) << text;
        EXPECT_EQ((*json)["n"].AsDouble(), value) << number;
        EXPECT_EQ((*json)["said"], Json(fmt::format(R"("{}" is 1e400)", number))) << number;
        EXPECT_EQ((*json)["list"], Json::Array({7, -kLargest, 0.5})) << number;
    }
    // Tolerance for large numbers must not extend to text that is broken around them, and a
    // refusal has to say why.
    for (const char* broken : {R"({"n": 1e400,})", R"({"n": 1e400x})", "[1e400-]", R"({"n": 1e400, "s": "open)"}) {
        std::string error;
        EXPECT_FALSE(Json::Parse(broken, &error)) << broken;
        EXPECT_FALSE(error.empty()) << broken;
    }
}

TEST(TileMaps, CountRowsFromTheTopAndIgnoreWhatIsOffTheGrid)
{
    TileMap map({.columns = 8, .rows = 11, .tileSize = 70});
    // Column 71 / 70 gives 1, and the lowest of the 11 rows is number 10, as rows count down from
    // the top.
    EXPECT_EQ(map.Grid().TileAt({71, 1}), (TilePos{1, 10}));
    // The division has to round down: cut towards zero, -1 / 70 would give column 0 and lie on the
    // grid.
    EXPECT_FALSE(map.Grid().Holds(map.Grid().TileAt({-1, 1})));

    const auto layer = map.AddLayer("path");
    layer->Set({8, 0}, 3);
    layer->Set({7, 10}, 4);
    // In cells stored row by row, column 8 of row 0 would be the first cell of row 1, so this one
    // must still be empty.
    EXPECT_EQ(layer->At({0, 1}), 0);
    EXPECT_EQ(layer->At({7, 10}), 4);
    EXPECT_EQ(layer->At({8, 0}), std::nullopt);
}

} // namespace
} // namespace hg
