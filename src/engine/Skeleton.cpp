/*
 * Builds a skeleton from JSON and answers what its tracks show at a given time. `ReadSkeleton`
 * first folds the chain of base files into one document, then reads the bones, links them by
 * index, and reads the movements last, because their tracks are stored by bone index. Whatever is
 * wrong in the source is thrown as a `SourceError`. Once read, `Track::At` and
 * `BoneTracks::PictureAt` only search the sorted keys and change nothing.
 */
#include "engine/Skeleton.h"

#include "engine/Source.h"

#include <algorithm>

namespace hg {
namespace {

constexpr std::size_t kMaxBases = 8;

// A file with its bases folded in.
struct Merged {
    Json json;
    // Itself first, then its bases: the places where its pictures may lie.
    std::vector<std::string> files;

    // The skeleton's own folder comes before those of its bases, so a file there replaces one of
    // the same name that a base uses. When none exists, the answer is the path beside the skeleton
    // itself. `files` must not be empty.
    std::string Locate(std::string_view relative) const
    {
        for (const std::string& file : files)
            if (std::string path = Resources::Beside(file, relative); Resources::Exists(path))
                return path;
        return Resources::Beside(files.front(), relative);
    }

    const Picture* PictureNamed(const std::string& name) const
    {
        // An empty name means no picture, so a frame can make a bone show nothing.
        return name.empty() ? nullptr : &ToPicture(Locate(name));
    }
};

// A bone of a known name changes only the keys it gives and keeps its place in the list; giving
// just "z" leaves the base's picture and joint alone. An unknown name is added at the end.
void OverlayBone(std::vector<Json>& bones, const Json& bone)
{
    const auto same = std::ranges::find(bones, bone["name"], [](const Json& other) { return other["name"]; });
    if (same == bones.end())
        return bones.push_back(bone);
    for (const auto& [key, value] : bone.Members())
        same->Set(key, value);
}

// Goes down to the last base and lays each file over the result on the way back, so the more
// derived file wins. `files` fills in the opposite order, derived first. The result grows from a
// file without a base and therefore has no "base" key, which `ReadSkeleton` does not ask for.
Json WithBases(const Json& json, const std::string& file, std::vector<std::string>& files)
{
    files.push_back(file);
    Fields fields(json, "the skeleton");
    if (!fields.Has("base"))
        return json;
    // A circle never reaches a file without a base, so the count ends it. Eight bases pass as long
    // as the eighth names no further one.
    if (files.size() > kMaxBases)
        throw SourceError("its bases go round in a circle");

    const std::string baseFile = Resources::Beside(file, fields.Text("base"));
    Json merged = WithBases(ToJson(baseFile), baseFile, files);
    for (const Json& bone : fields.List("bones"))
        OverlayBone(merged.Slot("bones").EditItems(), bone);
    // Unlike a bone, a movement of the same name is replaced whole.
    for (const auto& [name, movement] : fields.Table("movements"))
        merged.Slot("movements").Set(name, movement);
    if (fields.Has("scale"))
        merged.Set("scale", fields.Raw("scale"));
    fields.RefuseOthers();
    return merged;
}

// The files count y downwards, the engine upwards: (3, 5) becomes (3, -5).
Vec2 Upwards(Vec2 point)
{
    return {point.x, -point.y};
}

Bone ReadBone(const Json& json, const Merged& source)
{
    Fields fields(json, "a bone");
    // Serves only as the default for the two axes: "scale" 2 with "scaleX" 3 rests at 3 by 2.
    const double scale = fields.Number("scale", 1);
    const std::string skeleton = fields.Text("skeleton");
    Bone bone{
        .name = fields.Text("name"),
        .joint = Upwards(fields.Point("joint")),
        .shift = Upwards(fields.Point("shift")),
        .picture = source.PictureNamed(fields.Text("picture")),
        .skeleton = skeleton.empty() ? "" : source.Locate(skeleton),
        .resting = {0, 0, fields.Number("rotation", 0), fields.Number("scaleX", scale), fields.Number("scaleY", scale),
                    fields.Number("opacity", 255)},
        .z = fields.Int("z", 0),
        .hidden = fields.Flag("hidden"),
        .blend = fields.Additive() ? Blend::Add : Blend::Normal,
        .color = fields.Tint("color"),
    };
    // Asked for only so that `RefuseOthers` accepts it; `LinkBones` reads the parent once all
    // bones exist.
    fields.Text("parent");
    fields.RefuseOthers();
    return bone;
}

std::size_t RequireBone(const Skeleton& skeleton, std::string_view name)
{
    if (const auto bone = skeleton.BoneNamed(name))
        return *bone;
    throw SourceError(fmt::format("there is no bone \"{}\"", name));
}

// A root has depth 0. More steps than there are bones means that one came up twice, so a circle
// throws instead of looping forever.
std::size_t DepthOf(const Skeleton& skeleton, std::size_t bone)
{
    std::size_t depth = 0;
    for (auto parent = skeleton.bones[bone].parent; parent; parent = skeleton.bones[*parent].parent)
        if (++depth > skeleton.bones.size())
            throw SourceError(fmt::format("the bone \"{}\" is its own ancestor", skeleton.bones[bone].name));
    return depth;
}

// `bones` must be the list from which `skeleton.bones` was read, in the same order, since both are
// used with one index. A parent may stand after its child in the file.
void LinkBones(Skeleton& skeleton, const std::vector<Json>& bones)
{
    for (std::size_t i = 0; i < bones.size(); ++i)
        if (const std::string parent = bones[i]["parent"].AsString(); !parent.empty())
            skeleton.bones[i].parent = RequireBone(skeleton, parent);

    std::vector<std::size_t> depths;
    for (std::size_t i = 0; i < bones.size(); ++i) {
        depths.push_back(DepthOf(skeleton, i));
        skeleton.poseOrder.push_back(i);
    }
    skeleton.drawOrder = skeleton.poseOrder;
    // Puts every parent before its children: with depths 1, 1, 0 the order is 2, 0, 1. Being
    // stable, both sorts keep the file's order among equals.
    std::ranges::stable_sort(skeleton.poseOrder, {}, [&](std::size_t bone) { return depths[bone]; });
    std::ranges::stable_sort(skeleton.drawOrder, {}, [&](std::size_t bone) { return skeleton.bones[bone].z; });
}

Ease ReadEase(const Json& name, Ease fallback)
{
    const auto ease = name.IsNull() ? fallback : EaseNamed(name.AsString());
    if (!ease)
        throw SourceError(fmt::format("there is no easing {}", name.Dump()));
    return *ease;
}

// Refers into the track's JSON and must not outlive it.
struct TimedValue {
    double time;
    const Json& value;
    const Json& easing;
};

// The three forms of a track as one. Values without times are spread over the movement; `steps` gives the last of them
// a share of it too.
std::vector<TimedValue> TimedValues(const Json& track, std::string_view what, double length, bool steps)
{
    // A lone value is a single key at 0 and so holds for the whole movement.
    if (!track.IsArray())
        return {{0, track, track[0]}};
    // Three values over 2 seconds stand at 0, 1 and 2; as steps, at 0, 0.67 and 1.33. The minimum
    // of 1 keeps a single value from dividing by zero.
    const double spans = std::max(1.0, static_cast<double>(track.Count()) - (steps ? 0 : 1));
    std::vector<TimedValue> values;
    for (const Json& key : track.Items()) {
        const double time =
            key.IsArray() ? ToNumber(key[0], what) : length * static_cast<double>(values.size()) / spans;
        // The searches in `At` and `PictureAt` need sorted times. Equal times are allowed and make
        // a sudden jump.
        if (!values.empty() && time < values.back().time)
            throw SourceError(fmt::format("the times of \"{}\" must not fall", what));
        values.push_back({time, key.IsArray() ? key[1] : key, key[2]});
    }
    return values;
}

BoneTracks ReadTracks(const Json& json, double length, Ease ease, const Merged& source)
{
    // "scale" fills both axes and stands before "scaleX" and "scaleY", which clear what it put
    // there and so win over it.
    constexpr std::pair<std::string_view, Channel> kChannels[] = {
        {"x", kShiftX},     {"y", kShiftY},      {"rotation", kRotation}, {"scale", kScaleX},
        {"scale", kScaleY}, {"scaleX", kScaleX}, {"scaleY", kScaleY},     {"opacity", kOpacity}};
    Fields fields(json, "a bone's tracks");
    BoneTracks tracks;
    for (const auto& [name, channel] : kChannels) {
        if (!fields.Has(name))
            continue;
        tracks.channels[channel].keys.clear();
        for (const auto& [time, value, easing] : TimedValues(fields.Raw(name), name, length, false))
            tracks.channels[channel].keys.push_back({time, ToNumber(value, name), ReadEase(easing, ease)});
    }
    if (fields.Has("picture"))
        for (const auto& [time, value, easing] : TimedValues(fields.Raw("picture"), "picture", length, true))
            tracks.frames.push_back({time, source.PictureNamed(ToText(value, "picture"))});
    fields.RefuseOthers();
    return tracks;
}

Movement ReadMovement(const std::string& name, const Json& json, const Skeleton& skeleton, const Merged& source)
{
    constexpr double kShortest = 0.01;
    Fields fields(json, name);
    Movement movement{name, fields.Number("length", 0), fields.Flag("loop")};
    // A missing length reads as 0 and is refused here too.
    if (movement.length < kShortest)
        throw SourceError(fmt::format("the movement \"{}\" needs a length", name));
    for (const Json& event : fields.List("events"))
        movement.events.push_back({ToNumber(event[0], "events"), ToText(event[1], "events")});

    const Ease ease = ReadEase(fields.Raw("ease"), Ease::SineInOut);
    // One entry for each bone, at the bone's index; a bone without keys keeps empty tracks and
    // stays at rest.
    movement.tracks.resize(skeleton.bones.size());
    for (const auto& [bone, tracks] : fields.Table("keys"))
        movement.tracks[RequireBone(skeleton, bone)] = ReadTracks(tracks, movement.length, ease, source);
    fields.RefuseOthers();
    return movement;
}

Skeleton ReadSkeleton(const Json& json, std::string_view file)
{
    Merged source;
    // Also fills `source.files`, which `Locate` needs before the first bone is read.
    source.json = WithBases(json, std::string(file), source.files);
    Fields fields(source.json, "the skeleton");
    Skeleton skeleton{std::string(file), fields.Number("scale", 1)};
    const std::vector<Json>& bones = ToList(fields.Raw("bones"), "bones");
    for (const Json& bone : bones)
        skeleton.bones.push_back(ReadBone(bone, source));
    LinkBones(skeleton, bones);
    for (const auto& [name, movement] : fields.Table("movements"))
        skeleton.movements.push_back(ReadMovement(name, movement, skeleton, source));
    fields.RefuseOthers();
    return skeleton;
}

} // namespace

// Before the first key its value holds, after the last key that one's. In between, the easing of
// the key ahead shapes the way to it. `next` is strictly later than `time` and `last` is not, so
// the divisor is above 0 even where keys share a time.
double Track::At(double time, double resting) const
{
    if (keys.empty())
        return resting;
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin() || next == keys.end())
        return next == keys.begin() ? keys.front().value : keys.back().value;
    const Key& last = *std::prev(next);
    return Lerp(last.value, next->value, next->easing((time - last.time) / (next->time - last.time)));
}

// The latest frame whose time has come counts, even if its picture is null; `resting` shows only
// before the first frame.
const Picture* BoneTracks::PictureAt(double time, const Picture* resting) const
{
    const auto next = std::ranges::upper_bound(frames, time, {}, &Frame::time);
    return next == frames.begin() ? resting : std::prev(next)->picture;
}

const Skeleton* Skeleton::Find(std::string_view file)
{
    return CachedSource(file, ReadSkeleton);
}

// Where two bones share a name, the first is found.
std::optional<std::size_t> Skeleton::BoneNamed(std::string_view name) const
{
    const auto bone = std::ranges::find(bones, name, &Bone::name);
    return bone != bones.end() ? std::optional(static_cast<std::size_t>(bone - bones.begin())) : std::nullopt;
}

} // namespace hg
