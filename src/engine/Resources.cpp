/*
 * Turns a game path into a file by trying the search folders in order, and reads text, JSON or a
 * picture's measures from it. Pictures are measured from the first bytes of their file and then
 * kept for good, so a later request needs no disk. All disk access goes through
 * `GetServices().files`, which must be set before a path is looked up.
 */
#include "engine/Resources.h"

#include "engine/Log.h"
#include "engine/Services.h"

#include <map>
#include <vector>

namespace hg::Resources {
namespace {

// Enough for a PNG's first two chunks, and for the segments before a baked JPEG's frame.
constexpr std::size_t kHeaderBytes = 1024;

std::vector<std::string>& SearchPaths()
{
    static std::vector<std::string> folders;
    return folders;
}

// Four bytes may come out negative, as an origin can; two bytes give 0 to 65535, so 0x01 0x02 is
// 258. `substr` throws when `at` lies past the end, so callers check the length first.
std::int32_t BigEndian(std::string_view bytes, std::size_t at, std::size_t length)
{
    std::uint32_t value = 0;
    for (const char byte : bytes.substr(at, length))
        value = value << 8 | static_cast<unsigned char>(byte);
    return static_cast<std::int32_t>(value);
}

double Points(std::int32_t pixels)
{
    return static_cast<double>(pixels) / kPixelsPerPoint;
}

// The baker puts the picture's origin into an oFFs chunk, right after the header chunk.
bool MeasurePng(std::string_view head, Picture& picture)
{
    // The signature takes 8 bytes, a chunk's length and type 4 each, which puts the width at 16.
    // After 13 bytes of header data, 4 of checksum and 4 of length, the second chunk's type is at
    // 37.
    constexpr std::size_t kSizeAt = 16, kSecondChunkAt = 37, kOriginAt = 41;
    if (!head.starts_with("\x89PNG") || head.size() < kOriginAt + 8)
        return false;
    picture.size = {Points(BigEndian(head, kSizeAt, 4)), Points(BigEndian(head, kSizeAt + 4, 4))};
    if (head.substr(kSecondChunkAt, 4) == "oFFs")
        picture.origin = {Points(BigEndian(head, kOriginAt, 4)), Points(BigEndian(head, kOriginAt + 4, 4))};
    return true;
}

bool MeasureJpeg(std::string_view head, Picture& picture)
{
    constexpr int kBaselineFrame = 0xffc0, kProgressiveFrame = 0xffc2;
    if (!head.starts_with("\xff\xd8"))
        return false;
    // A segment's length counts its own two bytes but not the marker's, hence the extra 2: a
    // length of 16 at 2 leads to 20. The 9 bytes reach to the end of a frame's width.
    for (std::size_t at = 2; at + 9 <= head.size(); at += 2 + static_cast<std::size_t>(BigEndian(head, at + 2, 2))) {
        const int marker = BigEndian(head, at, 2);
        if (marker >= kBaselineFrame && marker <= kProgressiveFrame) {
            // The frame stores the height before the width.
            picture.size = {Points(BigEndian(head, at + 7, 2)), Points(BigEndian(head, at + 5, 2))};
            return true;
        }
    }
    return false;
}

std::optional<Picture> Measure(std::string_view name)
{
    const auto file = Resolve(name);
    if (!file)
        return std::nullopt;
    Picture picture{.name = std::string(name), .file = *file};
    const std::string head = GetServices().files->Read(*file, kHeaderBytes).bytes;
    return MeasurePng(head, picture) || MeasureJpeg(head, picture) ? std::optional(picture) : std::nullopt;
}

} // namespace

void AddSearchPath(std::string folder)
{
    SearchPaths().push_back(std::move(folder));
}

std::string_view Name(std::string_view path)
{
    constexpr std::string_view kRoot = "res/";
    return path.starts_with(kRoot) ? path.substr(kRoot.size()) : path;
}

std::optional<std::string> Resolve(std::string_view path)
{
    // An empty name would ask for the search folder itself.
    if (Name(path).empty())
        return std::nullopt;
    for (const std::string& folder : SearchPaths())
        if (std::string file = fmt::format("{}/{}", folder, Name(path)); GetServices().files->Exists(file))
            return file;
    return std::nullopt;
}

std::optional<std::string> ReadText(std::string_view path)
{
    const auto file = Resolve(path);
    FileContent content = file ? GetServices().files->Read(*file) : FileContent{};
    return content.status == FileContent::Status::Ok ? std::optional(std::move(content.bytes)) : std::nullopt;
}

std::optional<Json> ReadJson(std::string_view path)
{
    std::string error = "the file cannot be read";
    const auto text = ReadText(path);
    auto json = text ? Json::Parse(*text, &error) : std::nullopt;
    if (!json)
        Log::Error("{}: {}", path, error);
    return json;
}

const Picture* FindPicture(std::string_view path)
{
    static std::map<std::string, Picture, std::less<>> pictures;
    // The key has no "res/", so both spellings share one entry. Failures are not kept: a missing
    // picture is looked for, and logged, at every call.
    if (const auto known = pictures.find(Name(path)); known != pictures.end())
        return &known->second;

    auto picture = Measure(Name(path));
    if (!picture) {
        Log::Error("missing picture {}", path);
        return nullptr;
    }
    picture->id = static_cast<int>(pictures.size());
    // A map never moves its entries, so the pointer survives later additions.
    return &pictures.emplace(Name(path), std::move(*picture)).first->second;
}

// Each leading "../" takes one folder off: "../c.png" beside "ui/a/b.json" becomes "ui/c.png".
// Once no folder is left, further "../" stay in the result.
std::string Beside(std::string_view file, std::string_view relative)
{
    const auto folderOf = [](std::string_view path) { return path.substr(0, path.rfind('/') + 1); };
    constexpr std::string_view kUp = "../";
    std::string_view folder = folderOf(file);
    while (relative.starts_with(kUp) && !folder.empty()) {
        relative.remove_prefix(kUp.size());
        folder = folderOf(folder.substr(0, folder.size() - 1));
    }
    return fmt::format("{}{}", folder, relative);
}

} // namespace hg::Resources
