// Splitting, reading and filling in texts.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hg {

class Json;

namespace Util {

// The non-empty fields of a text: after an empty field, the later ones move up. Only the separator's first byte counts.
std::vector<std::string> SplitString(std::string_view text, std::string_view separator = " ");

// The finite number that the whole text spells, blanks around it aside.
std::optional<double> ToNumber(std::string_view text);

// Puts the number in place of the first "%d". Unlike a format, any text is safe here.
std::string FillNumber(std::string_view text, int64_t number);

// Writes a value to the debug log, one line for each entry.
void PrintTable(const Json& table, const std::string& indent = "");

} // namespace Util
} // namespace hg
