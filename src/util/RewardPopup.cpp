/*
 * Builds the reward pop-up as one node at the screen's centre and hands it to the scene under the
 * AddItem tag, where the closer later removes it. Child positions are therefore offsets from the
 * centre, and the z values keep captions and rows above the item. The description decides the
 * layout: level-up rows bring a banner in place of the text, and a row of counted pictures can
 * join either form. Opening pauses the battle, and closing asks for it to resume.
 */
#include "util/RewardPopup.h"

#include "GameSceneMgr.h"
#include "Globals.h"
#include "core/Model.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "util/Recipes.h"
#include "util/Sound.h"
#include "util/Widgets.h"

namespace hg {
namespace {

constexpr int kItemZ = 5;
constexpr int kCaptionZ = 1000;
constexpr int kRowsZ = 1001;
constexpr int kLockTag = 1;
constexpr double kLockSeconds = 1;
constexpr double kBeat = 10 * kTickSeconds;
constexpr double kRowGap = 10;
constexpr double kRowHeight = 60;
constexpr Color kRaisedValue{63, 188, 8};

// Takes every touch, and closes the pop-up with one that ends after the lock has run out.
void AddCloser(Node& popup)
{
    auto closer = popup.Add(Node::Create());
    // This delay does nothing but exist: while it runs under its tag, the handler below ignores
    // taps. That keeps a tap meant for the screen before from closing the reward unseen.
    closer->Run(Delay(kLockSeconds), kLockTag);
    closer->Listen({.ended = [closer](const Touch&) {
        if (closer->HasAction(kLockTag))
            return;
        RemoveSceneChild(ESceneTag::AddItem);
        ResumeUncoveredBattle();
    }});
}

void AddBackdrop(Node& popup)
{
    // The pop-up's origin is the screen's centre, so the mask is moved back by half the screen to
    // start at its corner.
    popup.AddAt(Util_GetMaskLayer(230), -g_vSize.Center());
    popup.Add(KitSprite("light.png"))->SetScale(3).SetOpacity(50).Run(Spinning(-90));
    popup.Add(KitSprite("tx_jl1.png"), 1)->SetScale(1.5).Run(Spinning(90));
}

NodePtr MakeItem(const RewardDesc& reward)
{
    if (reward.node)
        return reward.node;
    if (!reward.icon.empty())
        return KitSprite(reward.icon);
    // With no item at all the pop-up still appears, with its caption and backdrop only.
    if (reward.animFile.empty())
        return nullptr;
    Log::Info("actionPath..{}", reward.animFile);
    // The holder takes the scaling and floating that AddItem applies, so the model's own scale is
    // left alone.
    auto holder = Node::Create();
    holder->Add(Model::Create(reward.animFile, reward.animName))->RunAnim("I", true);
    return holder;
}

void AddItem(Node& popup, const RewardDesc& reward)
{
    const auto item = MakeItem(reward);
    if (!item)
        return;
    const double scale = reward.scale;
    popup.AddAt(item, reward.position, kItemZ)->SetScale(0);
    // The item pops up stretched, then squashed, then settles: with scale 1.2 it passes through
    // (1.2, 1.44) and (1.44, 1.2) before 1.2. After that it floats up 10 points and back without
    // end.
    item->Run(Sequence(ScaleTo(2 * kBeat, {scale, 1.2 * scale}), ScaleTo(kBeat, {1.2 * scale, scale}),
                       ScaleTo(kBeat, scale), Loop(MoveBy(0.5, {0, 10}), MoveBy(0.5, {0, -10}))));
}

NodePtr CaptionText(const std::string& text)
{
    return CompLabel::CreateWithTable({.Context = {{.Txt = text, .strokeSize = 3}},
                                       .Wrap = 1000,
                                       .fontSize = 30,
                                       .fontColor = kWhite,
                                       .strokeEnabled = true});
}

void AddCaption(Node& popup, const NodePtr& caption, double y)
{
    popup.AddAt(caption, {0, y}, kCaptionZ)->SetAnchor({0.5, 0.5}).SetScale(0);
    caption->Run(Sequence(ScaleTo(2 * kBeat, {1.2, 1}), ScaleTo(kBeat, 1.0)));
}

NodePtr LevelUpRows(const std::vector<LevelUpRow>& rows)
{
    std::vector<ComplexLabelItem> items;
    for (const auto& row : rows) {
        items.push_back({.Spr = KitPath(row.picture), .Dist = kRowGap});
        items.push_back({.Txt = OutlinedText(row.before, 22), .Dist = kRowGap});
        items.push_back({.Spr = KitPath("icon_to.png"), .Dist = kRowGap});
        items.push_back({.Txt = OutlinedText(row.after, 22, kRaisedValue)});
        // Ends the line and sets its height. PlateUnder reckons with the same kRowHeight, so the
        // two must stay in step.
        items.push_back({.Cl = kRowHeight});
    }
    return CompLabel::CreateComplexLabel(items);
}

// The screen that was raised often has the same figures where the rows stand, and they would show through the mask.
NodePtr PlateUnder(const Node& rows)
{
    constexpr double kMargin = 24;
    double width = 0;
    // Takes each row to be centred with its position at the left edge: a row at x -120 is 240
    // wide. The widest row sets the plate's width.
    for (const NodePtr& row : rows.Children())
        width = std::max(width, -2 * row->Position().x);
    const double height = kRowHeight * static_cast<double>(rows.ChildCount());
    const auto plate = KitPanel("chooselevel_bg2.png", {width + 2 * kMargin, height}, 15);
    // The first row lies at y 0 and the others below it. Three rows of 60 give a height of 180 and
    // a centre at -60, the middle row.
    plate->SetName("Plate").SetPosition({0, (kRowHeight - height) / 2});
    return plate;
}

void AddRow(Node& popup, const RewardDesc& reward)
{
    constexpr double kPitch = 110;
    const auto row = popup.AddAt(Node::Create(), {0, reward.rowY}, kRowsZ);
    // Centres the line: three pictures stand at -110, 0 and 110.
    double x = -kPitch * static_cast<double>(reward.row.size() - 1) / 2;
    for (const RewardRowItem& item : reward.row) {
        row->AddAt(KitSprite(item.picture), {x, 20})->SetScale(item.pictureScale);
        row->AddAt(BitmapLabel::Create(kBigNumberFont, fmt::format("×{}", item.count)), {x, -36})
            ->SetScale(item.numberScale);
        x += kPitch;
    }
    row->SetScale(0).Run(Sequence(ScaleTo(2 * kBeat, {1.2, 1}), ScaleTo(kBeat, 1.0)));
}

} // namespace

void Util_AddItemAction(const RewardDesc& reward)
{
    Util_PlaySoundEffect("lingjiang.wav");
    // The sound has already played by now, so a reward without a running scene is heard but not
    // shown.
    if (!RunningScene())
        return;
    auto popup = Node::Create();
    popup->SetName("Reward").SetPosition(g_vSize.Center());
    AddCloser(*popup);
    AddBackdrop(*popup);
    AddItem(*popup, reward);
    if (reward.rows.empty()) {
        AddCaption(*popup, CaptionText(reward.text), reward.row.empty() ? -100 : -70);
    } else {
        AddCaption(*popup, KitSprite("text_lvupsuccess.png"), -60);
        const auto rows = popup->AddAt(LevelUpRows(reward.rows), {0, -130}, kRowsZ);
        // The plate is measured before it is added, since it would otherwise count as one more
        // row. Being a child of the rows at -1, it is drawn behind them.
        rows->Add(PlateUnder(*rows), -1);
    }
    if (!reward.row.empty())
        AddRow(*popup, reward);
    // The offset of -50 centres the 100 by 100 box on the item.
    Anim_StarFlash2(popup, 100, 100, -50, -50);
    SetSceneChild(ESceneTag::AddItem, popup);
    SceneEvents().SetBattlePause(true);
}

} // namespace hg
