// The shapes that a tween can take.
#pragma once

#include <optional>
#include <string_view>

namespace hg {

enum class Ease {
    Linear,
    SineIn,
    SineOut,
    SineInOut,
    QuadIn,
    QuadOut,
    QuadInOut,
    CubicIn,
    CubicOut,
    ExpoIn,
    ExpoOut,
    BackIn,
    BackOut,
    BackInOut,
    ElasticIn,
    ElasticOut,
    BounceOut,
    // Holds the old value until the end.
    Step,
    // The powers of `Easing`'s rate: t^rate, t^(1/rate), and t^rate mirrored about the middle.
    In,
    Out,
    InOut,
};

struct Easing {
    Ease shape;
    double rate;

    constexpr Easing(Ease shape = Ease::Linear, double rate = 2) : shape(shape), rate(rate) {}

    // How far along the way a tween is when that share of its time has passed.
    double operator()(double time) const;
};

std::optional<Ease> EaseNamed(std::string_view name);

} // namespace hg
