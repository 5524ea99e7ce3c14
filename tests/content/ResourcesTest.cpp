// All that code or data can ask for is baked, and all that is baked can be asked for.
#include "engine/Resources.h"
#include "Campaign.h"
#include "Ui/upgrade/HeroConfig.h"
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
        if (text.substr(at, 2) == "//") {
            at = std::min(text.find('\n', at), text.size());
        } else if (text.substr(at, 3) == "'\"'") {
            at += 2;
        } else if (text[at] == '"') {
            const std::size_t begin = ++at;
            while (at < text.size() && text[at] != '"')
                at += text[at] == '\\' ? 2 : 1;
            quoted.emplace(text.substr(begin, at - begin));
        }
    }
    return quoted;
}

std::string TextIn(const std::string& folder, std::string_view ending = {})
{
    std::string text;
    for (const std::string& file : FilesIn(folder, ending))
        text += DiskFiles().Read(folder + "/" + file).bytes;
    return text;
}

std::string Code()
{
    return TextIn(HONEYGUARD_SOURCE_DIR "/src");
}

std::string TablesAndLevels()
{
    return TextIn(ResourceFolder() + "/config") + TextIn(ResourceFolder() + "/Level", ".json");
}

// "a{1,2}{x,y}" is a1x, a1y, a2x and a2y.
void Expand(const std::string& pattern, Names& names)
{
    const std::size_t open = pattern.find('{');
    const std::size_t close = pattern.find('}');
    if (open == pattern.npos)
        names.insert(pattern);
    else
        for (const std::string& choice : Util::SplitString(pattern.substr(open + 1, close - open - 1), ","))
            Expand(pattern.substr(0, open) + choice + pattern.substr(close + 1), names);
}

// The names that the code puts together from parts, other than a quoted name and its folder or ending.
Names ComposedNames()
{
    Names names;
    for (const char* pattern : {
             "Level/Level_map/Ground/{cliff1,cliff2,cliff3,burrow,patch,thicket,land,land_lip,land_outline}.png",
             "Level/Level_map/Ground/{pond,pond_bank,pond_outline,pond_shallows}.png",
             "Level/Level_map/Ground/{land,land_lip,land_outline}_nook_{low,high}.png",
             "Level/Level_map/Ground/{path,path_verge,path_wide,path_worn}_{arm,bend}.png",
             "Level/ChooseLevel_map/cloud/{1,2,3}.png",
             "ui/UiKit/dailytask_bg{1,2,3}.png",
         })
        Expand(pattern, names);
    for (const std::string& theme : Tables::Themes().Keys()) {
        if (theme == "common") // only a legend
            continue;
        Expand("Level/Theme/" + theme + "/{decor1,decor2,decor3,decor4,scenery1,scenery2,scenery3,mote}.png", names);
        Expand("Level/Theme/" + theme + "/{pebbles1.png,pebbles2.png,water1.png,water2.png,sky.jpg}", names);
        names.insert("Level/ChooseLevel_map/island/" + theme + ".png");
    }
    for (const HeroRow& hero : HeroConfig)
        Expand(std::string("ui/UiKit/{text_,hero_stage_}") + hero.towerType + ".png", names);
    for (int level = 1; level <= kLevelCount; ++level)
        names.insert(fmt::format("Level/Level{}.json", level));
    return names;
}

// A name may leave out its folders.
bool NamesFile(std::string_view name, std::string_view file)
{
    name = Resources::Name(name);
    return file.ends_with(name) && (file.size() == name.size() || file[file.size() - name.size() - 1] == '/');
}

bool IsFileName(std::string_view name)
{
    const auto ending = std::filesystem::path(name).extension();
    const bool isWhole = !Has(name, "{") && !name.starts_with('.') && !name.starts_with('_');
    return isWhole && Names{".png", ".jpg", ".json", ".wav", ".fnt"}.contains(ending.string());
}

// Builds it as the game would, which reads whatever it names in turn.
void Load(const std::string& file)
{
    if (file.ends_with(".anim.json"))
        Armature::Create(file);
    else if (file.starts_with("particles/") && file.ends_with(".json"))
        Particles::Create(file);
    else if ((file.starts_with("ui/") || file.starts_with("scene/")) && file.ends_with(".json"))
        Layout::Load(file);
    else if (file.ends_with(".fnt"))
        BitmapLabel::Create(file, "");
}

