/*
 * Turns the share of time that has passed into the share of the way covered. The basic curves are
 * written as ease-ins, and Backwards and BothWays derive the other forms from them; the bounce is
 * written directly as an ease-out. Easing's call operator settles both ends itself, so the curves
 * need not be exact there.
 */
#include "engine/Ease.h"

#include "engine/Geometry.h"

#include <algorithm>
#include <array>

namespace hg {
namespace {

// In the order of `Ease`.
constexpr std::array<std::string_view, 21> kNames{
    "Linear",    "SineIn",     "SineOut",   "SineInOut", "QuadIn", "QuadOut", "QuadInOut",
    "CubicIn",   "CubicOut",   "ExpoIn",    "ExpoOut",   "BackIn", "BackOut", "BackInOut",
    "ElasticIn", "ElasticOut", "BounceOut", "Step",      "In",     "Out",     "InOut"};
// Checks the count but not the order. EaseNamed turns an index into an Ease, so a new shape needs
// the same place in both lists.
static_assert(kNames.size() == static_cast<std::size_t>(Ease::InOut) + 1);

double Sine(double t)
{
    return 1 - std::cos(t * kPi / 2);
}
double Quad(double t)
{
    return t * t;
}
double Cubic(double t)
{
    return t * t * t;
}
// Starts at 2^-10, about 0.001, instead of 0; the call operator hides that small step.
double Expo(double t)
{
    return std::exp2(10 * (t - 1));
}

double Back(double t)
{
    constexpr double kOvershoot = 1.70158; // a tenth of the way
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

// The cosine is 1 at t = 1, so the growing swings finish on the target.
double Elastic(double t)
{
    constexpr double kPeriod = 0.3;
    return Expo(t) * std::cos((t - 1) * 2 * kPi / kPeriod);
}

// A fall and three ever smaller hops, all under one gravity.
double Bounce(double t)
{
    // Time is stretched to 0..2.75. The fall lands at x = 1, the first hop spans 1 to 2 and dips
    // to 0.75 at 1.5, and the smallest curve is the one in progress.
    const double x = t * 2.75;
    const auto hop = [x](double peak, double halfWidth) { return 1 - Quad(halfWidth) + Quad(x - peak); };
    return std::min({hop(0, 1), hop(1.5, 0.5), hop(2.25, 0.25), hop(2.625, 0.125)});
}

// Quad at 0.25 becomes 1 - 0.75² = 0.4375.
double Backwards(auto curve, double t)
{
    return 1 - curve(1 - t);
}
// Each half runs the curve at half size: Quad gives 0.125 at 0.25 and 0.875 at 0.75.
double BothWays(auto curve, double t)
{
    return t < 0.5 ? curve(2 * t) / 2 : 1 - curve(2 - 2 * t) / 2;
}

} // namespace

double Easing::operator()(double t) const
{
    // Step relies on this line for its jump to 1.
    if (t <= 0 || t >= 1)
        return t <= 0 ? 0 : 1;
    const auto power = [this](double x) { return std::pow(x, rate); };
    // clang-format off
    switch (shape) {
    case Ease::Linear:     return t;
    case Ease::SineIn:     return Sine(t);
    case Ease::SineOut:    return Backwards(Sine, t);
    case Ease::SineInOut:  return BothWays(Sine, t);
    case Ease::QuadIn:     return Quad(t);
    case Ease::QuadOut:    return Backwards(Quad, t);
    case Ease::QuadInOut:  return BothWays(Quad, t);
    case Ease::CubicIn:    return Cubic(t);
    case Ease::CubicOut:   return Backwards(Cubic, t);
    case Ease::ExpoIn:     return Expo(t);
    case Ease::ExpoOut:    return Backwards(Expo, t);
    case Ease::BackIn:     return Back(t);
    case Ease::BackOut:    return Backwards(Back, t);
    case Ease::BackInOut:  return BothWays(Back, t);
    case Ease::ElasticIn:  return Elastic(t);
    case Ease::ElasticOut: return Backwards(Elastic, t);
    case Ease::BounceOut:  return Bounce(t);
    case Ease::Step:       return 0;
    case Ease::In:         return power(t);
    // The inverse power, not the mirrored one: rate 2 at 0.25 gives 0.5, where QuadOut gives
    // 0.4375.
    case Ease::Out:        return std::pow(t, 1 / rate);
    case Ease::InOut:      return BothWays(power, t);
    }
    // clang-format on
    return t;
}

std::optional<Ease> EaseNamed(std::string_view name)
{
    const auto* found = std::ranges::find(kNames, name);
    return found != kNames.end() ? std::optional(static_cast<Ease>(found - kNames.begin())) : std::nullopt;
}

} // namespace hg
