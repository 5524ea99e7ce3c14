// Finds and reads the game's baked files. A path may begin with "res/" or leave it out.
#pragma once

#include "engine/Geometry.h"
#include "engine/Json.h"

#include <optional>
#include <string>
#include <string_view>

namespace hg {

inline constexpr int kPixelsPerPoint = 2;

// What is known of a picture without decoding it. It lives as long as the process; only the renderer holds pixels.
struct Picture {
    // Small and dense, for the renderer's tables.
    int id = 0;
    // Without the leading "res/".
    std::string name;
    // Where it is on the disk.
    std::string file;
    Size size;
    // Where its top-left corner lay in its sheet, y downwards.
    Vec2 origin;
};

namespace Resources {

// Folders are searched in the order in which they were added.
void AddSearchPath(std::string folder);

// The path without its leading "res/".
std::string_view Name(std::string_view path);
// The file on the disk.
std::optional<std::string> Resolve(std::string_view path);
inline bool Exists(std::string_view path)
{
    return Resolve(path).has_value();
}
std::optional<std::string> ReadText(std::string_view path);
// Logs an error that names the file when it is missing or is not JSON.
std::optional<Json> ReadJson(std::string_view path);

// Null, with an error in the log, when the picture is missing.
const Picture* FindPicture(std::string_view path);

// `relative` as seen from the folder of `file`.
std::string Beside(std::string_view file, std::string_view relative);

} // namespace Resources
} // namespace hg
