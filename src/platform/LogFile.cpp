#include "platform/LogFile.h"

#include "engine/Log.h"
#include "platform/DiskFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace hg {

LogFile::LogFile(bool verbose) : m_Verbose(verbose)
{
    Log::SetSink([this](Log::Level level, std::string_view line) { Write(level, line); });
}

LogFile::~LogFile()
{
    Log::SetSink({});
    if (m_File)
        std::fclose(m_File);
}

// A folder that was removed and made again no longer holds the file: it is made again there.
void LogFile::Open(const std::string& path)
{
    const std::lock_guard lock(m_Mutex);
    if (m_File && path == m_Path && IsOpenFileAt(fileno(m_File), m_Path))
        return;
    m_Path = path;
    if (const std::string fault = StartFile(); !fault.empty()) {
        const std::string text = Log::Tagged(Log::Level::Warning, "cannot write the log " + path + " yet: " + fault);
        std::fwrite(text.data(), 1, text.size(), stderr);
        m_Path.clear();
        return;
    }
    m_Size = std::fwrite(m_Waiting.data(), 1, m_Waiting.size(), m_File);
    std::fflush(m_File);
    m_Waiting = {};
}

// Whatever still stands at the name after the rename, which may have failed, is written only if it is a plain file with
// no other name.
std::string LogFile::StartFile()
{
    if (m_File)
        std::fclose(std::exchange(m_File, nullptr));
    m_Size = 0;
    std::rename(m_Path.c_str(), (m_Path + ".1").c_str());
    constexpr mode_t kFileMode = 0644;
    const int descriptor = open(m_Path.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, kFileMode);
    if (descriptor < 0)
        return errno == ELOOP ? "it is a link, which is not followed" : std::strerror(errno);
    struct stat status {};
    if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode) || status.st_nlink != 1 ||
        ftruncate(descriptor, 0) != 0) {
        close(descriptor);
        return "it is not a plain file of its own";
    }
    m_File = fdopen(descriptor, "w");
    if (!m_File) {
        close(descriptor);
        return std::strerror(errno);
    }
    return "";
}

void LogFile::Write(Log::Level level, std::string_view line)
{
    std::string text = Log::Tagged(level, line);
    const std::lock_guard lock(m_Mutex);
    if (m_Verbose || level != Log::Level::Info)
        std::fwrite(text.data(), 1, text.size(), stderr);
    if (text.size() > kLimit) {
        text.resize(kLimit - 1);
        text += '\n';
    }
    if (m_Path.empty()) {
        if (m_Waiting.size() + text.size() <= kLimit)
            m_Waiting += text;
        return;
    }
    if (m_File && m_Size > 0 && m_Size + text.size() > kLimit)
        StartFile();
    if (!m_File)
        return;
    m_Size += std::fwrite(text.data(), 1, text.size(), m_File);
    // A crash loses no line, and whoever reads the file while the game runs sees them all.
    std::fflush(m_File);
}

} // namespace hg
