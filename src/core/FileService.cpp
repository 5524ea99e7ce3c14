#include "core/FileService.h"

#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Services.h"

#include <algorithm>
#include <cstdlib>
#include <future>
#include <utility>

namespace hg {
namespace {

using Status = FileContent::Status;

constexpr std::size_t kMaxFileSize = 32 << 20; // thousands of times a real save
constexpr char kBackupEnding[] = ".bak";
// More `.damaged-N` names than any player leaves: past them, a file is not set aside.
constexpr int kMostSetAside = 1000;

// FNV-1a. It names folders on players' disks, so it must never change.
std::uint64_t HashOf(const std::string& key)
{
    std::uint64_t hash = 0xcbf29ce484222325;
    for (const unsigned char byte : key)
        hash = (hash ^ byte) * 0x100000001b3;
    return hash;
}

std::string FolderOf(const std::string& path)
{
    return path.substr(0, path.rfind('/'));
}

// A file beyond the limit is read only in part.
FileContent ReadWhole(Files& disk, const std::string& path)
{
    return disk.Read(path, kMaxFileSize + 1);
}

// Even a link that leads nowhere.
bool StandsAt(Files& disk, const std::string& path)
{
    return disk.Read(path, 0).status != Status::Missing;
}

// The first `.damaged-N` name at which nothing stands, if one is free.
std::optional<std::string> FreeNameBeside(Files& disk, const std::string& path)
{
    for (int number = 1; number <= kMostSetAside; ++number)
        if (std::string name = fmt::format("{}.damaged-{}", path, number); !StandsAt(disk, name))
            return name;
    return std::nullopt;
}

// The folder on the way to a file that cannot be looked up, in which the looking up fails.
std::string WhereOutOfReach(Files& disk, const std::string& path)
{
    std::string folder = FolderOf(path);
    while (disk.Read(folder, 0).status == Status::OutOfReach && FolderOf(folder) != folder && !FolderOf(folder).empty())
        folder = FolderOf(folder);
    return folder;
}

const char* Why(FileContent::Cause cause)
{
    using enum FileContent::Cause;
    switch (cause) {
    case Forbidden:
        return "a folder on its way may not be opened";
    case LinkLoop:
        return "a loop of links is on its way";
    case TooLong:
        return "its path is too long";
    case None:
        break;
    }
    return "it cannot be looked up";
}

bool IsTooLarge(const FileContent& content)
{
    return content.bytes.size() > kMaxFileSize;
}

bool IsLoadable(const FileContent& content, const TextCheck& isSound)
{
    return content.status == Status::Ok && !IsTooLarge(content) && isSound(content.bytes);
}

template <typename FileMap>
bool HasPending(const FileMap& files)
{
    return std::ranges::any_of(files, [](const auto& entry) { return entry.second.pending.has_value(); });
}

// A text that the file already holds needs no write, and so no folder that may be written either. Not while another
// thread writes, which may change what the file holds.
template <typename FileMap>
void ForgetWhatIsOnDisk(FileMap& files)
{
    for (auto& [path, file] : files)
        if (file.pending == file.onDisk)
            file.pending.reset();
}

// A file that is gone lost nothing, and one that was missing when loaded and never written since is nobody's yet.
bool IsChangedElsewhere(Files& disk, const std::string& path, const std::optional<FileIdentity>& known)
{
    if (!known)
        return false;
    const std::optional<FileIdentity> now = disk.IdentityOf(path);
    return now && *now != *known;
}

FileListener& Nobody()
{
    static FileListener nobody;
    return nobody;
}

} // namespace

// Copies of the files, which another thread is committing. Their texts also stay pending here until that is done.
struct FileService::Errand {
    std::map<std::string, File> files;
    std::future<bool> written;
};

FileService& FileService::GetInstance()
{
    static FileService instance;
    return instance;
}

std::string FileService::DefaultRoot()
{
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && dataHome[0] == '/')
        return std::string(dataHome) + "/honeyguard";
    const char* home = std::getenv("HOME");
    return std::string(home ? home : ".") + "/.local/share/honeyguard";
}

void FileService::Open(Files& files, std::string root)
{
    FinishErrand();
    FileListener* listener = m_Listener;
    std::function<void()> whenWritable = std::move(m_WhenWritable);
    *this = {};
    m_Listener = listener;
    m_WhenWritable = std::move(whenWritable);
    m_Disk = &files;
    m_Root = std::move(root);
}

std::string FileService::PathOf(const std::string& key, const std::string& name) const
{
    return fmt::format("{}/{:016x}/{}", m_Root, HashOf(key), name);
}

