// Random numbers that are the same on every machine for the same seed.
#pragma once

#include <cstdint>
#include <iterator>

namespace hg {

// A stream of its own, for whatever must not disturb the game's.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed = 0) : m_State(seed) {}

    std::uint64_t Next();
    // From `least` to `most`, both included; `least` when `most` is smaller.
    int Int(int least, int most);
    // From `least` up to, but not including, `most`.
    double Real(double least = 0, double most = 1);
    bool Chance(double probability) { return Real() < probability; }

private:
    std::uint64_t m_State;
};

// The game's stream.
namespace Random {

void Seed(std::uint64_t seed);
// Seeds the stream and makes every later `Seed` use this value, so that a run can be repeated.
void Pin(std::uint64_t seed);
RandomStream& Stream();

inline int Int(int least, int most)
{
    return Stream().Int(least, most);
}
inline double Real(double least = 0, double most = 1)
{
    return Stream().Real(least, most);
}
inline bool Chance(double probability)
{
    return Stream().Chance(probability);
}

// One entry of a list that is not empty.
const auto& Pick(const auto& list)
{
    return std::begin(list)[Int(0, static_cast<int>(std::size(list)) - 1)];
}

} // namespace Random
} // namespace hg
