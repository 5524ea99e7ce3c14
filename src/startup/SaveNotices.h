// Tells the player, in a dialog, when a save was missing or set aside, or progress cannot be written.
#pragma once

#include <string>
#include <string_view>

namespace hg {

void ConnectSaveNotices();

// A path as the player knows it: under the home folder it starts with "~".
std::string PathForShow(std::string_view path, std::string_view home);
// The file's folder, shown so.
std::string FolderForShow(std::string_view path, std::string_view home);

} // namespace hg
