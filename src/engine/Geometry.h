// Points, sizes, boxes, transforms and colours. Lengths are design points, y upwards.
#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <type_traits>

namespace hg {

inline constexpr double kPi = 3.14159265358979323846;

constexpr double Radians(double degrees)
{
    return degrees * kPi / 180;
}
constexpr double Degrees(double radians)
{
    return radians * 180 / kPi;
}

// Lets whole and fractional numbers mix inside braces.
template <class T>
concept Number = std::is_arithmetic_v<T>;

struct Vec2 {
    double x = 0;
    double y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(Number auto x, Number auto y) : x(static_cast<double>(x)), y(static_cast<double>(y)) {}

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(double factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(double divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr bool operator==(const Vec2&) const = default;

    constexpr double Dot(Vec2 other) const { return x * other.x + y * other.y; }
    constexpr double LengthSquared() const { return Dot(*this); }
    double Length() const { return std::sqrt(LengthSquared()); }
    // The same direction at length 1; zero stays zero.
    Vec2 Normalized() const { return LengthSquared() > 0 ? *this / Length() : *this; }
    // The direction in degrees, anticlockwise from the right.
    double Angle() const { return Degrees(std::atan2(y, x)); }
    static Vec2 FromAngle(double degrees) { return {std::cos(Radians(degrees)), std::sin(Radians(degrees))}; }
};

inline double Distance(Vec2 a, Vec2 b)
{
    return (a - b).Length();
}
constexpr double Lerp(double from, double to, double share)
{
    return from + (to - from) * share;
}
constexpr Vec2 Lerp(Vec2 from, Vec2 to, double share)
{
    return from + (to - from) * share;
}

struct Size {
    double width = 0;
    double height = 0;

    constexpr Size() = default;
    constexpr Size(Number auto width, Number auto height)
        : width(static_cast<double>(width)), height(static_cast<double>(height))
    {
    }

    constexpr Vec2 Center() const { return {width / 2, height / 2}; }
    constexpr bool operator==(const Size&) const = default;
};

// What the player sees, whatever the window's size.
inline constexpr Size kScreenSize{640, 960};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    constexpr Rect() = default;
    constexpr Rect(Number auto x, Number auto y, Number auto width, Number auto height)
        : x(static_cast<double>(x)), y(static_cast<double>(y)), width(static_cast<double>(width)),
          height(static_cast<double>(height))
    {
    }
    constexpr Rect(Vec2 corner, Size size) : x(corner.x), y(corner.y), width(size.width), height(size.height) {}
    static constexpr Rect Around(Vec2 center, Size size) { return {center - size.Center(), size}; }

    constexpr double Right() const { return x + width; }
    constexpr double Top() const { return y + height; }
    constexpr Vec2 Center() const { return {x + width / 2, y + height / 2}; }
    constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x <= Right() && p.y >= y && p.y <= Top(); }
    constexpr bool Overlaps(const Rect& other) const
    {
        return x < other.Right() && other.x < Right() && y < other.Top() && other.y < Top();
    }
    // The part that both share; empty when they do not overlap.
    Rect Intersection(const Rect& other) const;
    constexpr bool operator==(const Rect&) const = default;
};

// Maps (x, y) to (a·x + c·y + tx, b·x + d·y + ty).
struct Affine {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    // Scales, then turns clockwise, about `pivot`, which ends up on `position`.
    static Affine Of(Vec2 position, double degrees, Vec2 scale, Vec2 pivot = {});

    constexpr Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // The upright box around the transformed one.
    Rect Apply(const Rect& box) const;
    // `inner` first, then this one.
    constexpr Affine operator*(const Affine& inner) const
    {
        const Vec2 origin = Apply(Vec2{inner.tx, inner.ty});
        return {a * inner.a + c * inner.b,
                b * inner.a + d * inner.b,
                a * inner.c + c * inner.d,
                b * inner.c + d * inner.d,
                origin.x,
                origin.y};
    }
    // The inverse of a transform that flattens everything sends every point far away.
    Affine Inverse() const;
};

struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    constexpr Color() = default;
    constexpr Color(int r, int g, int b, int a = 255)
        : r(static_cast<std::uint8_t>(r)), g(static_cast<std::uint8_t>(g)), b(static_cast<std::uint8_t>(b)),
          a(static_cast<std::uint8_t>(a))
    {
    }

    constexpr Color WithAlpha(int alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(Color tint) const
    {
        return {r * tint.r / 255, g * tint.g / 255, b * tint.b / 255, a * tint.a / 255};
    }
    constexpr bool operator==(const Color&) const = default;
};

Color Lerp(Color from, Color to, double share);

inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};

} // namespace hg