bool FileService::Claim(const std::string& key)
{
    if (!m_Disk)
        return true;
    m_LockPath = PathOf(key, "lock");
    m_Ownership = Ownership::Pending;
    TakeLock();
    return m_Ownership != Ownership::Lost;
}

void FileService::WhenWritable(std::function<void()> run)
{
    m_WhenWritable = std::move(run);
    if (m_Ownership == Ownership::Held && !m_IsFailing)
        TellWritable();
}

void FileService::TellWritable()
{
    if (const std::function<void()> run = m_WhenWritable)
        run();
}

// Another copy of the game may have started while this one could not make the lock, or after the folder was removed
// with the lock in it, and written since.
bool FileService::MayWrite()
{
    if (m_Ownership == Ownership::Pending || m_Ownership == Ownership::Held) {
        TakeLock();
        if (m_Ownership == Ownership::Lost) {
            Log::Warning("another copy of the game took {}; nothing of this run will be written", FolderOf(m_LockPath));
            Listener().OnHeldElsewhere(m_LockPath);
        }
    }
    return m_Ownership == Ownership::Unclaimed || m_Ownership == Ownership::Held;
}

// Once held, the lock is taken again before each write: a folder that was made again has none.
void FileService::TakeLock()
{
    m_FramesToClaim = kTicksPerSecond;
    const bool wasHeld = m_Ownership == Ownership::Held;
    switch (m_Disk->MakeFolder(FolderOf(m_LockPath)) ? m_Disk->Lock(m_LockPath) : LockHolder::Nobody) {
    case LockHolder::This: {
        // The lock of a folder that was made again is a new file; the log lies in the old one.
        const std::optional<FileIdentity> lock = m_Disk->IdentityOf(m_LockPath);
        m_IsLockAfresh |= wasHeld && lock != m_Lock;
        m_Lock = lock;
        m_Ownership = Ownership::Held;
        if (!wasHeld && !m_IsFailing) // else once the writes that failed are made good
            TellWritable();
        break;
    }
    case LockHolder::Another:
        m_Ownership = Ownership::Lost;
        break;
    case LockHolder::Nobody:
        m_Ownership = Ownership::Pending;
        break;
    }
}

// The nearest of the folders that exists: a file there is in the way of the folders below it, and so is a folder that
// may not be opened.
Obstacle FileService::InTheWay(const std::string& path) const
{
    using enum Obstacle::Kind;
    for (std::string below = path;;) {
        const std::string folder = FolderOf(below);
        if (folder.empty() || folder == below)
            return {};
        if (m_Disk->Exists(folder)) {
            switch (m_Disk->Read(folder + "/.", 0).status) {
            case Status::Missing:
                return {File, folder};
            case Status::OutOfReach:
                return {ClosedFolder, folder};
            default:
                return {};
            }
        }
        below = folder;
    }
}

std::string FileService::Load(const std::string& key, const std::string& name, const TextCheck& isSound)
{
    const std::string path = PathOf(key, name);
    File& file = m_Files[path];
    if (file.pending || !m_Disk)
        return file.pending.value_or("");

    const FileContent content = ReadWhole(*m_Disk, path);
    if (IsLoadable(content, isSound)) {
        file.onDisk = content.bytes;
        file.isGuarded = false;
        NoteIdentities(path, file);
        return content.bytes;
    }
    // A file that goes bad while the game runs is no reason to lose what the game knows to be sound.
    const std::optional<std::string> known = std::exchange(file.onDisk, {});
    if (content.status == Status::OutOfReach) {
        // Whatever stands there, and its backup beside it, may be the player's progress.
        file.isGuarded = file.isBackupGuarded = true;
        Log::Warning("{} cannot be looked up: {}; it will not be overwritten", path, Why(content.cause));
        std::string text = known.value_or("");
        if (!text.empty())
            file.pending = text;
        const bool isTooLong = content.cause == FileContent::Cause::TooLong;
        Listener().OnOutOfReach(isTooLong ? path : WhereOutOfReach(*m_Disk, path), content.cause, !text.empty());
        return text;
    }
    const bool isThere = content.status != Status::Missing;
    // Set aside like any file that cannot be read, but told of as a file that is not there.
    const bool isLoop = content.cause == FileContent::Cause::LinkLoop;
    const bool leadsNowhere = content.status == Status::Unreadable && (isLoop || !m_Disk->Exists(path));
    const std::optional<std::string> keptAs = isThere ? SetAside(path, content) : std::nullopt;
    if (isThere)
        file.isGuarded = !keptAs;

    std::optional<std::string> backupKeptAs;
    std::string text = known ? *known : Recover(path, isSound, isThere, backupKeptAs);
    if (!text.empty())
        file.pending = text;
    if (keptAs && leadsNowhere)
        Listener().OnMissing(path, *keptAs, !text.empty(), isLoop);
    else if (keptAs)
        Listener().OnSetAside(*keptAs, !text.empty());
    else if (isThere)
        Listener().OnKeptInPlace(path, !text.empty());
    else if (!text.empty() && !known)
        Listener().OnMissing(path, "", true, false);
    else if (backupKeptAs) // the backup was all that was left of the player's progress
        Listener().OnSetAside(*backupKeptAs, false);
    NoteIdentities(path, file);
    return text;
}

