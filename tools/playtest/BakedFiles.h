// Lists files, and the game's resources among them.
#pragma once

#include <string>
#include <vector>

namespace hg {

// The files below the folder whose names end like this, as sorted paths from the folder.
std::vector<std::string> FilesIn(const std::string& folder, std::string_view ending = {});

std::vector<std::string> BakedPictures();
// Without those that only serve as the base of others: they lack pictures of their own.
std::vector<std::string> BakedSkeletons();

} // namespace hg
