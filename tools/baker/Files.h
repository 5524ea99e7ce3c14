// Whole files, pieces of text and hashes.
#pragma once

#include "baker/Job.h"

#include <filesystem>
#include <optional>
#include <string_view>

namespace hg::baker {

namespace fs = std::filesystem;

std::optional<Bytes> TryReadFile(const fs::path& path);
Bytes ReadFile(const fs::path& path);
// Makes the folders on the way. A reader sees the old file or the new one, never a part.
void WriteFile(const fs::path& path, std::string_view bytes);

std::vector<std::string> Split(std::string_view text, char separator);
std::vector<std::string> SplitAtSpaces(const std::string& text);
// The whole text must be a finite number.
double ParseNumber(std::string_view text);
std::string Hash(std::string_view bytes);

} // namespace hg::baker
