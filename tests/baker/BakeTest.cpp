/*
 * Runs the whole baker on small sources and inspects the files it writes. Each test has a
 * temporary folder of its own: Put writes a source under res, BakeWell bakes res into out and
 * expects no errors, and Baked reads a result back, which Png decodes. The folder lasts as long as
 * the test, so a second BakeWell meets the output of the first, which the tests of rebaking rest
 * on. Pictures hold two pixels for each SVG unit, so expected positions are doubled.
 */
#include "baker/Bake.h"
#include "baker/sound/Vorbis.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <png.h>

namespace hg::baker {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Rgba = std::array<uint8_t, 4>;

constexpr const char* kDot = R"(<g id="dot.png"><circle r="5"/></g>)";

struct Png {
    explicit Png(const Bytes& file)
    {
        png_image image{.version = PNG_IMAGE_VERSION};
        EXPECT_TRUE(png_image_begin_read_from_memory(&image, file.data(), file.size()));
        // Four bytes a pixel, so that the rows can be read straight into Rgba; the stride of 0
        // below means rows without padding.
        image.format = PNG_FORMAT_RGBA;
        pixels.resize(size_t{image.width} * image.height);
        EXPECT_TRUE(png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr));
        // A PNG's signature takes 8 bytes and its IHDR chunk 25, so the next chunk's type stands
        // at 8 + 25 + 4 = 37 and its data at 41. The baker must therefore write oFFs directly
        // after IHDR; its signed numbers are the frame's left and top.
        EXPECT_EQ(file.substr(37, 4), "oFFs");
        const auto* bytes = reinterpret_cast<png_const_bytep>(file.data());
        frame = {png_get_int_32(bytes + 41), png_get_int_32(bytes + 45), int(image.width), int(image.height)};
    }

    // In the sheet's pixels.
    Rgba At(int x, int y) const { return pixels.at((y - frame[1]) * frame[2] + x - frame[0]); }

    std::array<int, 4> frame; // left, top, width, height
    std::vector<Rgba> pixels;
};

class Baker : public testing::Test {
protected:
    Baker()
    {
        // mkdtemp fills in the X's in place, so it needs a string that it may write to.
        std::string pattern = fs::temp_directory_path() / "baker-test-XXXXXX";
        root = mkdtemp(pattern.data());
        for (const char* shared : {"common.svg", "text/styles.json"})
            Put(shared, ReadFile(fs::path(HONEYGUARD_SOURCE_DIR) / "res" / shared));
    }
    ~Baker() override { fs::remove_all(root); }

    static std::string Svg(const std::string& body, const std::string& uses = "")
    {
        return R"(<svg xmlns="http://www.w3.org/2000/svg" data-uses=")" + uses + "\">\n" + body + "</svg>";
    }

    void Put(const std::string& file, const std::string& text) { WriteFile(root / "res" / file, text); }
    Bytes Baked(const std::string& file) { return ReadFile(root / "out" / file); }

    Outcome BakeWell(const fs::path& cache = {})
    {
        Outcome outcome = Bake(root / "res", root / "out", Cache(cache));
        EXPECT_THAT(outcome.errors, IsEmpty());
        return outcome;
    }

    fs::path root;
};

