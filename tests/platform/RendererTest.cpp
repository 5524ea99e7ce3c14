/*
 * Draws small scenes and checks single pixels of the result, once with the OpenGL back end and
 * once with the software one. The Drawing fixture starts the game with the back end under test,
 * lays a white panel under the scene and writes the test pictures as PNG files that sprites then
 * load. Most checks go through At, which shoots a new frame and so sees the scene as it is at that
 * moment. The last test draws one large scene with both back ends and compares the two pictures.
 */
#include "engine/Engine.h"
#include "engine/TileMap.h"
#include "platform/Camera.h"
#include "platform/Font.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

namespace hg {
namespace {

constexpr Color kRed{255, 0, 0};
constexpr Color kBlue{0, 0, 255};

// The largest gap in one colour channel, with alpha left out: (128, 0, 127) against (120, 0, 130)
// gives 8.
int Difference(Pixel one, Pixel other)
{
    return std::max({std::abs(one.r - other.r), std::abs(one.g - other.g), std::abs(one.b - other.b)});
}

Pixel PixelOf(Color color)
{
    return {color.r, color.g, color.b, color.a};
}

MATCHER_P(Looks, color, "")
{
    *result_listener << fmt::format("which is {} {} {}", arg.r, arg.g, arg.b);
    // Up to 6 steps per channel are allowed, for rounding that differs between the back ends.
    return Difference(arg, PixelOf(color)) <= 6;
}

class Drawing : public GameTest, public testing::WithParamInterface<Camera::Backend> {
protected:
    void SetUp() override
    {
        // Both options must be set before StartBlank. The resources point at the folder where
        // Painted saves its files, so a sprite can find them by name.
        options.resources = DataDir();
        options.softwareRenderer = GetParam() == Camera::Backend::Software;
        StartBlank();
        // Stops the test here if another back end came up, as the checks would then say nothing
        // about the one asked for.
        ASSERT_EQ(GetCamera().GetBackend(), GetParam());
        scene = RunningScene()->Add(Panel::Create(kWhite));
    }

    // A picture of 100 x 100 points whose texels are painted by their place in it.
    Ptr<Sprite> Painted(const std::function<Color(int x, int y)>& paint)
    {
        // Two texels go to a point, so 200 texels make the 100 points.
        Bitmap bitmap(200, 200);
        for (int y = 0; y < bitmap.height; ++y)
            for (int x = 0; x < bitmap.width; ++x)
                bitmap.At(x, y) = PixelOf(paint(x, y));
        // The counter gives each picture of a test a file name of its own, so a later one does not
        // overwrite an earlier one.
        const std::string name = fmt::format("picture{}.png", ++m_Pictures);
        SavePng(bitmap, DataDir() + "/" + name);
        return Sprite::Create(name);
    }

    // Black where it is clear, as the baker leaves it.
    Ptr<Sprite> Disc()
    {
        // The radius of 100 texels makes a disc 100 points across that touches the picture's
        // edges.
        return Painted([](int x, int y) { return Distance({x, y}, {100, 100}) < 100 ? kWhite : kBlack.WithAlpha(0); });
    }

    // Points count upwards from the bottom and bitmap rows downwards from the top, hence the
    // subtraction: on a screen 960 high, y = 100 is row 860. Each call shoots a whole frame.
    Pixel At(Vec2 point) { return GetCamera().Shoot().At(int(point.x), int(kScreenSize.height - point.y)); }

