#include "startup/SaveNotices.h"

#include "DialogBox.h"
#include "core/FileService.h"
#include "engine/Director.h"
#include "guidance/Tutorial.h"

#include <fmt/core.h>

#include <cstdlib>
#include <deque>
#include <functional>

namespace hg {
namespace {

constexpr double kWrap = 460;
constexpr double kFontSize = 20;
// A folder is written smaller, so that a long one takes fewer lines; the paper grows with the rest.
constexpr double kFolderFontSize = 16;
constexpr Color kFileColor{200, 60, 30};
// How often a notice looks again whether the lesson in its way is over.
constexpr double kLessonLookSeconds = 0.5;

std::string_view Home()
{
    const char* home = std::getenv("HOME");
    return home ? home : "";
}

std::string_view NameOf(std::string_view path)
{
    return path.substr(path.rfind('/') + 1);
}

CompLabelRun PlaceLine(std::string shown)
{
    return {.Txt = std::move(shown), .fontSize = kFolderFontSize, .fontColor = kFileColor, .Cl = true};
}

CompLabelRun FolderLine(std::string_view path)
{
    return PlaceLine(FolderForShow(path, Home()));
}

CompLabelRun FileRun(std::string_view path)
{
    return {.Txt = std::string(NameOf(path)), .fontColor = kFileColor};
}

CompLabelRun WhatWasLoaded(bool replaced)
{
    return {.Txt = replaced ? "已为你读取了上一次的存档。" : "没有能用的旧存档，只好从头开始了。", .Cl = true};
}

// A run with `.Cl` ends its line.
CompLabelDesc Lines(std::vector<CompLabelRun> runs)
{
    return {.Context = std::move(runs), .Wrap = kWrap, .fontSize = kFontSize};
}

// Where the writes fail and what the player can do about it: a file where the folder should be, a folder that the
// game may not open, or else the folder itself, which may be full or may not be written.
std::vector<CompLabelRun> WhyWritesFail(const std::string& path, const Obstacle& inTheWay)
{
    if (inTheWay.kind == Obstacle::Kind::None)
        return {{.Txt = "存档写不进这个文件夹：", .Cl = true},
                FolderLine(path),
                {.Txt = "请看看磁盘满了没有，这个文件夹能不能写入。", .Cl = true}};
    const bool isFile = inTheWay.kind == Obstacle::Kind::File;
    return {{.Txt = isFile ? "存档的文件夹该在的地方，有一个同名的文件：" : "游戏没有权限打开这个文件夹：", .Cl = true},
            PlaceLine(PathForShow(inTheWay.path, Home())),
            {.Txt = isFile ? "把它挪走，进度才能保存。" : "让游戏能打开它，进度才能保存。", .Cl = true}};
}

// A notice, and whether what it tells is still so once its turn comes.
struct Notice {
    DialogTable dialog;
    std::function<bool()> isStillTrue;
};

std::deque<Notice>& Waiting()
{
    static std::deque<Notice> waiting;
    return waiting;
}

// The title screen reads the save before it runs, and a dialog waits for a running scene. A lesson's mask would keep
// the dialog's button out of reach, and the dialog the lesson's target, so notices wait for the lesson too, in the
// order that they came. A fault that passes meanwhile is not told of.
void ShowWhenNoLesson()
{
    Director::Get().Defer([] {
        if (Waiting().empty())
            return;
        if (g_CurTutorial) {
            g_Scheduler.After(kLessonLookSeconds, Pausable::No, [] { ShowWhenNoLesson(); });
            return;
        }
        while (!Waiting().empty()) {
            const Notice notice = std::move(Waiting().front());
            Waiting().pop_front();
            if (!notice.isStillTrue || notice.isStillTrue())
                DialogBox_Push(notice.dialog);
        }
    });
}

// One tap on its button, or on the close button, and it is gone. Its headline is on the ribbon of the game's panels.
// Without `isStillTrue`, it is shown in any case.
void Tell(std::string headline, CompLabelDesc message, std::function<bool()> isStillTrue = {})
{
    Waiting().push_back({.dialog = {.msg = std::move(message),
                                    .ribbon = std::move(headline),
                                    .centerCmd = DialogCmd{.spr = "btn1_g1.png", .txt = "知道了"}},
                         .isStillTrue = std::move(isStillTrue)});
    ShowWhenNoLesson();
}

class SaveNotices final : public FileListener {
public:
    void OnSetAside(const std::string& keptAs, bool replaced) override
    {
        Tell("存档读不出来了", Lines({{.Txt = "坏掉的存档另存为 "},
                                      FileRun(keptAs),
                                      {.Txt = "，", .Cl = true},
                                      {.Txt = "放在这个文件夹里：", .Cl = true},
                                      FolderLine(keptAs),
                                      WhatWasLoaded(replaced)}));
    }

    void OnKeptInPlace(const std::string& path, bool replaced) override
    {
        Tell("存档读不出来了", Lines({{.Txt = "存档 "},
                                      FileRun(path),
                                      {.Txt = " 读不出来，也没法挪开，", .Cl = true},
                                      {.Txt = "它还在这个文件夹里：", .Cl = true},
                                      FolderLine(path),
                                      WhatWasLoaded(replaced),
                                      {.Txt = "为了不盖掉它，这次的进度不会保存。"}}));
    }

