#include "support/Shell.h"

#include "platform/DiskFiles.h"

#include <sys/wait.h>

#include <cstdio>

namespace hg {

ShellResult Shell(const std::string& command)
{
    FILE* pipe = popen(("cd '" + ResourceFolder() + "/..' && " + command).c_str(), "r");
    if (!pipe)
        return {};
    ShellResult result;
    for (int byte; (byte = std::fgetc(pipe)) != EOF;)
        result.output += char(byte);
    const int status = pclose(pipe);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

} // namespace hg
