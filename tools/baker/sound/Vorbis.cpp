/*
 * Turns channels of float samples into an Ogg Vorbis file held in memory, and back. Encoding feeds
 * libvorbis in chunks: samples become blocks, blocks become packets, packets fill Ogg pages, and
 * each finished page is appended to the result. Decoding lets vorbisfile pull bytes from memory
 * through a read callback and gathers the floats channel by channel.
 */
#include "baker/sound/Vorbis.h"

#include <vorbis/vorbisenc.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>

namespace hg::baker {
namespace {

// Bells and cymbals keep their shimmer at this quality: near 160 kbit/s for stereo.
constexpr float kQuality = 0.5f;
constexpr int kFramesAtOnce = 4096;
constexpr int kStreamSerial = 1; // the same every time, so that equal sounds give equal files

// Holds a reference, so the bytes must outlive the decoding. `offset` never passes the file's
// size, which keeps the subtraction in `ReadFrom` from wrapping.
struct Reading {
    const Bytes& file;
    size_t offset = 0;
};

// Follows the contract of `fread`: the answer counts items, and 0 means the end. With 10 bytes
// left, a request for 4096 items of one byte copies 10 and returns 10.
size_t ReadFrom(void* into, size_t size, size_t count, void* source)
{
    auto& reading = *static_cast<Reading*>(source);
    const size_t bytes = std::min(size * count, reading.file.size() - reading.offset);
    std::memcpy(into, reading.file.data() + reading.offset, bytes);
    reading.offset += bytes;
    return size > 0 ? bytes / size : 0;
}

} // namespace

Bytes EncodeVorbis(std::span<const Signal> channels, int rate)
{
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, channels.size(), rate, kQuality) != 0)
        throw std::runtime_error("the sound cannot be encoded as Vorbis");
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state state;
    vorbis_analysis_init(&state, &info);
    vorbis_block block;
    vorbis_block_init(&state, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, kStreamSerial);

    Bytes file;
    ogg_page page;
    const auto writePage = [&] {
        file.append(reinterpret_cast<const char*>(page.header), page.header_len)
            .append(reinterpret_cast<const char*>(page.body), page.body_len);
    };
    ogg_packet headers[3];
    vorbis_analysis_headerout(&state, &comment, &headers[0], &headers[1], &headers[2]);
    for (ogg_packet& header : headers)
        ogg_stream_packetin(&stream, &header);
    // A flush also writes a page that is not full. Vorbis in Ogg needs the audio to begin on a
    // fresh page after the headers.
    while (ogg_stream_flush(&stream, &page) != 0)
        writePage();

    // Empties the encoder of every block that is ready. `ogg_stream_pageout` only gives pages that
    // are full enough, so the last packets stay in the stream until the flush at the end.
    const auto drain = [&] {
        ogg_packet packet;
        while (vorbis_analysis_blockout(&state, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            while (vorbis_bitrate_flushpacket(&state, &packet) == 1) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page) != 0)
                    writePage();
            }
        }
    };
    // The first channel sets the length, so there must be at least one channel, and no other may
    // be shorter.
    const size_t frames = channels.front().size();
    for (size_t done = 0; done < frames; done += kFramesAtOnce) {
        // The last chunk takes what is left: 10000 frames go in as 4096, 4096 and 1808.
        const int count = std::min<size_t>(kFramesAtOnce, frames - done);
        float** buffer = vorbis_analysis_buffer(&state, count);
        for (size_t channel = 0; channel < channels.size(); ++channel)
            std::copy_n(&channels[channel][done], count, buffer[channel]);
        vorbis_analysis_wrote(&state, count);
        drain();
    }
    // Zero samples tell libvorbis that the sound has ended, which releases the blocks it still
    // held back.
    vorbis_analysis_wrote(&state, 0);
    drain();
    while (ogg_stream_flush(&stream, &page) != 0)
        writePage();

    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&state);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return file;
}

std::vector<Signal> DecodeVorbis(const Bytes& file)
{
    Reading reading{file};
    OggVorbis_File vorbis;
    // With no seek function the data is read once, front to back; with no close function the bytes
    // stay the caller's.
    const ov_callbacks callbacks{ReadFrom, nullptr, nullptr, nullptr};
    if (ov_open_callbacks(&reading, &vorbis, nullptr, 0, callbacks) != 0)
        throw std::runtime_error("not an Ogg Vorbis file");
    std::vector<Signal> channels(ov_info(&vorbis, -1)->channels);
    for (;;) {
        float** samples = nullptr;
        int section = 0;
        const long count = ov_read_float(&vorbis, &samples, kFramesAtOnce, &section);
        // Zero is the end and a negative count an error. The decoder is cleared before either way
        // out.
        if (count <= 0) {
            ov_clear(&vorbis);
            if (count < 0)
                throw std::runtime_error("the Ogg Vorbis file is damaged");
            return channels;
        }
        // The decoder owns `samples` and reuses them at the next read, so they are copied now.
        for (size_t channel = 0; channel < channels.size(); ++channel)
            channels[channel].insert(channels[channel].end(), samples[channel], samples[channel] + count);
    }
}

} // namespace hg::baker