    void OnMissing(const std::string& path, const std::string& keptAs, bool replaced, bool isLoop) override
    {
        std::vector<CompLabelRun> lines{{.Txt = "存档 "}, FileRun(path)};
        if (keptAs.empty()) {
            lines.insert(lines.end(), {{.Txt = " 不在这个文件夹里了：", .Cl = true}, FolderLine(path)});
        } else {
            lines.push_back({.Txt = " 是一个链接，", .Cl = true});
            if (isLoop)
                lines.insert(lines.end(), {{.Txt = "它绕成了一个圈，", .Cl = true},
                                           {.Txt = "最后又指回了自己，没有指向任何文件。", .Cl = true}});
            else
                lines.insert(lines.end(), {{.Txt = "它指向的文件找不到了，", .Cl = true},
                                           {.Txt = "也许在一块没有接上的磁盘上。", .Cl = true}});
            lines.insert(lines.end(), {{.Txt = "链接另存为 "},
                                       FileRun(keptAs),
                                       {.Txt = "，", .Cl = true},
                                       {.Txt = "放在这个文件夹里：", .Cl = true},
                                       FolderLine(keptAs)});
        }
        lines.push_back(WhatWasLoaded(replaced));
        Tell("存档不见了", Lines(std::move(lines)));
    }

    // A path too long is not shown: it would fill the paper.
    void OnOutOfReach(const std::string& place, FileContent::Cause cause, bool replaced) override
    {
        std::vector<CompLabelRun> lines;
        switch (cause) {
        case FileContent::Cause::TooLong:
            lines = {{.Txt = "存档所在的路径太长了，", .Cl = true},
                     {.Txt = "系统没法打开它。", .Cl = true},
                     WhatWasLoaded(replaced),
                     {.Txt = "这次的进度没法保存。", .Cl = true},
                     {.Txt = "请把存档放到路径短一些的地方。"}};
            break;
        case FileContent::Cause::LinkLoop:
            lines = {{.Txt = "这个链接绕成了一个圈，", .Cl = true},
                     {.Txt = "顺着它找不到存档：", .Cl = true},
                     PlaceLine(PathForShow(place, Home())),
                     WhatWasLoaded(replaced),
                     {.Txt = "这次的进度没法保存。"}};
            break;
        default:
            lines = {{.Txt = "游戏没有权限打开这个文件夹，", .Cl = true},
                     {.Txt = "读不到里面的存档：", .Cl = true},
                     PlaceLine(PathForShow(place, Home())),
                     {.Txt = "让游戏能打开它，下次就能读到存档。", .Cl = true},
                     WhatWasLoaded(replaced),
                     {.Txt = "为了不盖掉那里的存档，这次的进度不会保存。"}};
            break;
        }
        Tell("存档打不开", Lines(std::move(lines)));
    }

    // Told only while the writes still fail once its turn comes, and will be tried again.
    void OnWritesFail(const std::string& path, const Obstacle& inTheWay) override
    {
        m_IsFailing = true;
        const auto isStillTrue = [this, failure = ++m_Failures] {
            if (!m_IsFailing || m_IsGivenUp || failure != m_Failures)
                return false;
            m_FailureShown = failure;
            return true;
        };
        std::vector<CompLabelRun> lines = WhyWritesFail(path, inTheWay);
        lines.push_back({.Txt = "游戏照常进行，并会一直尝试保存。"});
        Tell("进度没有保存", Lines(std::move(lines)), isStillTrue);
    }

    // Told only after the player was told that the writes failed.
    void OnWritesWork() override
    {
        m_IsFailing = false;
        Tell("进度保存好了", Lines({{.Txt = "存档又能写入了，", .Cl = true}, {.Txt = "之前的进度都已经保存。"}}),
             [this, failure = m_Failures] { return m_FailureShown == failure; });
    }

    void OnHeldElsewhere(const std::string& path) override
    {
        m_IsGivenUp = true;
        Tell("进度没有保存", Lines({{.Txt = "另一个蜜林守卫已经打开了这个文件夹里的存档：", .Cl = true},
                                    FolderLine(path),
                                    {.Txt = "为了不盖掉那边的进度，这次的进度不会保存。"}}));
    }

    void OnChangedElsewhere(const std::string& path) override
    {
        m_IsGivenUp = true;
        Tell("进度没有保存", Lines({{.Txt = "存档 "},
                                    FileRun(path),
                                    {.Txt = " 在游戏之外被改动了，", .Cl = true},
                                    {.Txt = "它在这个文件夹里：", .Cl = true},
                                    FolderLine(path),
                                    {.Txt = "为了不盖掉它，这次的进度不会保存；", .Cl = true},
                                    {.Txt = "下次打开游戏时，会读取那里的存档。"}}));
    }

private:
    bool m_IsGivenUp = false; // nothing more of this run will be written: writes are no longer tried
    bool m_IsFailing = false;
    int m_Failures = 0;     // the times that writes began to fail
    int m_FailureShown = 0; // the last of those that the player was told of
};

} // namespace

void ConnectSaveNotices()
{
    // A game started again in the same process tells nothing of the one before it.
    static SaveNotices notices;
    notices = SaveNotices();
    Waiting().clear();
    FileService::GetInstance().Listen(notices);
}

std::string PathForShow(std::string_view path, std::string_view home)
{
    if (home.size() > 1 && home.back() == '/')
        home.remove_suffix(1);
    const bool underHome =
        home.size() > 1 && path.starts_with(home) && (path.size() == home.size() || path[home.size()] == '/');
    return underHome ? fmt::format("~{}", path.substr(home.size())) : std::string(path);
}

std::string FolderForShow(std::string_view path, std::string_view home)
{
    return PathForShow(path.substr(0, path.rfind('/')), home);
}

} // namespace hg
