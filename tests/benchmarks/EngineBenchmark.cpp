// What the engine costs. A frame through it should take at most 1.5 times the same copies made straight through SDL,
// and a tick of 2,000 busy nodes at most 0.2 ms.
#include "engine/Engine.h"
#include "engine/Resources.h"
#include "platform/Camera.h"
#include "platform/GlyphCache.h"
#include "platform/Headless.h"

#include <benchmark/benchmark.h>

namespace hg {
namespace {

// Both frame benchmarks draw from these same constants, since their times can be compared only
// while they draw the same things.
constexpr int kSprites = 400;
constexpr int kLines = 10;
constexpr std::u32string_view kLine = U"森林里的小熊们守卫着蜜树不让怪物靠近一步";
constexpr const char* kPicture = "ui/UiKit/icon_coin.png";
constexpr TextStyle kOutlined{.fontSize = 24, .color = kWhite, .outline = 2};
constexpr double kDegreesPerSecond = 90;

Vec2 PlaceOf(int index)
{
    // A grid of 20 by 20 that starts again after 400 places. Index 399 lands at x = 40 + 19 * 29 =
    // 591 and y = 60 + 19 * 43 = 877.
    return {40 + index % 20 * 29, 60 + index / 20 % 20 * 43};
}

Vec2 LineStart(int line)
{
    return {80, 100 + line * 80};
}

// The argument is 0 for OpenGL and 1 for software.
struct Stage {
    explicit Stage(benchmark::State& state) : camera(headless.font, Camera::Backend(state.range(0)))
    {
        // The label comes from the camera and not from the argument, so it names the renderer that
        // is really in use.
        state.SetLabel(camera.GetBackend() == Camera::Backend::OpenGl ? "OpenGL" : "software");
        Director::Get().RunScene(Node::Create());
    }

