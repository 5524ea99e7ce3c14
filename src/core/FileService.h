// Stores the player's files so that the one on disk is always whole. docs/formats/save.md tells how.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace hg {

class Files;

// Tells a sound text from a damaged one.
using TextCheck = std::function<bool(const std::string&)>;

// What the service tells the game, which it does not know. Each call comes on the thread that called the service.
class FileListener {
public:
    virtual ~FileListener() = default;
    // A file that could not be loaded now lies at `keptAs`. `replaced` when its backup, or what this run saved last,
    // stands in for it; otherwise its defaults do.
    virtual void OnSetAside(const std::string& /*keptAs*/, bool /*replaced*/) {}
    // Writes have begun to fail, of this file among others. The texts stay in memory and are tried again.
    virtual void OnWritesFail(const std::string& /*path*/) {}
    // After failures, everything has been written.
    virtual void OnWritesWork() {}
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
    // Claims the key's folder for this process; false when another process has it.
    bool Claim(const std::string& key);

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
    };

    struct Errand;

    void StartErrand();
    void FinishErrand();
    bool CommitAll(std::map<std::string, File>& files);
    void NoteOutcome(bool written);
    std::string Recover(const std::string& path, const TextCheck& isSound);
    std::optional<std::string> SetAside(const std::string& path, const std::string& bytes);
    // The one that listens, or one that hears nothing.
    FileListener& Listener() const;
    bool Commit(const std::string& path, File& file);
    bool Replace(const std::string& path, const std::string& text);

    FileListener* m_Listener = nullptr;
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
