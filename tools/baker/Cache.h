// Baked files kept by the hash of their inputs, so that other build folders need not bake them again.
#pragma once

#include "baker/Files.h"

namespace hg::baker {

// Never fails: what is absent, damaged or cannot be written is a miss. An empty folder name turns the cache off.
class Cache {
public:
    explicit Cache(fs::path folder) : m_Folder(std::move(folder)) {}

    // Under $XDG_CACHE_HOME.
    static fs::path DefaultFolder();

    std::optional<std::vector<Bytes>> Find(const std::string& key, size_t count) const;
    void Store(const std::string& key, const std::vector<Bytes>& files) const;
    void DropOldEntries() const;

private:
    fs::path Entry(const std::string& key, size_t index) const;

    fs::path m_Folder;
};

} // namespace hg::baker
