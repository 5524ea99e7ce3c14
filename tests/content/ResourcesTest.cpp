// All that code or data can ask for is baked, and all that is baked can be asked for.
#include "engine/Resources.h"
#include "Campaign.h"
#include "HeroConfig.h"
#include "SoundConfig.h"
#include "core/Tables.h"
#include "engine/Engine.h"
#include "platform/DiskFiles.h"
#include "platform/Font.h"
#include "playtest/BakedFiles.h"
#include "support/GameTest.h"
#include "util/Text.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <set>

namespace hg {
namespace {

using Names = std::set<std::string>;

// Names come out in sorted order, and an empty set gives an empty string. So the tests compare the
// result with "" and a failure prints the leftover names themselves.
std::string Listed(const Names& names)
{
    std::string list;
    for (const std::string& name : names)
        list += name + " ";
    return list;
}

bool Has(std::string_view text, std::string_view part)
{
    return text.find(part) != text.npos;
}

// What stands between double quotes in C++ or JSON, outside comments.
Names QuotedIn(std::string_view text)
{
    Names quoted;
    for (std::size_t at = 0; at < text.size(); ++at) {
        // Comments are looked for only outside strings, because a string is consumed whole below,
        // so a "//" inside quotes does not cut it short.
        if (text.substr(at, 2) == "//") {
            // The min covers a comment on a last line without a line break. There find gives npos,
            // which the loop's ++at would wrap to 0, and the scan would start over without end.
            at = std::min(text.find('\n', at), text.size());
        } else if (text.substr(at, 3) == "'\"'") {
            // The quote character as a literal is three characters long. Two are skipped here and
            // one by the loop, so its quote does not open a string.
            at += 2;
        } else if (text[at] == '"') {
            // Begins behind the opening quote. The inner loop takes a backslash together with the
            // character after it, so an escaped quote does not end the string, and it leaves `at`
            // on the closing quote for the outer loop to pass.
            const std::size_t begin = ++at;
            while (at < text.size() && text[at] != '"')
                at += text[at] == '\\' ? 2 : 1;
            // The text is kept as it is spelled in the source: an escape such as \n stays a
            // backslash and a letter.
            quoted.emplace(text.substr(begin, at - begin));
        }
    }
    return quoted;
}

std::string TextIn(const std::string& folder, std::string_view ending = {})
{
    std::string text;
    for (const std::string& file : FilesIn(folder, ending))
        text += DiskFiles().Read(std::filesystem::path(folder) / file).bytes;
    return text;
}

std::string Code()
{
    return TextIn(HONEYGUARD_SOURCE_DIR "/src");
}

std::string TablesAndLevels()
{
    // The level folder also holds pictures, hence the ending. They would otherwise be read as text
    // and searched for quotes.
    return TextIn(ResourceFolder() + "/config") + TextIn(ResourceFolder() + "/Level", ".json");
}

// "a{1,2}{x,y}" is a1x, a1y, a2x and a2y.
void Expand(const std::string& pattern, Names& names)
{
    const std::size_t open = pattern.find('{');
    // The first closing brace is taken to end the first opening one, so groups may follow each
    // other but not nest. Each call replaces the leftmost group and recurses on the rest:
    // "{text_,hero_stage_}Bear1.png" ends as text_Bear1.png and hero_stage_Bear1.png.
    const std::size_t close = pattern.find('}');
    if (open == pattern.npos)
        names.insert(pattern);
    else
        for (const std::string& choice : Util::SplitString(pattern.substr(open + 1, close - open - 1), ","))
            Expand(pattern.substr(0, open) + choice + pattern.substr(close + 1), names);
}

// The names that the code puts together from parts.
Names ComposedNames()
{
    // A set, so patterns and themes may overlap without harm.
    Names names;
    for (const char* pattern : {
             "Level/Level_map/Ground/{burrow,inside,patch,thicket}.png",
             "Level/Level_map/Ground/{ledge,pond}_{corner,edge1,edge2,nook}.png",
             "Level/Level_map/Ground/pond_{bank,deep,foam,outline}_{corner,edge1,edge2,nook}.png",
             "Level/Level_map/Ground/{path,path_verge,path_wide}_{arm,bend}.png",
             "Level/ChooseLevel_map/cloud/{1,2,3}.png",
             "ui/UiKit/dailytask_bg{1,2,3}.png",
             "config/{buffs,buildings,fruits,heroes,homes,monsters,themes,towers,weapons}.json",
         })
        Expand(pattern, names);
    for (const std::string& theme : Tables::Themes().Keys()) {
        if (theme == "common") // only a legend
            continue;
        const ConfigNode row = Tables::Themes().GetChildByName(theme);
        // A Coast of "pond" would give eight names: pond_corner to pond_nook, and
        // pond_outline_corner to pond_outline_nook.
        for (const std::string& coast : {row.GetString("Coast"), row.GetString("Coast") + "_outline"})
            Expand("Level/Level_map/Ground/" + coast + "_{corner,edge1,edge2,nook}.png", names);
        Expand("Level/Level_map/Ground/" + row.GetString("Rock") + "{1,2}.png", names);
        for (const char* pictures : {"{decor,fringe,scenery}{1,2,3}.png", "{hanging,pebbles,water}{1,2}.png",
                                     "{decor4,mote,paving_arm,paving_bend}.png", "sky.jpg"})
            Expand("Level/Theme/" + theme + "/" + pictures, names);
        names.insert("Level/ChooseLevel_map/island/" + theme + ".png");
    }
    for (const HeroRow& hero : HeroConfig)
        Expand(std::string("ui/UiKit/{text_,hero_stage_}") + hero.towerType + ".png", names);
    for (int level = 1; level <= kLevelCount; ++level)
        names.insert(fmt::format("Level/Level{}.json", level));
    return names;
}

// A name may leave out its folders. A sound's WAV name also names the music that is baked as Ogg Vorbis instead.
bool NamesFile(std::string_view name, std::string_view file)
{
    std::string wanted(Resources::Name(name));
    // The ending is swapped only while an .ogg file is being compared, so the same name still
    // matches a .wav file.
    if (wanted.ends_with(".wav") && file.ends_with(".ogg"))
        wanted.replace(wanted.size() - 4, 4, ".ogg");
    // The match has to start at the file's beginning or right behind a slash: "b.png" fits
    // "ui/b.png" but not "ui/ab.png". Equal sizes are tested first, because the index of the
    // character before the match would wrap below zero there.
    return file.ends_with(wanted) && (file.size() == wanted.size() || file[file.size() - wanted.size() - 1] == '/');
}

bool IsFileName(std::string_view name)
{
    const auto ending = std::filesystem::path(name).extension();
    // Leaves out pieces that the code completes elsewhere: format patterns with a brace, bare
    // endings and tails such as "_1.png". The dot needs its own test, since ".anim.json" has the
    // extension .json.
    const bool isWhole = !Has(name, "{") && !name.starts_with('.') && !name.starts_with('_');
    return isWhole && Names{".png", ".jpg", ".json", ".wav", ".fnt"}.contains(ending.string());
}

// What is quoted right after one of the leads. A lead that ends in "(…" may have other arguments before the name.
Names QuotedAfter(const std::string& text, std::initializer_list<std::string_view> leads)
{
    Names names;
    for (std::string_view lead : leads) {
        const bool skipsArguments = lead.ends_with("(…");
        // The "…" is a mark for this function and does not stand in the searched text, so it is
        // cut off. A lead without it stays whole, as find then gives npos.
        lead = lead.substr(0, lead.find("…"));
        for (std::size_t at = 0; (at = text.find(lead, at)) != text.npos;) {
            at += lead.size();
            // Goes on to the first quote, closing parenthesis or semicolon. Stopping at the latter
            // two keeps a call without a quoted argument from picking up a string of a later
            // statement.
            if (skipsArguments)
                at = text.find_first_of("\");", at);
            // A lead that is followed by anything but a quote, such as a variable, gives no name.
            if (text[at] == '"')
                names.insert(text.substr(at + 1, text.find('"', at + 1) - at - 1));
        }
    }
    // A name ending in '_' is a front part that still gets a number or word. Whole file names are
    // dropped because AskedFor already takes them from QuotedIn.
    std::erase_if(names,
                  [](const std::string& name) { return name.empty() || name.ends_with('_') || IsFileName(name); });
    // Fails when none of the leads finds a name, so that renaming a function cannot quietly empty
    // a check. One dead lead among several that still find names goes unnoticed.
    EXPECT_FALSE(names.empty()) << *leads.begin();
    return names;
}

// The files that are named without their folder and ending.
Names ShortNames(const std::string& text)
{
    Names effects = QuotedAfter(text, {"Effect::Create(", "AddSceneEffect(", "SetModelEffect(…", "AppearFromEffect(…",
                                       "Effect\": ", "Effect = ", "EffectName = ", "Eft = ", "Finger[] = "});
    // Added by hand, whether or not a lead finds them. An effect whose name stands behind none of
    // the leads has to join them, or its file is reported as unused.
    effects.insert({"build", "gorbek", "Bear1_skill"});

    Names names;
    // An effect's name is both folder and file: "build" becomes anim/Effect/build/build.anim.json.
    for (const std::string& effect : effects)
        names.insert(fmt::format("anim/Effect/{0}/{0}.anim.json", effect));
    // A sound for which gSoundTable holds text is not added here. The others count as file names
    // themselves, and NamesFile lets their .wav stand for an .ogg as well.
    for (const std::string& sound : QuotedAfter(text, {"SoundEffect(", "PlayMusic(", "Sound\": ", "Snd\": "}))
        if (gSoundTable[sound].empty())
            names.insert("sound/win32/" + sound + ".wav");
    for (const std::string& icon : QuotedAfter(text, {"\"Icon\": "}))
        names.insert("ui/Icon/" + icon + ".png");
    for (const std::string& icon : QuotedAfter(text, {"\"TaskIcon\": "}))
        names.insert(Resources::Beside("ui/UiKit/", icon + ".png"));
    return names;
}

// Both checks go by this one list, so a file that it overlooks counts as unused, and no file can vanish unnoticed.
Names AskedFor()
{
    const std::string text = Code() + TablesAndLevels();
    Names names = QuotedIn(text);
    std::erase_if(names, [](const std::string& name) { return !IsFileName(name); });
    // No screen shows a chapter's own pictures.
    for (const ChapterEntry& chapter : g_Chapters)
        for (const char* picture : {chapter.BtnIcon, chapter.NameIcon, chapter.Pic})
            names.erase(picture);
    // Merged after the erasure above, so a chapter picture that one of these two also names would
    // stay asked for.
    names.merge(ShortNames(text));
    names.merge(ComposedNames());
    return names;
}

// Builds it as the game would, which reads whatever it names in turn.
void Load(const std::string& file)
{
    // Has to be tested first: such a name also ends in ".json" and would pass for a layout under
    // ui/ or scene/. Files of no kind listed here, such as pictures, are left alone.
    if (file.ends_with(".anim.json"))
        Armature::Create(file);
    else if (file.starts_with("particles/") && file.ends_with(".json"))
        Particles::Create(file);
    else if ((file.starts_with("ui/") || file.starts_with("scene/")) && file.ends_with(".json"))
        Layout::Load(file);
    else if (file.ends_with(".fnt"))
        BitmapLabel::Create(file, "");
}

// Notes each read before passing it on, so that NoneIsUnused can tell which files were opened
// while others were loading.
class WatchedDisk : public DiskFiles {
public:
    FileContent Read(const std::string& path, std::optional<std::size_t> limit) override
    {
        // Makes the path relative to the resource folder, the form that the names in `baked` have.
        // This works on the path's text alone, so a file that does not exist is noted too.
        read.insert(std::filesystem::path(path).lexically_relative(ResourceFolder()));
        return DiskFiles::Read(path, limit);
    }

