#include "startup/SaveNotices.h"

#include "DialogBox.h"
#include "core/FileService.h"
#include "engine/Director.h"
#include "guidance/Tutorial.h"

#include <fmt/core.h>

#include <cstdlib>

namespace hg {
namespace {

constexpr double kWrap = 460;
constexpr double kFontSize = 20;
// A folder is written smaller, so that even one of two lines leaves the notice within its paper.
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

CompLabelRun FolderLine(std::string_view path)
{
    return {.Txt = FolderForShow(path, Home()), .fontSize = kFolderFontSize, .fontColor = kFileColor, .Cl = true};
}

// A run with `.Cl` ends its line.
CompLabelDesc Lines(std::vector<CompLabelRun> runs)
{
    return {.Context = std::move(runs), .Wrap = kWrap, .fontSize = kFontSize};
}

// The title screen reads the save before it runs, and a dialog waits for a running scene. A lesson's mask would keep
// the dialog's button out of reach, and the dialog the lesson's target, so it waits for the lesson too.
void ShowWhenNoLesson(const DialogTable& dialog)
{
    Director::Get().Defer([=] {
        if (g_CurTutorial)
            g_Scheduler.After(kLessonLookSeconds, Pausable::No, [=] { ShowWhenNoLesson(dialog); });
        else
            DialogBox_Push(dialog);
    });
}

// One tap on its button, or on the close button, and it is gone.
void Tell(CompLabelDesc caption, CompLabelDesc message)
{
    ShowWhenNoLesson({.msg = std::move(message),
                      .caption = std::move(caption),
                      .centerCmd = DialogCmd{.spr = "btn1_g1.png", .txt = "知道了"}});
}

class SaveNotices final : public FileListener {
public:
    void OnSetAside(const std::string& keptAs, bool replaced) override
    {
        Tell(Headline("存档读不出来了"),
             Lines({{.Txt = "坏掉的存档另存为 "},
                    {.Txt = std::string(NameOf(keptAs)), .fontColor = kFileColor},
                    {.Txt = "，", .Cl = true},
                    {.Txt = "放在这个文件夹里：", .Cl = true},
                    FolderLine(keptAs),
                    {.Txt = replaced ? "已为你读取了上一次的存档。" : "没有能用的旧存档，只好从头开始了。"}}));
    }

    void OnWritesFail(const std::string& path) override
    {
        Tell(Headline("进度没有保存"), Lines({{.Txt = "存档写不进这个文件夹：", .Cl = true},
                                              FolderLine(path),
                                              {.Txt = "请看看磁盘满了没有，这个文件夹能不能写入。", .Cl = true},
                                              {.Txt = "游戏照常进行，并会一直尝试保存。"}}));
    }

    void OnWritesWork() override
    {
        Tell(Headline("进度保存好了"),
             Lines({{.Txt = "存档又能写入了，", .Cl = true}, {.Txt = "之前的进度都已经保存。"}}));
    }
};

} // namespace

void ConnectSaveNotices()
{
    static SaveNotices notices;
    FileService::GetInstance().Listen(notices);
}

std::string FolderForShow(std::string_view path, std::string_view home)
{
    const std::string_view folder = path.substr(0, path.rfind('/'));
    if (home.size() > 1 && home.back() == '/')
        home.remove_suffix(1);
    const bool underHome =
        home.size() > 1 && folder.starts_with(home) && (folder.size() == home.size() || folder[home.size()] == '/');
    return underHome ? fmt::format("~{}", folder.substr(home.size())) : std::string(folder);
}

} // namespace hg
