// The window's log: the terminal gets what a player should see, and a file beside the save gets every line.
#pragma once

#include <cstdio>
#include <mutex>
#include <string>
#include <string_view>

namespace hg {

namespace Log {
enum class Level;
}

// Takes the log while it lives, from any thread.
class LogFile {
public:
    static constexpr std::size_t kLimit = 1 << 20; // bytes in one file

    // Standard error gets warnings and errors, or every line when `verbose`.
    explicit LogFile(bool verbose);
    ~LogFile();
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

    // Until the file is opened its lines wait, also when it cannot be opened yet: a later call tries again, and one
    // after it has opened does nothing while the file is still at its name. The file that was there becomes PATH.1,
    // and so does this one once it holds `kLimit` bytes. A longer line is cut short in the file. Nothing is written
    // through a link, or into a file that is linked from elsewhere too.
    void Open(const std::string& path);

private:
    void Write(Log::Level level, std::string_view line);
    // Empty, or why the file could not be made.
    std::string StartFile();

    std::mutex m_Mutex;
    bool m_Verbose;
    std::string m_Waiting;
    std::string m_Path;
    std::FILE* m_File = nullptr;
    std::size_t m_Size = 0;
};

} // namespace hg
