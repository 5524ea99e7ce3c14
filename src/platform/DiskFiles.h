// Files on the real disk.
#pragma once

#include "engine/Services.h"

#include <map>
#include <set>

namespace hg {

class DiskFiles : public Files {
public:
    // Waiting for the disk guards a save against a power cut. Tools and tests can do without.
    enum class Sync { Yes, No };

    explicit DiskFiles(Sync sync = Sync::Yes) : m_Sync(sync) {}

    bool Exists(const std::string& path) override;
    FileContent Read(const std::string& path, std::optional<std::size_t> limit = {}) override;
    bool Write(const std::string& path, std::string_view bytes) override;
    bool Rename(const std::string& from, const std::string& to) override;
    bool Remove(const std::string& path) override;
    bool MakeFolder(const std::string& path) override;
    LockHolder Lock(const std::string& path) override;
    bool Create(const std::string& path, std::string_view bytes) override;
    std::optional<FileIdentity> IdentityOf(const std::string& path) override;

private:
    bool WriteOpened(int flags, const std::string& path, std::string_view bytes) const;

    Sync m_Sync;
    std::map<std::string, int> m_Locks; // the descriptor of each lock held, by path
    std::set<std::string> m_LinksTold;  // locks refused because a link stands at their names
};

// Whether the open file is still the one at that name: not removed or replaced since, and not reached through a link.
bool IsOpenFileAt(int descriptor, const std::string& path);

// The baked resources: `res` beside the running program, where the build puts them, or else the installed ones.
std::string ResourceFolder();

} // namespace hg
