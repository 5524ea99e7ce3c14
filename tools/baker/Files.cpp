/*
 * Small helpers for the baker. TryReadFile reports failure by an empty optional; ReadFile,
 * WriteFile and ParseNumber throw a runtime_error, which Run keeps as the error of its task.
 */
#include "baker/Files.h"

#include <glib.h>

#include <charconv>
#include <cmath>
#include <fstream>
#include <iterator>
#include <sstream>

namespace hg::baker {

std::optional<Bytes> TryReadFile(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return std::nullopt;
    std::ostringstream bytes;
    // An empty file only sets the fail flag of `bytes`, so the result is an empty text and not a
    // missing one.
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

Bytes ReadFile(const fs::path& path)
{
    if (auto bytes = TryReadFile(path))
        return std::move(*bytes);
    throw std::runtime_error("cannot read " + path.string());
}

void WriteFile(const fs::path& path, std::string_view bytes)
{
    constexpr int kPermissions = 0666;
    // Replacing a file survives a crash with the old or the new content; a new file is spared the
    // cost of that guarantee.
    constexpr auto kAtomic = GFileSetContentsFlags(G_FILE_SET_CONTENTS_CONSISTENT | G_FILE_SET_CONTENTS_ONLY_EXISTING);
    // A bare file name has no parent path until it is made absolute.
    fs::create_directories(fs::absolute(path).parent_path());
    if (!g_file_set_contents_full(path.c_str(), bytes.data(), std::ssize(bytes), kAtomic, kPermissions, nullptr))
        throw std::runtime_error("cannot write " + path.string());
}

std::vector<std::string> Split(std::string_view text, char separator)
{
    std::vector<std::string> pieces;
    // Goes on while begin equals the size, so "a," gives "a" and "", and an empty text gives one
    // empty piece.
    for (size_t begin = 0; begin <= text.size();) {
        const size_t end = std::min(text.find(separator, begin), text.size());
        pieces.emplace_back(text.substr(begin, end - begin));
        begin = end + 1;
    }
    return pieces;
}

std::vector<std::string> SplitAtSpaces(const std::string& text)
{
    std::istringstream words(text);
    // Runs of white space count as one gap, so unlike Split this gives no empty pieces.
    return {std::istream_iterator<std::string>(words), {}};
}

double ParseNumber(std::string_view text)
{
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Refuses "12x", which is read only in part, and "inf", which from_chars accepts.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number))
        throw std::runtime_error("'" + std::string(text) + "' is not a number");
    return number;
}

std::string Hash(std::string_view bytes)
{
    // SHA-1 gives 40 hex digits, the length that the cache expects in front of an entry.
    g_autofree gchar* digits =
        g_compute_checksum_for_data(G_CHECKSUM_SHA1, reinterpret_cast<const guchar*>(bytes.data()), bytes.size());
    return digits;
}

} // namespace hg::baker