// A missing file is a first start only where it has no backup either: a crash after a file that could not be read was
// moved aside, and before what stands in for it was written, leaves only the backup.
// A backup that was set aside, other than an empty file, is told of where nothing else is.
std::string FileService::Recover(const std::string& path, const TextCheck& isSound, bool isThere,
                                 std::optional<std::string>& backupKeptAs)
{
    const std::string backupPath = path + kBackupEnding;
    const FileContent backup = ReadWhole(*m_Disk, backupPath);
    if (IsLoadable(backup, isSound)) {
        Log::Warning("loaded the backup {}", backupPath);
        return backup.bytes;
    }
    if (!isThere && backup.status == Status::Missing)
        return "";
    // The backup may be the last trace of the player's progress, and the second save from now would replace it.
    if (backup.status == Status::OutOfReach)
        m_Files[path].isBackupGuarded = true;
    else if (backup.status != Status::Missing)
        if (backupKeptAs = SetAside(backupPath, backup); !backupKeptAs)
            m_Files[path].isBackupGuarded = true;
    if (backup.status == Status::Ok && backup.bytes.empty())
        backupKeptAs.reset();
    Log::Warning("{} has no sound backup; starting from the defaults", path);
    return "";
}

// Copies rather than renames, so that a crash before the next write cannot pass for a first start. Only a file too
// large to copy, or one that cannot be read at all (a folder, a pipe, a link that leads nowhere), is renamed, and what
// stands in for it waits to be written.
std::optional<std::string> FileService::SetAside(const std::string& path, const FileContent& content)
{
    const bool isReadable = content.status == Status::Ok;
    const char* const fault = isReadable ? "is damaged" : "cannot be read";
    const std::optional<std::string> copy = FreeNameBeside(*m_Disk, path);
    const bool kept =
        copy && MayWrite() &&
        (isReadable && !IsTooLarge(content) ? m_Disk->Create(*copy, content.bytes) : m_Disk->Rename(path, *copy));
    if (!kept) {
        Log::Warning("{} {}, could not be set aside and will not be overwritten", path, fault);
        return std::nullopt;
    }
    Log::Warning("{} {} and was set aside as {}", path, fault, *copy);
    return copy;
}

FileListener& FileService::Listener() const
{
    return m_Listener ? *m_Listener : Nobody();
}

void FileService::Save(const std::string& key, const std::string& name, std::string text)
{
    m_Files[PathOf(key, name)].pending = std::move(text);
}

