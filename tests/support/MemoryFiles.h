// A disk in memory that can be made to fail.
#pragma once

#include "engine/Services.h"

#include <map>
#include <set>

namespace hg {

class MemoryFiles final : public Files {
public:
    std::map<std::string, std::string> files;
    std::set<std::string> unreadable;
    // Counts the operations that change something. Those from failFrom up to failTo fail, a write half-way.
    int operations = 0;
    int failFrom = 0;
    int failTo = -1;
    LockHolder lockHolder = LockHolder::This;

    bool Exists(const std::string& path) override { return files.contains(path); }

    FileContent Read(const std::string& path, std::optional<std::size_t> limit) override
    {
        if (unreadable.contains(path))
            return {.status = FileContent::Status::Unreadable};
        if (!Exists(path))
            return {};
        return {FileContent::Status::Ok, files[path].substr(0, limit.value_or(std::string::npos))};
    }

    bool Write(const std::string& path, std::string_view bytes) override
    {
        const bool works = Works();
        files[path] = works ? bytes : bytes.substr(0, bytes.size() / 2);
        return works;
    }

    bool Rename(const std::string& from, const std::string& to) override
    {
        if (!Works() || !Exists(from))
            return false;
        files[to] = files.extract(from).mapped();
        return true;
    }

    bool Remove(const std::string& path) override { return Works() && files.erase(path) > 0; }
    bool MakeFolder(const std::string&) override { return Works(); }
    LockHolder Lock(const std::string&) override { return lockHolder; }

    bool Create(const std::string& path, std::string_view bytes) override
    {
        if (Exists(path)) {
            ++operations;
            return false;
        }
        return Write(path, bytes);
    }

    // A file's text stands for all that the real disk tells of it.
    std::optional<FileIdentity> IdentityOf(const std::string& path) override
    {
        if (!Exists(path))
            return std::nullopt;
        return FileIdentity{.inode = std::hash<std::string>{}(files[path]), .size = files[path].size()};
    }

private:
    bool Works()
    {
        ++operations;
        return operations < failFrom || operations > failTo;
    }
};

} // namespace hg