TEST_F(Baker, CropsGroupsToTheirInkAndRemembersWhereTheyLay)
{
    Put("a/sheet.svg", Svg(R"svg(
        <g id="box.png" transform="translate(-30 0)"><rect y="-20" width="10" height="6" fill="#f80"/></g>
        <g id="haze.png"><rect width="40" height="40" filter="url(#wide)"/></g>
        <filter id="wide"><feGaussianBlur stdDeviation="6"/></filter>
        <symbol id="icon.png" viewBox="-4 -14 28 20"><circle r="2"/></symbol>
        <symbol id="sky.jpg" viewBox="0 0 8 8"><rect width="8" height="8" fill="url(#lin-88ccff)"/></symbol>)svg"));
    BakeWell();

    const Png box(Baked("a/box.png"));
    // The rect covers -60 to -40 across and -40 to -28 down in pixels; a margin of 2 on each side
    // makes that 24 by 16 from -62, -42.
    EXPECT_THAT(box.frame, ElementsAre(-62, -42, 24, 16));
    EXPECT_THAT(box.At(-60, -40), ElementsAre(255, 136, 0, 255));
    EXPECT_THAT(box.At(-61, -41), ElementsAre(255, 136, 0, 0)) << "clear, in the colour of the ink";
    const Png haze(Baked("a/haze.png"));
    // A filter's default region would reach only 10% of 40 units past the rect, 8 pixels. The blur
    // must still show at 22, and fade out before the picture's edge.
    EXPECT_GT(haze.At(-22, 40)[3], 0);
    EXPECT_EQ(haze.At(haze.frame[0], 40)[3], 0);
    // A symbol is cut to its viewBox, doubled and without a margin, however little of it is inked.
    EXPECT_THAT(Png(Baked("a/icon.png")).frame, ElementsAre(-8, -28, 56, 40));
    EXPECT_THAT(Baked("a/sky.jpg"), testing::StartsWith("\xff\xd8\xff"));
}

TEST_F(Baker, ToyFinishShadesThePaintAndSparesTheOutline)
{
    Put("sheet.svg",
        Svg(R"svg(<g id="a.png"><rect width="40" height="40" class="o" fill="#808080" filter="url(#toy)"/></g>)svg"));
    BakeWell();
    const Png tile(Baked("a.png"));
    // The rect ends at pixels 0 and 80 and its stroke reaches 2 to either side: rows -2 to 1 and
    // 78 to 81. Inside it the paint is lighter at the top, its own grey in the middle and darker
    // at the bottom.
    for (const int outline : {-2, 1, 78, 81})
        EXPECT_THAT(tile.At(40, outline), ElementsAre(95, 45, 34, 255)) << outline;
    EXPECT_GT(tile.At(40, 3)[0], 0x90);
    EXPECT_EQ(tile.At(40, 40)[0], 0x80);
    EXPECT_LT(tile.At(40, 76)[0], 0x78);
}

TEST_F(Baker, AUsedSheetKeepsItsOwnIds)
{
    Put("kit.svg",
        Svg(R"(<defs><rect id="shape" width="4" height="4" fill="red"/><use id="gem" href="#shape"/></defs>)"));
    // Both sheets have a #shape. The kit's gem must still draw its red one, 0 to 4 units, seen at
    // pixel 4, and the sheet its blue one, 4 to 8 units, seen at pixel 12.
    Put("sheet.svg", Svg(R"(<defs><rect id="shape" x="4" width="4" height="4" fill="blue"/></defs>
                            <g id="both.png"><use href="#gem"/><use href="#shape"/></g>)",
                         "kit.svg"));
    BakeWell();
    const Png both(Baked("both.png"));
    EXPECT_THAT(both.At(4, 4), ElementsAre(255, 0, 0, 255));
    EXPECT_THAT(both.At(12, 4), ElementsAre(0, 0, 255, 255));
}

TEST_F(Baker, AFontsCellsHoldItsGlyphs)
{
    const std::string row = "font/f.fnt\twhite\t120\t0123456789第一波 0\n";
    Put("text/words.tsv", row + row);
    BakeWell();
    const auto font = nlohmann::json::parse(Baked("font/f.fnt"));
    const Png atlas(Baked("font/" + font["picture"].get<std::string>()));
    // Ten digits, three characters and the space: neither the second 0 nor the repeated row adds a
    // glyph.
    EXPECT_EQ(font["glyphs"].size(), 14);
    for (const auto& [character, cell] : font["glyphs"].items()) {
        const auto [left, top, width, height, bearing, advance] = cell.get<std::array<int, 6>>();
        EXPECT_EQ(height, font["lineHeight"]);
        EXPECT_GT(advance, 0);
        bool inked = false;
        for (int y = 2 * top; y < 2 * (top + height); ++y) {
            // Cells are in units and the atlas in pixels, so 2 * left + width is the middle
            // column. The outermost columns must stay clear, which keeps a glyph's ink off its
            // neighbour's cell.
            inked |= atlas.At(2 * left + width, y)[3] != 0;
            ASSERT_EQ(atlas.At(2 * left, y)[3] + atlas.At(2 * (left + width) - 1, y)[3], 0) << character;
        }
        EXPECT_EQ(inked, character != " ") << character;
    }
}

TEST_F(Baker, BakesOnlyWhatChangedAndRemovesWhatIsGone)
{
    const std::string user = R"(<g id="user.png"><use href="#gem"/></g>)";
    Put("kit.svg", Svg(R"(<circle id="gem" r="3"/>)"));
    Put("sheet.svg", Svg(kDot + user, "kit.svg"));
    EXPECT_EQ(BakeWell().baked, 2);
    EXPECT_EQ(BakeWell().baked, 0);

    Put("kit.svg", Svg(R"(<circle id="gem" r="9"/>)"));
    // Only user.png draws the gem, so dot.png is left alone although it comes from the same sheet.
    EXPECT_EQ(BakeWell().baked, 1);
    // The circle's 18 units make 36 pixels, and the margins add 4.
    EXPECT_EQ(Png(Baked("user.png")).frame[2], 40);

    fs::remove(root / "out/user.png");
    Put("sheet.svg", Svg(user, "kit.svg"));
    EXPECT_EQ(BakeWell().baked, 1);
    EXPECT_FALSE(fs::exists(root / "out/dot.png"));
}

TEST_F(Baker, TrustsTheCacheOnlyWhileItIsSound)
{
    const fs::path cache = root / "cache";
    Put("sheet.svg", Svg(kDot));
    BakeWell(cache);
    const Bytes dot = Baked("dot.png");
    const auto cacheHitsAfresh = [&](const fs::path& folder) {
        // With the output gone nothing is up to date, so the picture comes from the cache or is
        // baked anew; its bytes must be the same either way.
        fs::remove_all(root / "out");
        const int hits = BakeWell(folder).cached;
        EXPECT_EQ(Baked("dot.png"), dot);
        return hits;
    };
    EXPECT_EQ(cacheHitsAfresh(cache), 1);
    fs::resize_file(fs::directory_iterator(cache)->path(), 60);
    EXPECT_EQ(cacheHitsAfresh(cache), 0);
    // No folder can be made beneath a plain file; the bake must then succeed without a cache.
    EXPECT_EQ(cacheHitsAfresh(root / "res/sheet.svg/cannot-be-a-folder"), 0);
}

TEST_F(Baker, NamesTheFileAndTheReasonOfABadSourceEveryTime)
{
    const struct {
        std::string file, text, reason;
    } faults[] = {
        {"x.svg", Svg("<g>"), "line 2"},
        {"x.svg", Svg(R"svg(<g id="x.png"><circle r="3" fill="url(#ball-red)"/></g>)svg"),
         ":2: #ball-red is not defined"},
        {"x.svg", Svg(R"(<g id="x.png"/>)"), "draws nothing"},
        {"x.svg", Svg(R"(<g id="x.png"><use href="#x.png"/></g>)"), "x.svg:2"},
        {"x.svg", Svg(R"(<symbol id="x.png"/>)"), "viewBox"},
        {"x.svg", Svg(R"(<g id="x.png"/>)", "absent.svg"), "absent.svg"},
        {"x.svg", Svg(kDot), "dot.png is also made by"},
        {"x.json", "{\"a\": 1,}", "parse error"},
        {"x.bmp", "", "not a kind of file"},
        {"text/words.tsv", "\nx.png white 20 好", ":2: a row is"},
        {"text/words.tsv", "x.png\tpink\t20\t好", "no style pink"},
        {"text/words.tsv", "x.png\twhite\t20\t好🐝", "lacks a character"},
        {"text/words.tsv", "../x.png\twhite\t20\t好", "not a plain path"},
        {"x.sounds", "sound x\n sine hertz=3", ":2: there is no setting 'hertz'"},
        {"x.sounds", "sound x\n sine hz=0", "not between"},
        {"x.sounds", "sound x\n sine gain=0", "silent"},
        {"x.abc", "X:1\nM:4/4\nL:1/4\nK:C\nCDEF|CDE|CDEF|CDEF|\n", "Bar 1"},
    };
    Put("good.svg", Svg(kDot));
    for (const auto& [file, text, reason] : faults) {
        Put(file, text);
        // The second run must report the fault again, not take the source as done. ElementsAre
        // admits exactly one error, so the fault must not spread to good.svg.
        for (int run = 0; run < 2; ++run)
            EXPECT_THAT(Bake(root / "res", root / "out", Cache(root / "cache")).errors,
                        ElementsAre(AllOf(HasSubstr(file), HasSubstr(reason))));
        EXPECT_TRUE(fs::exists(root / "out/dot.png"));
        fs::remove(root / "res" / file);
    }
}

TEST_F(Baker, ALoopEndsOnTheBeatAndRingsOnIntoItsBeginning)
{
    Put("tune.abc", "X:1\n%%loop\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\nz3C|\n");
    BakeWell();
    const std::vector<Signal> channels = DecodeVorbis(Baked("win32/tune.ogg"));
    ASSERT_EQ(channels.size(), 2);
    // Four quarter notes at 120 a minute last 2 seconds. The C comes only on the fourth, so what
    // sounds in the first 0.1 s is its tail, carried round to the start.
    EXPECT_EQ(channels[0].size(), 2 * kSampleRate);
    EXPECT_GT(PeakOf(Signal(channels[0].begin(), channels[0].begin() + SamplesIn(0.1))), 0.01)
        << "the opening rest is not silent";
}

} // namespace
} // namespace hg::baker
