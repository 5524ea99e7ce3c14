// What the engine needs from the machine. The platform layer answers; tests and tools may answer instead.
#pragma once

#include "engine/Geometry.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace hg {

struct FileContent {
    // What is not a plain file, or may not be read, is `Unreadable`. Where even the name cannot be looked up, whether
    // anything stands there is not known: the file is `OutOfReach`.
    enum class Status { Ok, Missing, Unreadable, OutOfReach };
    // Why, where the player should be told: a folder on the way that may not be opened, a loop of links (at the name
    // itself or on the way), or a path longer than the system allows.
    enum class Cause { None, Forbidden, LinkLoop, TooLong };
    Status status = Status::Missing;
    std::string bytes;
    Cause cause = Cause::None;
};

// Tells one file from another at the same name, and a file from itself once it was changed.
struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::uint64_t size = 0;
    std::int64_t modified = 0; // when its bytes were last written, in nanoseconds

    bool operator==(const FileIdentity&) const = default;
};

// Who holds a lock file. `Nobody` when it could not be made or opened, as in a folder that may not be written.
enum class LockHolder { This, Another, Nobody };

class Files {
public:
    virtual ~Files() = default;
    virtual bool Exists(const std::string& path) = 0;
    // The whole file, or its first `limit` bytes.
    virtual FileContent Read(const std::string& path, std::optional<std::size_t> limit = {}) = 0;
    // Makes or replaces the file, and answers true only once its bytes are on the disk.
    virtual bool Write(const std::string& path, std::string_view bytes) = 0;
    // Replaces `to` in one step that a crash cannot tear.
    virtual bool Rename(const std::string& from, const std::string& to) = 0;
    virtual bool Remove(const std::string& path) = 0;
    // Makes the folder with all its parents.
    virtual bool MakeFolder(const std::string& path) = 0;
    // Holds the file's lock until the process ends, unless another process holds it.
    virtual LockHolder Lock(const std::string& path) = 0;
    // Makes a file where nothing stood, never through a link: where anything stands at the name, even a link, it makes
    // nothing and answers false. Else as `Write`.
    virtual bool Create(const std::string& path, std::string_view bytes) = 0;
    // What stands at the name now, itself even where it is a link; absent where nothing does.
    virtual std::optional<FileIdentity> IdentityOf(const std::string& path) = 0;
};

// Paths are as the game names them; `Resources::Resolve` finds the file.
class Audio {
public:
    virtual ~Audio() = default;
    virtual void PlayMusic(const std::string& path, bool loop) = 0;
    virtual void StopMusic() = 0;
    // An id above 0 for `StopEffect`.
    virtual int PlayEffect(const std::string& path) = 0;
    // Does nothing for an effect that has ended.
    virtual void StopEffect(int id) = 0;
    virtual void StopAllEffects() {}
};

// The measures of the one system font, as multiples of the font size.
class Typeface {
public:
    virtual ~Typeface() = default;
    // How far the pen moves after the character.
    virtual double Advance(char32_t character) = 0;
    virtual double LineHeight() = 0;
};

struct Date {
    int year = 0;
    int month = 0; // 1 to 12
    int day = 0;   // 1 to 31
    int hour = 0;
    int minute = 0;
    int second = 0;
};

class WallClock {
public:
    virtual ~WallClock() = default;
    // Seconds since the epoch, with fractions.
    virtual double Now() = 0;
    virtual Date LocalDate(std::int64_t epoch) = 0;
};

struct HttpAnswer {
    // Absent when no whole answer came: refused, timed out, cut short or too large.
    std::optional<int> status;
    std::string body;
};

class Http {
public:
    virtual ~Http() = default;
    // Returns at once; `done` is called once, from a later `Deliver`.
    virtual void Post(const std::string& url, const std::string& body, std::function<void(HttpAnswer)> done) = 0;
    // Hands over the answers that have arrived. The director calls it every tick.
    virtual void Deliver() = 0;
};

class Keyboard {
public:
    virtual ~Keyboard() = default;
    // Turns the input method on for the text field that has this box on the screen.
    virtual void BeginTyping(Rect field) = 0;
    virtual void EndTyping() = 0;
};

// Set before the game starts. Sound, HTTP and keyboard may stay null.
struct Services {
    Files* files = nullptr;
    Typeface* typeface = nullptr;
    WallClock* clock = nullptr;
    Audio* audio = nullptr;
    Http* http = nullptr;
    Keyboard* keyboard = nullptr;
};

Services& GetServices();

namespace Clock {

inline double Now()
{
    return GetServices().clock->Now();
}
inline std::int64_t Epoch()
{
    return static_cast<std::int64_t>(Now());
}
inline Date LocalDate(std::int64_t epoch)
{
    return GetServices().clock->LocalDate(epoch);
}

} // namespace Clock
} // namespace hg
