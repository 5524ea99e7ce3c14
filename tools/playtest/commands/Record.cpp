// The command that shows the save as it is on the disk.
#include "Record.h"
#include "core/FileService.h"
#include "engine/Services.h"
#include "playtest/Command.h"
#include "record/SaveLayout.h"

namespace hg {
namespace {

using enum ESaveNumType;

// These names become the keys of "counts" in the answer. A kind without a row here is not
// reported.
constexpr std::pair<const char*, ESaveNumType> kItems[]{
    {"Food", Food},
    {"Diamond", Diamond},
    {"Tili", Tili},
    {"Honey", Honey},
    {"RestartNumber", RestartNumber},
    {"LevelBuff1", LevelBuff1},
    {"LevelBuff2", LevelBuff2},
    {"LevelBuff3", LevelBuff3},
    {"LevelBuff4", LevelBuff4},
    {"Relive", Relive},
    {"HolidayItem1", HolidayItem1},
    {"HolidayItem2", HolidayItem2},
    {"HolidayItem3", HolidayItem3},
    {"HolidayItem4", HolidayItem4},
    {"HolidayScore", HolidayScore},
};

// The save comes by value, so the repair changes a copy and "record" in the answer still shows
// what the file holds.
Json CountsIn(Json save)
{
    RepairSave(save);
    Json counts = Json::Object();
    for (const auto& [name, kind] : kItems)
        counts.Set(name, ReadCount(save, kind).Total());
    return counts;
}

const ScriptCommand kRecord("record", [](Driver&, Words&) {
    const std::string file = FileService::GetInstance().PathOf(Record::GetInstance().GetKey(), kSaveFileName);
    // The bytes come from the file and not from the Record in memory, so a change that has not
    // been written yet does not show. Text that doesn't parse, or that parses to something other
    // than an object, ends in the error below.
    const auto save = Json::Parse(GetServices().files->Read(file).bytes);
    if (!save || !save->IsObject())
        throw PlaytestError(file + " holds no record");
    return Json::Object({{"record", *save}, {"counts", CountsIn(*save)}, {"file", file}});
});

} // namespace
} // namespace hg
