/*
 * Runs shell commands through popen, so that their standard output comes back over a pipe and
 * their exit status from pclose. Shell waits for the end and returns all of the output, while
 * Background is read line by line as its program runs.
 */
#include "support/Shell.h"

#include "platform/DiskFiles.h"

#include <fmt/core.h>

#include <sys/wait.h>

#include <chrono>
#include <csignal>
#include <thread>
#include <utility>

namespace hg {

ShellResult Shell(const std::string& command)
{
    FILE* pipe = popen(("cd '" + ResourceFolder() + "/..' && " + command).c_str(), "r");
    if (!pipe)
        return {};
    ShellResult result;
    // An int keeps EOF apart from a byte of 255.
    for (int byte; (byte = std::fgetc(pipe)) != EOF;)
        result.output += char(byte);
    const int status = pclose(pipe);
    // A command ended by a signal has no exit code and gives -1.
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

// The shell prints its id and then becomes `timeout` through exec, which keeps that id for Stop to
// signal. m_Pipe must stay declared before m_Id, whose value Line reads from it.
Background::Background(const std::string& command, int seconds)
    : m_Pipe(popen(fmt::format("echo $$; exec timeout {} {}", seconds, command).c_str(), "r")), m_Id(std::stoi(Line()))
{
}

std::string Background::Line()
{
    std::string line;
    for (int byte; (byte = std::fgetc(m_Pipe)) != EOF && byte != '\n';)
        line += char(byte);
    return line;
}

bool Background::Says(std::string_view part)
{
    for (std::string line = Line(); !line.empty(); line = Line())
        if (line.find(part) != std::string::npos)
            return true;
    return false;
}

bool Background::Stop()
{
    // The exchange leaves m_Pipe null, so the destructor does nothing after a Stop that closed it.
    return m_Pipe && kill(m_Id, SIGTERM) == 0 && pclose(std::exchange(m_Pipe, nullptr)) == 0;
}

bool Eventually(const std::function<bool()>& condition, int seconds)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    for (; std::chrono::steady_clock::now() < deadline; std::this_thread::sleep_for(std::chrono::milliseconds(100)))
        if (condition())
            return true;
    return false;
}

} // namespace hg
