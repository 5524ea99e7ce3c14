// One channel of sound, and the filters that shape it.
#pragma once

#include <cstddef>
#include <vector>

namespace hg::baker {

constexpr int kSampleRate = 44100;

using Signal = std::vector<float>;

size_t SamplesIn(double seconds);
double PeakOf(const Signal& signal);
void Amplify(Signal& signal, double gain);
// Lengthens the mix where the part needs it.
void MixInto(Signal& mix, const Signal& part, size_t offset = 0, double gain = 1);
// The sound as it is heard in a small hall; wetness 0 is dry.
Signal Reverberate(const Signal& dry, double wetness);

// A state-variable filter, which stays calm while its frequency moves.
class Filter {
public:
    struct Bands {
        double low, band, high;
    };

    Bands Step(double input, double hertz, double resonance = 0.707);

private:
    double m_BandState = 0;
    double m_LowState = 0;
};

} // namespace hg::baker
