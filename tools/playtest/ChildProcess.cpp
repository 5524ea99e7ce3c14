/*
 * Runs a function in a forked copy of this process and reports through the exit status how it
 * ended.
 */
#include "playtest/ChildProcess.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>

namespace hg {
namespace {

int Fork()
{
    // What is still buffered would be printed by both.
    std::fflush(nullptr);
    return fork();
}

} // namespace

ChildProcess::ChildProcess(const std::function<bool()>& work) : m_Id(Fork())
{
    // The parent leaves here, also with -1 after a failed fork; both questions below then answer
    // false.
    if (m_Id != 0)
        return;
    bool succeeded = false;
    try {
        succeeded = work();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
    }
    // `_exit` flushes no buffers and runs no destructors or exit handlers, so the output is
    // flushed by hand.
    std::fflush(nullptr);
    _exit(succeeded ? EXIT_SUCCESS : EXIT_FAILURE);
}

bool ChildProcess::Succeeds() const
{
    int status = 0;
    return m_Id > 0 && waitpid(m_Id, &status, 0) == m_Id && WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS;
}

bool ChildProcess::Kill() const
{
    int status = 0;
    // `kill` also succeeds on a child that has ended but was not waited for, so the status
    // decides.
    return m_Id > 0 && kill(m_Id, SIGKILL) == 0 && waitpid(m_Id, &status, 0) == m_Id && WIFSIGNALED(status) &&
           WTERMSIG(status) == SIGKILL;
}

} // namespace hg
