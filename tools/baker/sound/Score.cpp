/*
 * Turns a score in ABC notation into MIDI with an outside program, plays it, and masters it as a
 * stereo loop or a mono jingle. ScoreJob reads the text at once, since a marker in it decides the
 * name of the output, but leaves compiling and playing to the job.
 */
#include "baker/sound/Score.h"

#include "baker/sound/Orchestra.h"

#include <glib.h>

namespace hg::baker {
namespace {

constexpr double kJingleLevel = -10;

// Warnings count as faults: a bar of the wrong length would put a voice out of step for the rest of the piece.
Bytes CompileToMidi(const fs::path& score)
{
    g_autofree gchar* folder = g_dir_make_tmp("baker-XXXXXX", nullptr);
    if (!folder)
        throw std::runtime_error("cannot make a temporary folder");
    const fs::path midi = fs::path(folder) / "score.mid";
    const fs::path input = fs::absolute(score);
    const char* command[] = {ABC2MIDI, input.c_str(), "-o", midi.c_str(), nullptr};
    g_autofree gchar* messages = nullptr;
    // The exit status is not asked for: the program's standard output and the presence of the MIDI
    // file decide. If it cannot be started, there is no file.
    g_spawn_sync(nullptr, const_cast<char**>(command), nullptr, G_SPAWN_DEFAULT, nullptr, nullptr, &messages, nullptr,
                 nullptr, nullptr);
    // The file is read before its folder goes, and the folder goes before any of the errors below
    // is thrown, so a faulty score leaves nothing behind.
    const auto bytes = TryReadFile(midi);
    fs::remove_all(folder);

    for (const std::string& line : Split(messages ? messages : "", '\n'))
        if (line.starts_with("Error") || line.starts_with("Warning"))
            throw std::runtime_error(line);
    if (!bytes)
        throw std::runtime_error(ABC2MIDI " made nothing of it");
    return *bytes;
}

Bytes BakeScore(const fs::path& score, bool loops)
{
    auto [channels, length] = PlayMidi(CompileToMidi(score));
    if (loops)
        return MasterLoop(std::move(channels), length);
    MixInto(channels[0], channels[1]);
    return MasterEffect(std::move(channels[0]), kJingleLevel);
}

} // namespace

Job ScoreJob(const fs::path& sources, const fs::path& file)
{
    const fs::path score = sources / file;
    const std::string text = ReadFile(score);
    // The marker must be a whole line, with a line break on both sides, so it does not count as
    // the first line of the file.
    const bool loops = text.find("\n%%loop\n") != std::string::npos;
    return {score.string(),
            {(file.parent_path() / (loops ? MusicFile : SoundFile)(file.stem().string())).generic_string()},
            text,
            [score, loops] { return std::vector{BakeScore(score, loops)}; }};
}

} // namespace hg::baker
