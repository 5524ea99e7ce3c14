/*
 * Reads a file of recipes and turns each sound into a job. ParseLine takes one line at a time: a
 * heading opens a new Recipe, and each layer line after it joins the latest one. Tables map the
 * words of the format to waves, notes and members of Layer. All parsing and checking happens in
 * RecipeJobs, so a mistake is reported with its line before any sound is made; the synthesis in
 * BakeRecipe runs only when a job does.
 */
#include "baker/sound/Recipe.h"

#include "baker/sound/Layer.h"
#include "baker/sound/Orchestra.h"

#include <fmt/format.h>

#include <map>

namespace hg::baker {
namespace {

constexpr double kLongestTime = 30;
constexpr double kHighestHertz = 20000;

template <class T>
using Table = std::map<std::string, T>;

const Table<Wave> kWaves{{"sine", Wave::Sine},     {"triangle", Wave::Triangle}, {"saw", Wave::Saw},
                         {"square", Wave::Square}, {"noise", Wave::Noise},       {"voice", Wave::Voice},
                         {"notes", Wave::Notes}};

// The mouth's resonances in hertz; "m" is a hum.
const Table<std::array<double, 3>> kVowels{{"a", {800, 1200, 2700}}, {"e", {530, 1850, 2600}},
                                           {"i", {310, 2250, 3000}}, {"o", {500, 850, 2600}},
                                           {"u", {330, 750, 2400}},  {"m", {250, 1050, 2200}}};

// Program numbers count from 0. The drums have no program of their own and use kDrumKit, which
// PlayNotes recognises.
const Table<int> kInstruments{{"celesta", 8},     {"glockenspiel", 9}, {"musicbox", 10},   {"vibraphone", 11},
                              {"marimba", 12},    {"xylophone", 13},   {"bells", 14},      {"pizzicato", 45},
                              {"harp", 46},       {"timpani", 47},     {"trumpet", 56},    {"tuba", 58},
                              {"horn", 60},       {"brass", 61},       {"bassoon", 70},    {"flute", 73},
                              {"woodblock", 115}, {"taiko", 116},      {"drums", kDrumKit}};

const Table<int> kNoteNames{{"C", 0},  {"C#", 1}, {"D", 2},  {"Eb", 3}, {"E", 4},   {"F", 5},
                            {"F#", 6}, {"G", 7},  {"Ab", 8}, {"A", 9},  {"Bb", 10}, {"B", 11}};

// The member a word sets, and the limits of its value, both included. A new setting that is a
// plain number needs only a row in kNumbers.
struct NumberSetting {
    double Layer::*member;
    double least, most;
};

const Table<NumberSetting> kNumbers{
    {"at", {&Layer::at, 0, kLongestTime}}, {"for", {&Layer::length, 0.001, kLongestTime}},
    {"gain", {&Layer::gain, 0, 10}},       {"attack", {&Layer::attack, 0, kLongestTime}},
    {"decay", {&Layer::decay, 0, 20}},     {"q", {&Layer::resonance, 0.1, 50}},
    {"throat", {&Layer::throat, 0.2, 4}},  {"breath", {&Layer::breath, 0, 10}},
    {"times", {&Layer::times, 1, 100}},    {"step", {&Layer::step, 0, kLongestTime}},
    {"rise", {&Layer::rise, -24, 24}},     {"fade", {&Layer::fade, 0, 2}}};
const Table<Glide Layer::*> kGlides{
    {"hz", &Layer::pitch}, {"low", &Layer::low}, {"high", &Layer::high}, {"band", &Layer::band}};
const Table<std::array<double, 2> Layer::*> kPairs{
    {"vibrato", &Layer::vibrato}, {"tremolo", &Layer::tremolo}, {"ring", &Layer::ring}};

// One sound while its lines are read. The place is that of its heading, and the text gathers the
// heading and layer lines as written, without comments and blank lines.
struct Recipe {
    std::string name;
    std::string place;
    std::string text;
    double level = kEffectLevel;
    double room = 0;
    std::vector<Layer> layers;
};

// The kind only serves the message, as in "there is no vowel 'x'". The reference points into the
// table, which must outlive it.
template <class T>
const T& LookUp(const Table<T>& table, const std::string& name, const char* kind)
{
    if (!table.contains(name))
        throw std::runtime_error(fmt::format("there is no {} '{}'", kind, name));
    return table.at(name);
}

double ParseBetween(const std::string& text, double least, double most)
{
    const double number = ParseNumber(text);
    if (number < least || number > most)
        throw std::runtime_error(fmt::format("{} is not between {} and {}", text, least, most));
    return number;
}

std::array<std::string, 2> SplitInTwo(const std::string& text, char separator)
{
    const auto halves = Split(text, separator);
    if (halves.size() != 2)
        throw std::runtime_error(fmt::format("'{}' needs one '{}'", text, separator));
    return {halves[0], halves[1]};
}

// Reads one frequency or several joined by '>': "800>200" becomes the points 800 and 200.
Glide ParseGlide(const std::string& text)
{
    Glide glide;
    for (const std::string& hertz : Split(text, '>'))
        glide.push_back(ParseBetween(hertz, 1, kHighestHertz));
    return glide;
}

// Sorted by resonance rather than by letter, so that each of the three is a glide through the
// word. "ae" gives 800 to 530, 1200 to 1850, and 2700 to 2600.
std::array<Glide, 3> ParseVowels(const std::string& letters)
{
    std::array<Glide, 3> formants;
    for (const char letter : letters)
        for (size_t i = 0; i < formants.size(); ++i)
            formants[i].push_back(LookUp(kVowels, {letter}, "vowel")[i]);
    return formants;
}

// "C4" is middle C; a plain number is a MIDI key.
int ParseKey(const std::string& text)
{
    // Empty text goes this way too, so that front() is never called on it and size() - 1 below
    // cannot wrap round. A fraction is cut off: "60.5" is key 60.
    if (text.empty() || std::isdigit(static_cast<unsigned char>(text.front())))
        return ParseBetween(text, 0, 127);
    // The octave is the last character alone, and all before it is the name. "Eb3" is 3 + 12 * (3
    // + 1) = 51, and "C4" is 0 + 12 * (4 + 1) = 60.
    const size_t last = text.size() - 1;
    return LookUp(kNoteNames, text.substr(0, last), "note") + 12 * (ParseNumber(text.substr(last)) + 1);
}

// Tries the special kinds of value first and leaves the rest to the table of numbers. A repeated
// setting replaces the earlier value, except for keys, which add up.
void Set(Layer& layer, const std::string& key, const std::string& value)
{
    if (kGlides.contains(key)) {
        layer.*kGlides.at(key) = ParseGlide(value);
    } else if (kPairs.contains(key)) {
        const auto [first, second] = SplitInTwo(value, ',');
        layer.*kPairs.at(key) = {ParseNumber(first), ParseNumber(second)};
    } else if (key == "say" && !value.empty()) {
        // A "say" without letters does not get here but falls through to the last branch, which
        // rejects it as an unknown setting.
        layer.formants = ParseVowels(value);
    } else if (key == "on") {
        layer.program = LookUp(kInstruments, value, "instrument");
    } else if (key == "keys") {
        for (const std::string& note : Split(value, ','))
            layer.keys.push_back(ParseKey(note));
    } else {
        // An unknown word fails here, since no earlier branch has claimed it.
        const auto [member, least, most] = LookUp(kNumbers, key, "setting");
        layer.*member = ParseBetween(value, least, most);
    }
}

Layer ParseLayer(const std::vector<std::string>& words)
{
    // ParseLine passes on no empty line, so the first word exists.
    Layer layer{.wave = LookUp(kWaves, words[0], "kind of layer")};
    for (size_t i = 1; i < words.size(); ++i) {
        const auto [key, value] = SplitInTwo(words[i], '=');
        Set(layer, key, value);
    }
    // Checked after the loop because the settings may come in any order, and the length may follow
    // the attack.
    if (layer.attack >= layer.length)
        throw std::runtime_error("the attack outlasts the layer");
    // Both sides are truth values, and equal ones are wrong: notes without keys give true and
    // true, a sine with keys gives false and false.
    if ((layer.wave == Wave::Notes) == layer.keys.empty())
        throw std::runtime_error("notes, and only notes, have keys");
    return layer;
}

Recipe ParseHeading(const std::vector<std::string>& words, const std::string& place)
{
    if (words.size() < 2)
        throw std::runtime_error("the sound has no name");
    Recipe recipe{.name = words[1], .place = place};
    for (size_t i = 2; i < words.size(); ++i) {
        const auto [key, value] = SplitInTwo(words[i], '=');
        if (key == "level")
            recipe.level = ParseBetween(value, -50, 0);
        else if (key == "room")
            recipe.room = ParseBetween(value, 0, 2);
        else
            throw std::runtime_error(fmt::format("there is no setting '{}'", key));
    }
    return recipe;
}

void ParseLine(const std::string& line, const std::string& place, std::vector<Recipe>& recipes)
{
    // Blank lines and comments return before the text is added to, so changing them leaves a
    // recipe's text as it was.
    const auto words = SplitAtSpaces(line);
    if (words.empty() || words[0].starts_with('#'))
        return;
    if (words[0] == "sound")
        recipes.push_back(ParseHeading(words, place));
    else if (recipes.empty())
        throw std::runtime_error("a layer before the first sound");
    else
        recipes.back().layers.push_back(ParseLayer(words));
    // Either branch that gets this far leaves at least one recipe, so back() is valid. A heading
    // becomes the first line of its own text.
    recipes.back().text += line + '\n';
}

Bytes BakeRecipe(const Recipe& recipe)
{
    Signal mix;
    for (const Layer& layer : recipe.layers)
        AddLayer(mix, layer);
    // The level is set after the reverberation, so it applies to the sound with its echoes. A room
    // of 0 adds no echoes, only the silent time they would have taken.
    return MasterEffect(Reverberate(mix, recipe.room), recipe.level);
}

} // namespace

std::vector<Job> RecipeJobs(const fs::path& sources, const fs::path& file)
{
    std::vector<Recipe> recipes;
    // Every line is counted, blank ones and comments too, so the number agrees with an editor's.
    for (int number = 0; const std::string& line : Split(ReadFile(sources / file), '\n')) {
        const std::string place = fmt::format("{}:{}", (sources / file).string(), ++number);
        try {
            ParseLine(line, place, recipes);
        } catch (const std::exception& error) {
            // The parsers know nothing of files, so the place is added to their message here.
            throw SourceError(place, error.what());
        }
    }
    std::vector<Job> jobs;
    jobs.reserve(recipes.size());
    // Jobs wait until the last line is read, as a recipe may gain layers until then. Each captures
    // a copy of its recipe, because the list is gone when the job runs.
    for (const Recipe& recipe : recipes)
        jobs.push_back(
            {recipe.place, {(file.parent_path() / SoundFile(recipe.name)).generic_string()}, recipe.text, [recipe] {
                 return std::vector{BakeRecipe(recipe)};
             }});
    return jobs;
}

} // namespace hg::baker
