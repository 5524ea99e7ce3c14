// Stores the player's files so that the one on disk is always whole. docs/formats/save.md tells how.
#pragma once

#include "engine/Services.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace hg {

// Tells a sound text from a damaged one.
using TextCheck = std::function<bool(const std::string&)>;

// What keeps a file's folder from being made or opened, when something does.
struct Obstacle {
    enum class Kind { None, File, ClosedFolder };
    Kind kind = Kind::None;
    // A file where a folder should be, or a folder that this process may not open.
    std::string path;
};

// What the service tells the game, which it does not know. Each call comes on the thread that called the service.
class FileListener {
public:
    virtual ~FileListener() = default;
    // A file that could not be loaded now lies at `keptAs`. `replaced` when its backup, or what this run saved last,
    // stands in for it; otherwise its defaults do.
    virtual void OnSetAside(const std::string& /*keptAs*/, bool /*replaced*/) {}
    // A file that could not be loaded could not be set aside either. It stays at `path` and is never overwritten, so
    // what this run saves in its place stays in memory. `replaced` as above.
    virtual void OnKeptInPlace(const std::string& /*path*/, bool /*replaced*/) {}
    // The file was not there, or was a link that leads nowhere, or a loop of links (`isLoop`), and now lies at
    // `keptAs`. `replaced` as above. A file that is missing with no backup is a first start, and is not told of.
    virtual void OnMissing(const std::string& /*path*/, const std::string& /*keptAs*/, bool /*replaced*/,
                           bool /*isLoop*/)
    {
    }
    // The file's name could not even be looked up, for `cause`: `place` is the folder on its way that may not be
    // opened, or is a loop of links; for a path too long, the file itself. What stands there, if anything, is never
    // overwritten, so what this run saves stays in memory. `replaced` as above.
    virtual void OnOutOfReach(const std::string& /*place*/, FileContent::Cause /*cause*/, bool /*replaced*/) {}
    // Writes have begun to fail, of this file among others. The texts stay in memory and are tried again.
    // `inTheWay` tells what, if anything, keeps one of the folders from being made or opened.
    virtual void OnWritesFail(const std::string& /*path*/, const Obstacle& /*inTheWay*/) {}
    // After failures, everything has been written.
    virtual void OnWritesWork() {}
    // Another process took the folder while this one could not write there: nothing of this run will be written.
    virtual void OnHeldElsewhere(const std::string& /*path*/) {}
    // Another hand wrote the file, or its backup, since this process last loaded or wrote it: nothing more of this run
    // will be written, and the next start loads what is there.
    virtual void OnChangedElsewhere(const std::string& /*path*/) {}
};

class FileService {
public:
    static FileService& GetInstance();
    // $XDG_DATA_HOME/honeyguard.
    static std::string DefaultRoot();

    // Until it is opened, the service keeps its texts in memory.
    void Open(Files& files, std::string root);
    // It stays through `Open`.
    void Listen(FileListener& listener) { m_Listener = &listener; }

    // Each key has a folder of its own, named by a hash of the key.
    std::string PathOf(const std::string& key, const std::string& name) const;
    // Claims the key's folder for this process; false when another process has it. When its lock cannot be made yet,
    // the service makes it before it writes anything, and tries about once a second until then. Before each write it
    // takes the lock again, which a folder removed and made again no longer has.
    bool Claim(const std::string& key);
    // Runs `run` whenever this process may write the folder again: now if it may, once it has claimed the folder, and
    // each time writes work after failures. It stays through `Open`.
    void WhenWritable(std::function<void()> run);

    // The text last saved, or "" for none. A file that fails the check is set aside and its backup stands in.
    std::string Load(const std::string& key, const std::string& name, const TextCheck& isSound);
    // The text waits for the end of the frame, so that all of a frame's changes reach the disk together.
    void Save(const std::string& key, const std::string& name, std::string text);

    // From now on `EndFrame` leaves the waiting for the disk to another thread. Texts still reach the disk whole and in
    // order, and `Flush` first waits for the one that is under way.
    void WriteInBackground() { m_WritesInBackground = true; }
    // Writes what waits; after a failure, tries again about once a second.
    void EndFrame();
    // Writes what waits now. False when something could not be written and still waits.
    bool Flush();

private:
    struct File {
        std::optional<std::string> pending;
        std::optional<std::string> onDisk; // known to be sound: the next backup
        bool isGuarded = false;            // what is on disk could not be read or set aside, so it must stay
        bool isBackupGuarded = false;      // the same for its backup
        // What stood at its name and its backup's when this process last loaded or wrote them; absent where nothing
        // did. Where another file stands now, another hand wrote it, and it must stay.
        std::optional<FileIdentity> identity;
        std::optional<FileIdentity> backupIdentity;
        std::string changedElsewhere; // which of them another hand wrote
    };

    struct Errand;

    // Whose the folder is. `Unclaimed` lets a tool write without a claim. `Lost` once another copy holds it, or another
    // hand wrote one of its files.
    enum class Ownership { Unclaimed, Pending, Held, Lost };

    // False while the folder is not this process's to write.
    bool MayWrite();
    void TakeLock();
    void TellWritable();
    Obstacle InTheWay(const std::string& path) const;
    void StartErrand();
    void FinishErrand();
    bool CommitAll(std::map<std::string, File>& files);
    void NoteOutcome(bool written);
    std::string Recover(const std::string& path, const TextCheck& isSound, bool isThere,
                        std::optional<std::string>& backupKeptAs);
    std::optional<std::string> SetAside(const std::string& path, const FileContent& content);
    // The one that listens, or one that hears nothing.
    FileListener& Listener() const;
    bool Commit(const std::string& path, File& file);
    std::string ChangedElsewhere(const std::string& path, const File& file, bool withBackup) const;
    bool Replace(const std::string& path, const std::string& text, std::optional<FileIdentity>& written);
    void NoteIdentities(const std::string& path, File& file);

    FileListener* m_Listener = nullptr;
    std::function<void()> m_WhenWritable;
    Ownership m_Ownership = Ownership::Unclaimed;
    std::string m_LockPath;
    std::optional<FileIdentity> m_Lock; // the file whose lock this process holds
    bool m_IsLockAfresh = false;        // it was made again, in a folder made again, since the last write
    int m_FramesToClaim = 0;
    Files* m_Disk = nullptr;
    std::string m_Root;
    std::map<std::string, File> m_Files; // by path
    int m_FramesToRetry = 0;
    bool m_IsFailing = false;
    bool m_WritesInBackground = false;
    std::shared_ptr<Errand> m_Errand;
};

namespace Util {

std::string LoadContentFromFile(const std::string& key, const std::string& name, const TextCheck& isSound);
void SaveContentToFile(const std::string& key, const std::string& name, std::string text);

} // namespace Util
} // namespace hg
