#include "platform/LogFile.h"

#include "engine/Log.h"

#include <cerrno>
#include <cstring>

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

void LogFile::Open(const std::string& path)
{
    const std::lock_guard lock(m_Mutex);
    if (m_File)
        return;
    m_Path = path;
    StartFile();
    if (!m_File) {
        const std::string text =
            Log::Tagged(Log::Level::Warning, "cannot write the log " + path + " yet: " + std::strerror(errno));
        std::fwrite(text.data(), 1, text.size(), stderr);
        m_Path.clear();
        return;
    }
    m_Size = std::fwrite(m_Waiting.data(), 1, m_Waiting.size(), m_File);
    std::fflush(m_File);
    m_Waiting = {};
}

void LogFile::StartFile()
{
    if (m_File)
        std::fclose(m_File);
    std::rename(m_Path.c_str(), (m_Path + ".1").c_str());
    m_File = std::fopen(m_Path.c_str(), "w");
    m_Size = 0;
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
