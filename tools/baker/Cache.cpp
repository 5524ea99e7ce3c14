/*
 * Stores each file of a job as an entry of its own, with the file's hash in front. Find answers
 * only when all the files asked for are there and match their hashes, so a set stored in part or
 * damaged later is simply baked again.
 */
#include "baker/Cache.h"

#include <glib.h>

namespace hg::baker {
namespace {

// An entry is the hash of a file followed by the file.
constexpr size_t kHashLength = 40;
// Counted from the writing of an entry. Find does not renew it, so entries in steady use run out
// too.
constexpr std::chrono::days kLifetime{30};

} // namespace

fs::path Cache::DefaultFolder()
{
    return fs::path(g_get_user_cache_dir()) / "honeyguard-baker";
}

std::optional<std::vector<Bytes>> Cache::Find(const std::string& key, size_t count) const
{
    if (m_Folder.empty())
        return std::nullopt;
    std::vector<Bytes> files;
    for (size_t index = 0; index < count; ++index) {
        const auto entry = TryReadFile(Entry(key, index));
        if (!entry || entry->size() < kHashLength)
            return std::nullopt;
        files.push_back(entry->substr(kHashLength));
        // Compares the stored hash with one made from the bytes just read.
        if (!entry->starts_with(Hash(files.back())))
            return std::nullopt;
    }
    return files;
}

void Cache::Store(const std::string& key, const std::vector<Bytes>& files) const
{
    if (m_Folder.empty())
        return;
    try {
        for (size_t index = 0; index < files.size(); ++index)
            WriteFile(Entry(key, index), Hash(files[index]) + files[index]);
    } catch (const std::runtime_error&) {
        // A full or read-only disk only costs time.
    }
}

void Cache::DropOldEntries() const
{
    const auto oldest = fs::file_time_type::clock::now() - kLifetime;
    std::error_code ignored;
    // With an error code, a folder that is missing or can't be read gives the end iterator, and
    // the loop does nothing.
    for (fs::directory_iterator entry(m_Folder, ignored), end; entry != end; entry.increment(ignored))
        if (entry->last_write_time(ignored) < oldest)
            fs::remove(entry->path(), ignored);
}

fs::path Cache::Entry(const std::string& key, size_t index) const
{
    // File 1 of key "ab" is "ab-1".
    return m_Folder / (key + "-" + std::to_string(index));
}

} // namespace hg::baker
