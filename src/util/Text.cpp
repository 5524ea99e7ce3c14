/*
 * Splits texts, reads numbers strictly, fills a number into a text and prints JSON values to the
 * debug log. Nothing here keeps state, and input that cannot be used gives an empty or unchanged
 * result instead of an exception. PrintTable and PrintEntry call each other, so nested values
 * print to their full depth, two blanks further in at each level.
 */
#include "util/Text.h"

#include "engine/Json.h"
#include "util/DebugLog.h"

#include <charconv>
#include <cmath>

namespace hg::Util {
namespace {

void PrintEntry(const std::string& key, const Json& value, const std::string& indent)
{
    if (value.IsArray() || value.IsObject()) {
        dbglog("{}{}=", indent, key);
        PrintTable(value, indent + "  ");
    } else {
        dbglog("{}{}={}", indent, key, value.IsString() ? "'" + value.AsString() + "'" : value.Dump());
    }
}

} // namespace

std::vector<std::string> SplitString(std::string_view text, std::string_view separator)
{
    const char mark = separator.empty() ? ' ' : separator.front();
    std::vector<std::string> fields;
    for (std::size_t start = 0; start < text.size();) {
        // The last field has no separator after it, so npos is cut down to the text's size and the
        // loop then ends. "a,,b" split at a comma gives "a" and "b".
        const std::size_t end = std::min(text.find(mark, start), text.size());
        if (end > start)
            fields.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return fields;
}

std::optional<double> ToNumber(std::string_view text)
{
    constexpr std::string_view kBlanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == text.npos)
        return std::nullopt;
    const char* end = text.data() + text.find_last_not_of(kBlanks) + 1;
    double number = 0;
    const auto [stop, error] = std::from_chars(text.data() + first, end, number);
    // Stopping early refuses "12x", the error refuses values out of range, and isfinite refuses
    // "inf" and "nan", which from_chars accepts. A leading plus sign is refused too.
    return error == std::errc{} && stop == end && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

std::string FillNumber(std::string_view text, int64_t number)
{
    constexpr std::string_view kSlot = "%d";
    std::string filled(text);
    // A text without the slot comes back as it was, and a second "%d" stays in place.
    if (const std::size_t at = filled.find(kSlot); at != filled.npos)
        filled.replace(at, kSlot.size(), std::to_string(number));
    return filled;
}

void PrintTable(const Json& table, const std::string& indent)
{
    if (!table.IsArray() && !table.IsObject()) {
        dbglog("{}{}", indent, table.IsNull() ? "nil" : "NOT a table");
        return;
    }
    // Doubled braces print as one.
    dbglog("{}{{", indent);
    // Array entries are numbered from 1.
    int position = 0;
    for (const Json& item : table.Items())
        PrintEntry(fmt::format("[{}]", ++position), item, indent);
    for (const auto& [key, value] : table.Members())
        PrintEntry(key, value, indent);
    dbglog("{}}}", indent);
}

} // namespace hg::Util
