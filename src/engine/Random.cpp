/*
 * Keeps one process-wide stream, which `Seed` replaces as a whole. Once `Pin` has stored a value,
 * it wins over whatever seed `Seed` is given.
 */
#include "engine/Random.h"

#include <optional>

namespace hg {

// SplitMix64: every seed, even a neighbouring one, gives an unrelated stream.
std::uint64_t RandomStream::Next()
{
    std::uint64_t bits = m_State += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

int RandomStream::Int(int least, int most)
{
    if (most <= least)
        return least;
    // Widened to 64 bits first, because the span from the lowest to the highest int does not fit
    // an int.
    const auto count = static_cast<std::uint64_t>(std::int64_t{most} - least + 1);
    return static_cast<int>(least + static_cast<std::int64_t>(Next() % count));
}

double RandomStream::Real(double least, double most)
{
    // Dropping 11 bits leaves 53, as many as a double holds exactly, so the share stays below 1.
    return least + (most - least) * static_cast<double>(Next() >> 11) * 0x1p-53;
}

namespace Random {
namespace {

std::optional<std::uint64_t> s_Pinned;

} // namespace

RandomStream& Stream()
{
    static RandomStream stream;
    return stream;
}

void Seed(std::uint64_t seed)
{
    Stream() = RandomStream(s_Pinned.value_or(seed));
}

void Pin(std::uint64_t seed)
{
    s_Pinned = seed;
    Seed(seed);
}

} // namespace Random
} // namespace hg