    NodePtr scene;

private:
    int m_Pictures = 0;
};

TEST_P(Drawing, WhatHasStoodStillLooksTheSameAndStillChangesAtOnce)
{
    const auto veil = scene->Add(Panel::Create(kBlue.WithAlpha(128)));
    const auto disc = scene->AddAt(Disc(), {100, 100});
    disc->SetColor(kRed);
    const Pixel veiled = At({300, 300});
    // Twenty frames without a change, so that drawing kept from earlier frames would show up as a
    // fault in the checks that follow.
    const auto standStill = [this] {
        for (int frame = 0; frame < 20; ++frame)
            GetCamera().Draw();
    };
    standStill();
    EXPECT_LE(Difference(At({300, 300}), veiled), 1);
    EXPECT_THAT(At({100, 100}), Looks(kRed));
    disc->SetPosition({300, 300});
    EXPECT_LE(Difference(At({100, 100}), veiled), 1);
    EXPECT_THAT(At({300, 300}), Looks(kRed));
    standStill();
    veil->Remove();
    EXPECT_THAT(At({100, 100}), Looks(kWhite));
}

TEST_P(Drawing, APictureThatComesInALaterFrameShowsItsOwnColours)
{
    // Scaled by 10, the picture is 1000 points wide and covers the screen before the second one is
    // loaded.
    scene->AddAt(Painted([](int, int) { return kBlue; }), kScreenSize.Center())->SetScale(10);
    for (int frame = 0; frame < 20; ++frame)
        GetCamera().Draw();
    scene->AddAt(Painted([](int, int) { return kRed; }), {100, 100});
    const Bitmap frame = GetCamera().Shoot();
    EXPECT_THAT(frame.At(100, 860), Looks(kRed));
    EXPECT_THAT(frame.At(300, 300), Looks(kBlue));
}

TEST_P(Drawing, ShowsPicturesUprightTurnedFlippedAndInPart)
{
    // The red quarter is at the top left, around (75, 125) once the picture is centred on (100,
    // 100). Turning it by 90 degrees takes the red to the top right, and the vertical flip takes
    // it to the bottom left.
    const auto corner = Painted([](int x, int y) { return x < 100 && y < 100 ? kRed : kBlue; });
    scene->AddAt(corner, {100, 100});
    EXPECT_THAT(At({75, 125}), Looks(kRed));
    EXPECT_THAT(At({125, 125}), Looks(kBlue));
    corner->SetRotation(90);
    EXPECT_THAT(At({125, 125}), Looks(kRed));
    corner->SetFlipped(false, true).SetRotation(0);
    EXPECT_THAT(At({75, 75}), Looks(kRed));
    // The part is 50 points square and stays centred on (100, 100), so it reaches from 75 to 125:
    // x = 120 is inside and x = 130 shows the white panel.
    corner->SetPart({0, 0, 50, 50});
    EXPECT_THAT(At({120, 120}), Looks(kRed));
    EXPECT_THAT(At({130, 120}), Looks(kWhite));
}

TEST_P(Drawing, ShowsTheFarEndOfAPictureMuchTallerThanTheScreen)
{
    Bitmap bitmap(1280, 3200);
    for (int y = 0; y < bitmap.height; ++y)
        std::fill_n(&bitmap.At(0, y), bitmap.width, PixelOf(y < 3000 ? kBlue : kRed));
    SavePng(bitmap, DataDir() + "/tall.png");
    // The 3200 rows make 1600 points. Anchored at its bottom left corner, the picture shows its
    // last 200 rows, the red ones, in the lowest 100 points of the screen.
    scene->Add(Sprite::Create("tall.png"))->SetAnchor({0, 0});
    EXPECT_THAT(At({320, 50}), Looks(kRed));
    EXPECT_THAT(At({30, 500}), Looks(kBlue));
}

TEST_P(Drawing, BlendsTintsAndGreysAlsoAfterTheTexturesWereFreed)
{
    scene->Add(Panel::Create(kBlue));
    const auto disc = scene->AddAt(Disc(), {100, 100});
    disc->SetColor(kRed).SetOpacity(128);
    // Half-opaque red over blue gives 255 * 128 / 255 = 128 red and leaves 127 of the blue. Adding
    // instead, further down, keeps the blue at its full 255.
    EXPECT_THAT(At({100, 100}), Looks(Color(128, 0, 127)));
    // The sprite lives on while its texture is freed, so the next frame has to load the picture
    // again.
    Director::Get().ReleaseTextures();
    disc->SetBlend(Blend::Add);
    EXPECT_THAT(At({100, 100}), Looks(Color(128, 0, 255)));
    scene->AddAt(Painted([](int, int) { return kRed; }), {100, 100})->SetGrey(true);
    // Grey weighs the channels by brightness, and red counts for about 0.299: 255 * 0.299 is
    // roughly 76.
    EXPECT_THAT(At({100, 100}), Looks(Color(76, 76, 76)));
}

TEST_P(Drawing, LeavesNoDarkFringeAndNoSparkle)
{
    for (const double scale : {0.3, 1.0, 3.3})
        scene->AddAt(Disc(), {320.3, 480.3})->SetScale(scale);
    // White discs on white must leave no trace. Dividing by 8 allows red values from 248 to 255;
    // black from the clear texels bleeding into an edge would fall below that.
    EXPECT_EQ(std::ranges::min(GetCamera().Shoot().pixels, {}, &Pixel::r).r / 8, 255 / 8);

    const auto stripes = Painted([](int x, int) { return x % 4 < 2 ? kWhite : kBlack; });
    // One pair of stripes is 4 texels, or 2 points, and shrinks to 0.38 points. Each pixel then
    // covers more than a whole pair and must show their average, about 127, rather than pure black
    // or white.
    scene->AddAt(stripes, {100, 100})->SetScale(0.19);
    for (const int x : {98, 99, 100, 101})
        EXPECT_THAT(At({x, 100}), Looks(Color(127, 127, 127)));
}

TEST_P(Drawing, CutsByBoxesAndByStencilsNestedInvertedAndMoving)
{
    // The box ends at y = 120, while the disc around (100, 100) reaches up to 150, so the box cuts
    // off the disc's top. The inverted stencil then takes a 10-point square out of it, from 100 to
    // 110 both ways.
    const auto box = scene->Add(Node::Create({640, 120}));
    box->SetClipping(true);
    const auto round = box->AddAt(StencilNode::Create(Disc()), {100, 100});
    const auto holed = round->Add(StencilNode::Create(Panel::Create(kBlack, {10, 10}), true));
    holed->AddAt(Painted([](int, int) { return kRed; }), {})->SetScale(4).SetRotation(30);

    EXPECT_THAT(At({60, 100}), Looks(kRed));
    EXPECT_THAT(At({58, 58}), Looks(kWhite)) << "in the disc's box, but outside the disc";
    EXPECT_THAT(At({105, 105}), Looks(kWhite)) << "in the hole";
    EXPECT_THAT(At({100, 125}), Looks(kWhite)) << "in the disc, but above the box";
    // The disc's centre moves to (60, 60), so the point (58, 58), which was about 59 points from
    // the centre and outside the radius of 50, is now inside.
    round->Stencil()->SetPosition({-40, -40});
    EXPECT_THAT(At({58, 58}), Looks(kRed));
}

TEST_P(Drawing, PutsAnOutlineAroundGlyphsInTheMiddleOfTheirLabel)
{
    const TextStyle style{.fontSize = 100, .color = kRed, .outline = 6, .outlineColor = kBlue};
    scene->AddAt(Label::Create("十", style), {200, 200});
    const Bitmap frame = GetCamera().Shoot();
    const auto countInRow = [&](Color color) {
        // The two pointers span exactly one row, the one at y = 175, where only the upright stroke
        // is crossed. Only pixels of the exact colour count, so blended edges drop out; the
        // outline adds about 6 on either side.
        return std::count(&frame.At(0, 785), &frame.At(0, 786), PixelOf(color));
    };
    EXPECT_THAT(At({200, 175}), Looks(kRed));
    EXPECT_NEAR(countInRow(kRed), 10, 4);
    EXPECT_NEAR(countInRow(kBlue), 2 * style.outline, 2);
}

INSTANTIATE_TEST_SUITE_P(Renderers, Drawing, testing::Values(Camera::Backend::OpenGl, Camera::Backend::Software),
                         [](const auto& info) {
                             return info.param == Camera::Backend::OpenGl ? "OpenGl" : "Software";
                         });

void AddStencilSamples(Node& scene)
{
    // One stencil of each kind that can cut: a plain sprite, a sliced one, particles and text.
    // They stand 160 points apart, at x = 80, 240, 400 and 560.
    const NodePtr stencils[] = {Sprite::Create("ui/UiKit/Star_Big.png"),
                                Sprite::CreateSliced("ui/UiKit/ui_bg4.png", {24, 24, 48, 48}, {140, 70}),
                                Particles::Create("particles/particle_skill.json"),
                                Label::Create("蜜", {.fontSize = 110})};
    Vec2 place{80, 230};
    for (const NodePtr& stencil : stencils) {
        scene.AddAt(StencilNode::Create(stencil), place)->Add(Sprite::Create("ui/UiKit/icon_food.png"))->SetScale(3.5);
        place.x += 160;
    }
    const auto hole = StencilNode::Create(Sprite::Create("ui/UiKit/Star_Big.png"), true);
    // The offset of -70 centres the 140-point panel on the star-shaped hole.
    scene.AddAt(hole, {80, 80})->AddAt(Panel::Create(kBlack.WithAlpha(150), {140, 140}), {-70, -70});
}

void AddTileSample(Node& scene)
{
    const auto map = scene.AddAt(std::make_shared<TileMap>(TileGrid{3, 2, 64}), {200, 16});
    const auto layer = map->AddLayer("coins");
    layer->SetPicture(0, "ui/UiKit/icon_coin.png");
    layer->Set({1, 0}, 1);
    scene.AddAt(Sprite::Create("ui/UiKit/btn1_g1.png"), {520, 80})->SetGrey(true);
}

using Renderers = GameTest;

// The two pictures stay in the build's tests folder, to be looked at.
TEST_F(Renderers, AgreeOnASceneOfEveryKindOfNode)
{
    StartBlank();
    const NodePtr scene = RunningScene()->Add(Layout::Load("ui/EveryWidget.json"));
    AddStencilSamples(*scene);
    AddTileSample(*scene);
    Wait(0.3);

    Font font;
    // The second camera shoots the same running scene, with no waiting between the two shots, so
    // moving parts such as particles stand at the same place in both.
    const Bitmap software = Camera(font, Camera::Backend::Software).Shoot();
    const Bitmap openGl = GetCamera().Shoot();
    SavePng(software, "every-node-software.png");
    SavePng(openGl, "every-node-opengl.png");
    size_t unlike = 0;
    // Small differences along edges are expected. A pixel counts as unlike only when a channel is
    // more than 64 apart, and fewer than one in a hundred may be.
    for (size_t i = 0; i < openGl.pixels.size(); ++i)
        unlike += Difference(openGl.pixels[i], software.pixels[i]) > 64;
    EXPECT_LT(unlike, openGl.pixels.size() / 100);
}

} // namespace
} // namespace hg
