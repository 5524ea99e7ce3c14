// A skeleton file as it is kept in memory, shared by every armature that shows it.
#pragma once

#include "engine/Ease.h"
#include "engine/Renderer.h"

#include <array>
#include <string>
#include <vector>

namespace hg {

// What a bone's number tracks can change.
enum Channel : std::size_t { kShiftX, kShiftY, kRotation, kScaleX, kScaleY, kOpacity, kChannelCount };

struct Track {
    struct Key {
        double time = 0;
        double value = 0;
        Easing easing;
    };
    std::vector<Key> keys;

    double At(double time, double resting) const;
};

struct BoneTracks {
    struct Frame {
        double time = 0;
        const Picture* picture = nullptr;
    };
    std::array<Track, kChannelCount> channels;
    std::vector<Frame> frames;

    const Picture* PictureAt(double time, const Picture* resting) const;
};

struct Movement {
    struct Event {
        double time = 0;
        std::string name;
    };
    std::string name;
    double length = 0;
    bool loops = false;
    std::vector<Event> events;
    // One for each bone.
    std::vector<BoneTracks> tracks;
};

// Points are the figure's, y upwards.
struct Bone {
    std::string name;
    std::optional<std::size_t> parent;
    Vec2 joint;
    Vec2 shift;
    const Picture* picture = nullptr;
    std::string skeleton;
    std::array<double, kChannelCount> resting{};
    int z = 0;
    bool hidden = false;
    Blend blend = Blend::Normal;
    Color color;
};

struct Skeleton {
    std::string file;
    double scale = 1;
    std::vector<Bone> bones;
    std::vector<Movement> movements;
    // The bones' indices with every parent before its children, and back to front.
    std::vector<std::size_t> poseOrder;
    std::vector<std::size_t> drawOrder;

    // Null, with an error that names the file, when it is missing or malformed.
    static const Skeleton* Find(std::string_view file);
    std::optional<std::size_t> BoneNamed(std::string_view name) const;
};

} // namespace hg
