// The save record on its own: a disk in memory, a clock that stands still, and no screens.
#pragma once

#include "Record.h"
#include "core/FileService.h"
#include "record/SaveLayout.h"
#include "support/MemoryFiles.h"

#include <gmock/gmock.h>

#include <ctime>

namespace hg {

class RecordFixture : public testing::Test {
protected:
    static constexpr int64_t kNoon = 1'772'884'800; // 7 March 2026

    struct UtcClock final : WallClock {
        int64_t now = kNoon;

        double Now() override { return now; }
        Date LocalDate(int64_t epoch) override
        {
            const std::time_t time = epoch;
            const std::tm* date = std::gmtime(&time);
            return {.year = date->tm_year + 1900, .month = date->tm_mon + 1, .day = date->tm_mday};
        }
    };

    RecordFixture()
    {
        GetServices() = {.files = &disk, .clock = &clock};
        FileService::GetInstance().Open(disk, "saves");
        record.Init();
    }

    std::string SavePath() const { return FileService::GetInstance().PathOf(record.GetKey(), kSaveFileName); }

    // Starts afresh on a file with this text.
    void LoadText(const std::string& text)
    {
        FileService::GetInstance().Open(disk, "saves");
        disk.files = {{SavePath(), text}};
        record.Init();
        record.Load();
    }

    // What a crash at the end of this frame would leave; null when nothing was ever saved.
    Json Saved()
    {
        FileService::GetInstance().Flush();
        return Json::Parse(disk.Read(SavePath(), {}).bytes).value_or(Json());
    }

    MemoryFiles disk;
    UtcClock clock;
    Record& record = Record::GetInstance();
};

} // namespace hg