    // Reading a pixel makes the renderer finish the frame.
    void Finish()
    {
        const SDL_Rect corner{0, 0, 1, 1};
        Pixel pixel;
        SDL_RenderReadPixels(&camera.Output(), &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
    }

    void Play(benchmark::State& state)
    {
        // One frame is drawn before the clock starts, which keeps the first loading of pictures
        // and glyphs out of the result.
        camera.Draw();
        for (auto _ : state) {
            headless.Tick();
            camera.Draw();
            Finish();
        }
    }

    // Must stand before the camera, which is built with its font. Members are made in the order of
    // declaration and destroyed in reverse.
    Headless headless;
    Camera camera;
};

void FrameThroughTheEngine(benchmark::State& state)
{
    Stage stage(state);
    for (int i = 0; i < kSprites; ++i)
        RunningScene()->AddAt(Sprite::Create(kPicture), PlaceOf(i))->Run(Forever(RotateBy(1, kDegreesPerSecond)));
    for (int line = 0; line < kLines; ++line)
        RunningScene()->AddAt(Label::Create(Utf8::Encode(kLine), kOutlined), LineStart(line))->SetAnchor({0, 0});
    stage.Play(state);
}

void CopyGlyphs(SDL_Renderer& output, GlyphCache& glyphs, double outline, Color color)
{
    for (int line = 0; line < kLines; ++line) {
        Vec2 pen = LineStart(line);
        for (const char32_t character : kLine) {
            const auto& [page, part, box] = glyphs.Find(character, int(kOutlined.fontSize), outline);
            const SDL_Rect to{int(pen.x + box.x), int(pen.y + box.y), int(box.width), int(box.height)};
            // The part is given in fractions of the page, so it is multiplied by the page's size
            // to get pixels. Width and height come from the target, so the glyph is copied without
            // scaling.
            const SDL_Rect from{int(part.x * page->pixels.width), int(part.y * page->pixels.height), to.w, to.h};
            // Set for each glyph because the next one may lie on another page, and because the
            // outline and the fill pass use different colours.
            SDL_SetTextureBlendMode(page->handle.get(), SDL_BLENDMODE_BLEND);
            SDL_SetTextureColorMod(page->handle.get(), color.r, color.g, color.b);
            SDL_RenderCopy(&output, page->handle.get(), &from, &to);
            // Each character moves the pen by the full font size. The 20 characters of the line
            // take 20 * 24 = 480, from x = 80 to 560.
            pen.x += kOutlined.fontSize;
        }
    }
}

void FrameStraightThroughSdl(benchmark::State& state)
{
    Stage stage(state);
    SDL_Renderer& output = stage.camera.Output();
    const Picture& picture = *Resources::FindPicture(kPicture);
    const auto texture = Upload(output, *LoadBitmap(picture.file));
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    GlyphCache glyphs(output, stage.headless.font);
    // Both passes run once outside the measured loop, so the glyphs are already in the cache when
    // timing starts.
    CopyGlyphs(output, glyphs, kOutlined.outline, kOutlined.outlineColor);
    CopyGlyphs(output, glyphs, 0, kOutlined.color);

    double degrees = 0;
    for (auto _ : state) {
        // The same turn per tick as the sprites make in the engine's version.
        degrees += kDegreesPerSecond * kTickSeconds;
        SDL_RenderClear(&output);
        for (int i = 0; i < kSprites; ++i) {
            const Rect box = Rect::Around(PlaceOf(i), picture.size);
            const SDL_FRect to{float(box.x), float(box.y), float(box.width), float(box.height)};
            SDL_RenderCopyExF(&output, texture.get(), nullptr, &to, degrees, nullptr, SDL_FLIP_NONE);
        }
        // The outline goes first, so that the fill lies on top of it.
        CopyGlyphs(output, glyphs, kOutlined.outline, kOutlined.outlineColor);
        CopyGlyphs(output, glyphs, 0, kOutlined.color);
        stage.Finish();
    }
}

// Moving, so that no stencil can be kept from one frame to the next.
void FrameOfFortyMovingStencils(benchmark::State& state)
{
    Stage stage(state);
    for (int i = 0; i < 40; ++i) {
        // Steps of 9 spread the 40 windows over the grid, the last one at index 351.
        const auto window =
            RunningScene()->AddAt(StencilNode::Create(Sprite::Create("ui/UiKit/bar_green.png")), PlaceOf(i * 9));
        window->Add(Sprite::Create(kPicture))->SetScale(2);
        // Out and back by the same distance, so the windows stay in view however long it runs.
        window->Run(Loop(MoveBy(1, {20, 20}), MoveBy(1, {-20, -20})));
    }
    stage.Play(state);
}

void TickOfTwoThousandBusyNodes(benchmark::State& state)
{
    Headless headless;
    Director::Get().RunScene(Node::Create());
    for (int i = 0; i < 2000; ++i) {
        // Seven lengths from 0.5 to 1.1 seconds, so that the nodes do not all change to their next
        // action in the same tick.
        const double seconds = 0.5 + i % 7 * 0.1;
        RunningScene()
            ->Add(Node::Create())
            ->Run(Loop(MoveBy(seconds, {20, 0}, Ease::SineInOut), ScaleTo(seconds, 1.2),
                       Parallel(FadeOut(seconds), RotateBy(seconds, 90))));
    }
    for (auto _ : state)
        headless.Tick();
}

// The whole process's time, because OpenGL may draw on threads of its own.
void OnBothRenderers(benchmark::internal::Benchmark* benchmark)
{
    // The range gives the arguments 0 and 1, one run for each renderer.
    benchmark->DenseRange(0, 1)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK(FrameThroughTheEngine)->Apply(OnBothRenderers);
BENCHMARK(FrameStraightThroughSdl)->Apply(OnBothRenderers);
BENCHMARK(FrameOfFortyMovingStencils)->Apply(OnBothRenderers);
// Takes no renderer argument, because this benchmark has no camera and draws nothing.
BENCHMARK(TickOfTwoThousandBusyNodes)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace hg
