#include "platform/DiskFiles.h"

#include "engine/Log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

namespace hg {
namespace {

constexpr mode_t kFileMode = 0644;

class OpenFile {
public:
    OpenFile(const std::string& path, int flags) : m_Descriptor(open(path.c_str(), flags | O_CLOEXEC, kFileMode)) {}
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile()
    {
        if (IsOpen())
            close(m_Descriptor);
    }

    bool IsOpen() const { return m_Descriptor >= 0; }
    bool IsPlain() const
    {
        struct stat status {};
        return fstat(m_Descriptor, &status) == 0 && S_ISREG(status.st_mode);
    }
    bool Sync() const { return fsync(m_Descriptor) == 0; }

    std::optional<std::string> Read(size_t limit) const
    {
        std::string bytes;
        char chunk[16384];
        while (bytes.size() < limit) {
            const ssize_t count = read(m_Descriptor, chunk, std::min(sizeof chunk, limit - bytes.size()));
            if (count == 0)
                break;
            if (count > 0)
                bytes.append(chunk, count);
            else if (errno != EINTR)
                return std::nullopt;
        }
        return bytes;
    }

    bool Write(std::string_view bytes) const
    {
        while (!bytes.empty()) {
            const ssize_t count = write(m_Descriptor, bytes.data(), bytes.size());
            if (count >= 0)
                bytes.remove_prefix(count);
            else if (errno != EINTR)
                return false;
        }
        return true;
    }

private:
    int m_Descriptor;
};

} // namespace

bool DiskFiles::Exists(const std::string& path)
{
    return access(path.c_str(), F_OK) == 0;
}

// Without waiting: a pipe by the file's name would hold the game up until something wrote to it. A link that leads
// nowhere stands at its name all the same, as a save on a disk that is not there would. A name that cannot even be
// looked up, because of a folder on its way, is out of reach: not missing, and not known to stand there.
FileContent DiskFiles::Read(const std::string& path, std::optional<std::size_t> limit)
{
    using enum FileContent::Status;
    using Cause = FileContent::Cause;
    const OpenFile file(path, O_RDONLY | O_NONBLOCK);
    if (!file.IsOpen()) {
        const int openError = errno;
        struct stat status {};
        if (lstat(path.c_str(), &status) == 0)
            return {.status = Unreadable, .cause = openError == ELOOP ? Cause::LinkLoop : Cause::None};
        switch (errno) {
        case ENOENT:
        case ENOTDIR: // a file where a folder should be
            return {Missing};
        case EACCES:
            return {.status = OutOfReach, .cause = Cause::Forbidden};
        case ELOOP:
            return {.status = OutOfReach, .cause = Cause::LinkLoop};
        case ENAMETOOLONG:
            return {.status = OutOfReach, .cause = Cause::TooLong};
        default:
            return {OutOfReach};
        }
    }
    if (!file.IsPlain())
        return {Unreadable};
    auto bytes = file.Read(limit.value_or(SIZE_MAX));
    return bytes ? FileContent{Ok, std::move(*bytes)} : FileContent{Unreadable};
}

// Never through a link, which could lead out of the save's folder.
bool DiskFiles::Write(const std::string& path, std::string_view bytes)
{
    return WriteOpened(O_TRUNC, path, bytes);
}

// Exclusive: a link, or a file linked from elsewhere, that a stranger left at the name is not written through.
bool DiskFiles::Create(const std::string& path, std::string_view bytes)
{
    return WriteOpened(O_EXCL, path, bytes);
}

bool DiskFiles::WriteOpened(int flags, const std::string& path, std::string_view bytes) const
{
    const OpenFile file(path, flags | O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK);
    return file.IsOpen() && file.Write(bytes) && (m_Sync == Sync::No || file.Sync());
}

// Not the time of its last change, which a change of its permissions alone would move.
std::optional<FileIdentity> DiskFiles::IdentityOf(const std::string& path)
{
    struct stat status {};
    if (lstat(path.c_str(), &status) != 0)
        return std::nullopt;
    constexpr std::int64_t kNanosecondsPerSecond = 1'000'000'000;
    return FileIdentity{.device = status.st_dev,
                        .inode = status.st_ino,
                        .size = static_cast<std::uint64_t>(status.st_size),
                        .modified = status.st_mtim.tv_sec * kNanosecondsPerSecond + status.st_mtim.tv_nsec};
}

bool DiskFiles::Rename(const std::string& from, const std::string& to)
{
    if (rename(from.c_str(), to.c_str()) != 0)
        return false;
    // The new name is on the disk only once its folder is. Not every file system can sync a folder.
    if (m_Sync == Sync::Yes)
        OpenFile(std::filesystem::path(to).parent_path() / ".", O_RDONLY | O_DIRECTORY).Sync();
    return true;
}

bool DiskFiles::Remove(const std::string& path)
{
    return unlink(path.c_str()) == 0;
}

bool DiskFiles::MakeFolder(const std::string& path)
{
    std::error_code error;
    std::filesystem::create_directories(path, error);
    return !error;
}

// A lock held on a file that was removed, with its folder perhaps, keeps nobody out: then the file by that name now is
// locked afresh.
LockHolder DiskFiles::Lock(const std::string& path)
{
    const auto held = m_Locks.find(path);
    const bool isHeldFile = held != m_Locks.end() && IsOpenFileAt(held->second, path);
    // Never closed while held: closing would give the lock up. Nor opened through a link, which could make a file
    // anywhere.
    const int descriptor = isHeldFile
                               ? held->second
                               : open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, kFileMode);
    if (descriptor < 0) {
        if (errno == ELOOP && m_LinksTold.insert(path).second)
            Log::Warning("{} is a link, which is not followed: no lock is taken there until it is gone", path);
        return LockHolder::Nobody;
    }
    // Locking again what this process holds changes nothing; in a process forked from it, it takes the lock or fails.
    const bool isLocked = lockf(descriptor, F_TLOCK, 0) == 0;
    if (!isLocked && (errno == EACCES || errno == EAGAIN)) {
        if (!isHeldFile)
            close(descriptor);
        return LockHolder::Another;
    }
    // Else a file system without locks keeps nobody out.
    if (!isHeldFile) {
        if (held != m_Locks.end())
            close(held->second); // its file is gone, and so is what its lock kept out
        m_Locks[path] = descriptor;
    }
    return LockHolder::This;
}

bool IsOpenFileAt(int descriptor, const std::string& path)
{
    struct stat opened {};
    struct stat named {};
    return fstat(descriptor, &opened) == 0 && lstat(path.c_str(), &named) == 0 && opened.st_dev == named.st_dev &&
           opened.st_ino == named.st_ino;
}

std::string ResourceFolder()
{
    std::error_code error;
    const auto programFolder = std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
    const auto built = programFolder / "res";
    const auto installed = programFolder.parent_path() / "share/honeyguard/res";
    return !exists(built / "config", error) && exists(installed, error) ? installed : built;
}

} // namespace hg