    Names read;
};

class BakedResources : public GameTest {
protected:
    void SetUp() override
    {
        StartBlank();
        // The disk is put in after the start, so it notes what is read from here on.
        GetServices().files = &disk;
        // Files with "ledger" in their name are left out of `baked`, so no test expects them to be
        // loaded or asked for.
        std::erase_if(baked, [](const std::string& file) { return Has(file, "ledger"); });
    }

    bool IsBaked(std::string_view name) const
    {
        return std::ranges::any_of(baked, [=](const std::string& file) { return NamesFile(name, file); });
    }

    std::vector<std::string> baked = FilesIn(ResourceFolder());
    WatchedDisk disk;
};

TEST_F(BakedResources, AllLoadWithAllThatTheyName)
{
    Tables::Check();
    // Skeletons come from their own list. An .anim.json file that is baked but not in that list is
    // skipped by the next loop too, as it is not built on its own.
    for (const std::string& file : BakedSkeletons())
        Load(file);
    for (const std::string& file : baked)
        if (!file.ends_with(".anim.json"))
            Load(file);
    for (const std::string& file : BakedPictures())
        EXPECT_TRUE(LoadBitmap(ResourceFolder() + "/" + file)) << file;
}

TEST_F(BakedResources, HoldEveryFileThatCodeTablesAndLevelsName)
{
    Names missing = AskedFor();
    // What remains are names without a file. NoneIsUnused looks the other way, from files to
    // names, with the same NamesFile.
    std::erase_if(missing, [this](const std::string& name) { return IsBaked(name); });
    EXPECT_EQ(Listed(missing), "");
}

TEST_F(BakedResources, HoldEveryMovementThatIsPlayed)
{
    Names movements;
    for (const std::string& file : BakedSkeletons())
        for (const std::string& movement : Armature::Create(file)->MovementNames())
            movements.insert(movement);
    // The movements of all skeletons are pooled, so this proves that a played name exists in some
    // skeleton, not that the one playing it has it.
    EXPECT_THAT(QuotedAfter(Code() + TablesAndLevels(), {"Play(", "RunAnim(", "GetHeroModel(", "\"ActName\": "}),
                testing::IsSubsetOf(movements));
}

TEST_F(BakedResources, TheSystemFontHasEveryCharacterOfEveryText)
{
    const Font font;
    Names lacking;
    for (const std::string& text : QuotedIn(Code() + TextIn(ResourceFolder(), ".json")))
        for (const char32_t character : Utf8::Decode(text))
            if (character > U' ' && !font.Has(character))
                lacking.insert(Utf8::Encode({&character, 1}));
    EXPECT_EQ(Listed(lacking), "");
    // A character that the font is expected to lack. Without it, a Has that said yes to everything
    // would pass the loop above.
    EXPECT_FALSE(font.Has(U'\U0001F43B'));
}

// A lacking word is an error in the test that shows it, but no test shows every number.
TEST_F(BakedResources, TheBitmapFontsHaveEveryDigit)
{
    for (const std::string& file : FilesIn(ResourceFolder(), ".fnt"))
        if (!file.ends_with("/text_shop.fnt"))
            BitmapLabel::Create(file, "0123456789");
}

TEST_F(BakedResources, NoneIsUnused)
{
    const Names named = AskedFor();
    const auto isNamed = [&](const std::string& file) {
        return std::ranges::any_of(named, [&](const std::string& name) { return NamesFile(name, file); });
    };
    const auto skeletons = BakedSkeletons();
    // Reads made while the lists were gathered must not count as use.
    disk.read.clear();
    Names unused;
    for (const std::string& file : baked) {
        // Such a base is an animation file outside the skeleton list: it has to be named but is
        // not built alone. The binary search relies on the list being sorted.
        const bool isBase = file.ends_with(".anim.json") && !std::ranges::binary_search(skeletons, file);
        if (!isNamed(file))
            unused.insert(file);
        else if (!isBase)
            Load(file);
    }
    // Done after the loop, because a file listed early may be read by one that loads later. An
    // unnamed file is not loaded itself, so what it alone would read is reported along with it.
    std::erase_if(unused, [this](const std::string& file) { return disk.read.contains(file); });
    EXPECT_EQ(Listed(unused), "") << "delete them, or say in `ComposedNames` or `ShortNames` how they are asked for";
}

} // namespace
} // namespace hg
