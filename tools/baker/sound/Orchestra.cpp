/*
 * Renders MIDI files and single notes with FluidSynth, not in real time. Each call builds a Synth
 * of its own, whose clock advances only while Record asks for samples, so an event sent between
 * two calls sounds exactly where the recording then ends. PlayMidi leaves the events to the
 * library's player and adds reverb, while PlayNotes sends them itself, without reverb, and mixes
 * the result to mono.
 */
#include "baker/sound/Orchestra.h"

#include <fluidsynth.h>

#include <cmath>
#include <map>
#include <memory>
#include <mutex>

namespace hg::baker {
namespace {

constexpr int kDrumChannel = 9;
constexpr int kVelocity = 105;
constexpr double kLongestTail = 8;
constexpr float kSilence = 1e-4f;
constexpr double kHallTail = 5;
constexpr double kBlock = 0.05;
constexpr double kTicksPerBeat = 480;

class Synth {
public:
    explicit Synth(bool inHall)
    {
        // The library's first use fills tables that all threads share.
        static std::mutex starting;
        // The lock is held until the constructor ends, so synths are set up and load the font one
        // at a time, and render in parallel afterwards.
        const std::lock_guard lock(starting);
        fluid_settings_t* settings = new_fluid_settings();
        m_Settings.reset(settings, delete_fluid_settings);
        fluid_settings_setnum(settings, "synth.sample-rate", kSampleRate);
        fluid_settings_setnum(settings, "synth.gain", 0.5);
        fluid_settings_setint(settings, "synth.lock-memory", false);
        fluid_settings_setint(settings, "synth.chorus.active", false);
        fluid_settings_setint(settings, "synth.reverb.active", inHall);
        fluid_settings_setnum(settings, "synth.reverb.room-size", 0.6);
        fluid_settings_setnum(settings, "synth.reverb.damp", 0.4);
        fluid_settings_setnum(settings, "synth.reverb.width", 0.9);
        fluid_settings_setnum(settings, "synth.reverb.level", 0.8);
        m_Synth.reset(new_fluid_synth(settings), delete_fluid_synth);
        if (fluid_synth_sfload(Get(), SOUND_FONT, true) == FLUID_FAILED)
            throw std::runtime_error("cannot load " SOUND_FONT);
    }

    fluid_synth_t* Get() const { return m_Synth.get(); }
    const Stereo& Recording() const { return m_Recording; }

    void Record(double seconds)
    {
        const size_t start = m_Recording[0].size();
        const size_t count = SamplesIn(seconds);
        for (Signal& channel : m_Recording)
            channel.resize(start + count);
        // Notes struck together leave no time between them. The check also avoids indexing a
        // channel past its end.
        if (count > 0)
            fluid_synth_write_float(Get(), count, &m_Recording[0][start], 0, 1, &m_Recording[1][start], 0, 1);
    }

    // Goes on until the last notes have died away. What still rings after the longest tail fades out over its last
    // block, so that the recording never stops on a step.
    void RecordTail()
    {
        for (double tail = 0; tail < kLongestTail; tail += kBlock) {
            const size_t start = m_Recording[0].size();
            Record(kBlock);
            bool isSilent = true;
            for (const Signal& channel : m_Recording)
                for (size_t i = start; i < channel.size(); ++i)
                    isSilent = isSilent && std::abs(channel[i]) < kSilence;
            // A block counts as silent when both channels stay below 1e-4, which is -80 dB.
            if (isSilent)
                return;
        }
        // Reached only if no block was silent. The loop runs backwards from the last sample, which
        // is multiplied by 0.
        const size_t fade = SamplesIn(kBlock);
        for (Signal& channel : m_Recording)
            for (size_t i = 0; i < fade; ++i)
                channel[channel.size() - 1 - i] *= 1.0f * i / fade;
    }

private:
    // Declared before the synth so that it is destroyed after it: FluidSynth needs the settings
    // for as long as the synth exists.
    std::shared_ptr<fluid_settings_t> m_Settings;
    std::shared_ptr<fluid_synth_t> m_Synth;
    Stereo m_Recording;
};

} // namespace

Performance PlayMidi(const Bytes& file)
{
    Synth synth(true);
    const std::shared_ptr<fluid_player_t> player(new_fluid_player(synth.Get()), delete_fluid_player);
    fluid_player_add_mem(player.get(), file.data(), file.size());
    fluid_player_play(player.get());
    // The player loads the file only when rendering begins, so the ticks and the tempo can be
    // asked for only after a first block.
    synth.Record(kBlock);
    // Rounding makes up for a last note that ends a little early: 7670 ticks are 15.98 beats and
    // count as 16. At 500000 microseconds a beat, that is 8 seconds.
    const double beats = std::round(fluid_player_get_total_ticks(player.get()) / kTicksPerBeat);
    const double seconds = beats * fluid_player_get_midi_tempo(player.get()) / 1e6;
    if (beats < 1)
        throw std::runtime_error("the score has no notes");
    synth.Record(seconds + kHallTail);
    return {synth.Recording(), SamplesIn(seconds)};
}

Signal PlayNotes(int program, const std::vector<int>& keys, double step, double hold)
{
    Synth synth(false);
    // Channel 9, counted from 0, is the percussion channel of General MIDI. For the kit, 128 % 128
    // selects program 0 there.
    const int channel = program == kDrumKit ? kDrumChannel : 0;
    fluid_synth_program_change(synth.Get(), channel, program % kDrumKit);

    struct Stroke {
        int key;
        int velocity; // 0 lets go
    };
    // Sorted by time, with equal times in the order of insertion. When the hold equals the step, a
    // key's release therefore comes before the next stroke, and a repeated key sounds again.
    std::multimap<double, Stroke> strokes;
    for (int index = 0; const int key : keys) {
        strokes.insert({index * step, {key, kVelocity}});
        strokes.insert({index++ * step + hold, {key, 0}});
    }
    for (double now = 0; const auto& [time, stroke] : strokes) {
        // Renders up to the moment of the stroke before sending it.
        synth.Record(time - now);
        now = time;
        fluid_synth_noteon(synth.Get(), channel, stroke.key, stroke.velocity);
    }
    synth.RecordTail();
    Signal mono = synth.Recording()[0];
    MixInto(mono, synth.Recording()[1]);
    return mono;
}

} // namespace hg::baker