void FileService::EndFrame()
{
    if (m_Errand && m_Errand->written.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        return;
    FinishErrand();
    if (m_Ownership == Ownership::Pending && --m_FramesToClaim <= 0)
        MayWrite();
    if (m_Ownership == Ownership::Lost || (m_FramesToRetry > 0 && --m_FramesToRetry > 0))
        return;
    if (m_WritesInBackground)
        StartErrand();
    else
        Flush();
}

bool FileService::Flush()
{
    FinishErrand();
    ForgetWhatIsOnDisk(m_Files);
    if (m_Disk && (HasPending(m_Files) || m_IsFailing))
        NoteOutcome(MayWrite() && CommitAll(m_Files));
    return !m_IsFailing;
}

void FileService::StartErrand()
{
    ForgetWhatIsOnDisk(m_Files);
    if (!m_Disk || !(HasPending(m_Files) || m_IsFailing))
        return;
    if (!MayWrite()) {
        NoteOutcome(false);
        return;
    }
    m_Errand = std::make_shared<Errand>();
    m_Errand->files = m_Files;
    std::erase_if(m_Errand->files, [](const auto& entry) { return !entry.second.pending; });
    m_Errand->written = std::async(std::launch::async, &FileService::CommitAll, this, std::ref(m_Errand->files));
}

void FileService::FinishErrand()
{
    const auto errand = std::exchange(m_Errand, {});
    if (!errand)
        return;
    const bool written = errand->written.get();
    for (const auto& [path, copy] : errand->files) {
        File& file = m_Files[path];
        file.onDisk = copy.onDisk;
        file.identity = copy.identity;
        file.backupIdentity = copy.backupIdentity;
        file.changedElsewhere = copy.changedElsewhere;
        if (file.pending == file.onDisk)
            file.pending.reset();
    }
    NoteOutcome(written);
}

bool FileService::CommitAll(std::map<std::string, File>& files)
{
    bool written = true;
    for (auto& [path, file] : files) {
        written &= !file.pending || Commit(path, file);
        if (!file.changedElsewhere.empty())
            return false; // perhaps the whole folder is another's
    }
    return written;
}

// A file kept in place, and a folder that another process took, were told of already.
void FileService::NoteOutcome(bool written)
{
    FileListener& listener = Listener();
    const auto changed =
        std::ranges::find_if(m_Files, [](const auto& entry) { return !entry.second.changedElsewhere.empty(); });
    if (changed != m_Files.end() && m_Ownership != Ownership::Lost) {
        m_Ownership = Ownership::Lost;
        const std::string& path = changed->second.changedElsewhere;
        Log::Warning(
            "{} was changed outside the game; nothing of this run will be written, and the next start loads it", path);
        listener.OnChangedElsewhere(path);
    }
    const auto failed = std::ranges::find_if(
        m_Files, [](const auto& entry) { return entry.second.pending.has_value() && !entry.second.isGuarded; });
    if (!written && !m_IsFailing && failed != m_Files.end() && m_Ownership != Ownership::Lost) {
        for (const auto& [path, file] : m_Files)
            if (file.pending)
                Log::Warning("could not write {}; it stays in memory and will be tried again", path);
        listener.OnWritesFail(failed->first, InTheWay(failed->first));
    }
    const bool recovered = written && m_IsFailing;
    m_IsFailing = !written;
    m_FramesToRetry = written ? 0 : kTicksPerSecond;
    if (recovered)
        listener.OnWritesWork();
    if (written && (std::exchange(m_IsLockAfresh, false) || recovered))
        TellWritable();
}

// Another copy that played in a folder made again, a folder swapped for another's, or an older save copied in by hand:
// what another hand wrote is not written over, nor is the backup of it.
bool FileService::Commit(const std::string& path, File& file)
{
    if (file.pending != file.onDisk) {
        const bool writesBackup = file.onDisk && !file.isBackupGuarded;
        if (file.isGuarded || !file.changedElsewhere.empty())
            return false;
        file.changedElsewhere = ChangedElsewhere(path, file, writesBackup);
        if (!file.changedElsewhere.empty())
            return false;
        if (!m_Disk->MakeFolder(FolderOf(path)) || !Replace(path, *file.pending, file.identity))
            return false;
        if (writesBackup && !Replace(path + kBackupEnding, *file.onDisk, file.backupIdentity))
            Log::Warning("could not write the backup of {}", path);
    }
    file.onDisk = std::exchange(file.pending, {});
    return true;
}

// Which of the file and, where it is to be written, its backup another hand wrote since this process last did; "" for
// neither.
std::string FileService::ChangedElsewhere(const std::string& path, const File& file, bool withBackup) const
{
    const std::string backupPath = path + kBackupEnding;
    if (IsChangedElsewhere(*m_Disk, path, file.identity))
        return path;
    if (withBackup && IsChangedElsewhere(*m_Disk, backupPath, file.backupIdentity))
        return backupPath;
    return "";
}

// The temporary file is made afresh: whatever a stranger left at its name, a link or a file linked from elsewhere, is
// removed rather than written through. The rename gives the file a new identity, which is noted as this process's own.
bool FileService::Replace(const std::string& path, const std::string& text, std::optional<FileIdentity>& written)
{
    const std::string temporary = path + ".tmp";
    m_Disk->Remove(temporary);
    if (!m_Disk->Create(temporary, text) || !m_Disk->Rename(temporary, path))
        return false;
    written = m_Disk->IdentityOf(path);
    return true;
}

void FileService::NoteIdentities(const std::string& path, File& file)
{
    file.identity = m_Disk->IdentityOf(path);
    file.backupIdentity = m_Disk->IdentityOf(path + kBackupEnding);
}

std::string Util::LoadContentFromFile(const std::string& key, const std::string& name, const TextCheck& isSound)
{
    return FileService::GetInstance().Load(key, name, isSound);
}

void Util::SaveContentToFile(const std::string& key, const std::string& name, std::string text)
{
    FileService::GetInstance().Save(key, name, std::move(text));
}

} // namespace hg