class WatchedDisk : public DiskFiles {
public:
    FileContent Read(const std::string& path, std::optional<std::size_t> limit) override
    {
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
        GetServices().files = &disk;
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
    Names missing = QuotedIn(Code() + TablesAndLevels());
    std::erase_if(missing, [](const std::string& name) { return !IsFileName(name); });
    ASSERT_THAT(missing, testing::Contains("fight.wav"));
    missing.merge(ComposedNames());
    // No screen shows a chapter's own pictures.
    for (const ChapterEntry& chapter : g_Chapters)
        for (const char* picture : {chapter.BtnIcon, chapter.NameIcon, chapter.Pic})
            missing.erase(picture);
    std::erase_if(missing, [this](const std::string& name) { return IsBaked(name); });
    EXPECT_EQ(Listed(missing), "");
}

// The names that go without an ending, by what stands before them.
TEST_F(BakedResources, HoldEveryEffectSoundIconAndMovementThatIsNamedInShort)
{
    const std::string text = Code() + TablesAndLevels();
    const auto namesAfter = [&](std::initializer_list<std::string> leads) {
        Names names;
        for (const std::string& lead : leads)
            for (std::size_t at = 0; (at = text.find(lead + '"', at)) != text.npos;) {
                at += lead.size() + 1;
                names.insert(text.substr(at, text.find('"', at) - at));
            }
        std::erase_if(names,
                      [](const std::string& name) { return name.empty() || name.ends_with('_') || IsFileName(name); });
        EXPECT_FALSE(names.empty()) << *leads.begin();
        return names;
    };
    for (const std::string& effect : namesAfter({"Effect::Create(", "ShowEffect(", "ShowSpark(", "Effect\": "}))
        EXPECT_TRUE(IsBaked(fmt::format("anim/Effect/{0}/{0}.anim.json", effect))) << effect;
    const std::string soundSets = TextIn(HONEYGUARD_SOURCE_DIR "/src", "SoundConfig.cpp");
    for (const std::string& sound : namesAfter({"SoundEffect(", "PlayMusic(", "Sound\": ", "Snd\": "}))
        EXPECT_TRUE(IsBaked("sound/win32/" + sound + ".wav") || Has(soundSets, '"' + sound + '"')) << sound;
    for (const std::string& icon : namesAfter({"\"Icon\": "}))
        EXPECT_TRUE(IsBaked("ui/Icon/" + icon + ".png")) << icon;
    for (const std::string& icon : namesAfter({"\"TaskIcon\": "}))
        EXPECT_TRUE(Resources::Exists("ui/UiKit/" + icon + ".png")) << icon;

    Names movements;
    for (const std::string& file : BakedSkeletons())
        for (const std::string& movement : Armature::Create(file)->MovementNames())
            movements.insert(movement);
    EXPECT_THAT(namesAfter({"Play(", "RunAnim(", "GetHeroModel(", "\"ActName\": "}), testing::IsSubsetOf(movements));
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
    EXPECT_FALSE(font.Has(U'\U0001F43B'));
}

TEST_F(BakedResources, NoneIsUnused)
{
    Names named = QuotedIn(Code() + TablesAndLevels());
    named.merge(ComposedNames());
    const auto isNamed = [&](const std::string& file) {
        // Limbs have names like "body", which would be found anywhere.
        const bool isLimb = file.starts_with("anim/") && file.ends_with(".png");
        const bool byStem = !isLimb && named.contains(std::filesystem::path(file).stem().stem());
        return byStem || std::ranges::any_of(named, [&](const std::string& name) { return NamesFile(name, file); });
    };
    const auto skeletons = BakedSkeletons();
    disk.read.clear();
    Names unused;
    for (const std::string& file : baked) {
        const bool isBase = file.ends_with(".anim.json") && !std::ranges::binary_search(skeletons, file);
        if (!isNamed(file))
            unused.insert(file);
        else if (!isBase)
            Load(file);
    }
    std::erase_if(unused, [this](const std::string& file) { return disk.read.contains(file); });
    EXPECT_EQ(Listed(unused), "");
}

} // namespace
} // namespace hg
