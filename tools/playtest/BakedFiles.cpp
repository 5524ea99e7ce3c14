/*
 * Walks a folder tree for files by their ending, and narrows that list to the pictures and
 * skeletons among the resources.
 */
#include "playtest/BakedFiles.h"

#include "engine/Resources.h"
#include "platform/DiskFiles.h"

#include <algorithm>
#include <filesystem>

namespace hg {

std::vector<std::string> FilesIn(const std::string& folder, std::string_view ending)
{
    std::vector<std::string> files;
    // An empty ending fits every name.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().string().ends_with(ending))
            files.push_back(entry.path().lexically_relative(folder));
    // The iterator promises no order; sorting makes the lists repeatable.
    std::ranges::sort(files);
    return files;
}

std::vector<std::string> BakedPictures()
{
    auto files = FilesIn(ResourceFolder());
    std::erase_if(files, [](const std::string& file) { return !file.ends_with(".png") && !file.ends_with(".jpg"); });
    return files;
}

std::vector<std::string> BakedSkeletons()
{
    const auto all = FilesIn(ResourceFolder(), ".anim.json");
    auto whole = all;
    // Walks `all` while `whole` shrinks, so a base that is dropped still gets its own base
    // dropped.
    for (const std::string& file : all)
        std::erase(whole, Resources::Beside(file, Resources::ReadJson(file).value()["base"].AsString()));
    return whole;
}

} // namespace hg
