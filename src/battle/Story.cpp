// The pages of dialogue that open a level on its first visit.
#include "GameSceneMgr.h"
#include "battle/LevelIntro.h"
#include "battle/Tower.h"
#include "core/GameScene.h"
#include "engine/Engine.h"
#include "engine/Resources.h"
#include "guidance/StoryMsg.h"
#include "util/HeroModel.h"
#include "util/Sound.h"

namespace hg {
namespace {

constexpr int kPageTag = 1;
// An offset from the panel's centre, where each page's holder stands.
constexpr Vec2 kPortraitPlace{220, -5}; // on the right; mirrored on the left
constexpr double kTextShift = 80;
constexpr double kHeroScale = 0.75;
constexpr Vec2 kHeroFeet{0, -72};

CompLabelDesc GsMgr_GetDialogLabelTable(std::vector<CompLabelRun> runs)
{
    return {.Context = std::move(runs), .Wrap = 400, .fontSize = 24, .ShowOneByOne = 50};
}

// Centred on its origin; null when the page names no speaker that can be shown.
NodePtr Portrait(const ConfigNode& page)
{
    // A picture named under "Spr" wins over a hero under "Anim". If that picture does not exist,
    // the page gets no portrait at all: the hero is not tried in its place.
    if (const auto picture = page.GetString("Spr"); !picture.empty()) {
        if (Resources::Exists(picture))
            return Sprite::Create(picture);
        Log::Info("EEEEEEEEEError Spr Path {}", picture);
        return nullptr;
    }
    const auto hero = page.GetString("Anim");
    if (!Tower_IsAnimal(hero)) {
        Log::Info("A story page names the unknown hero \"{}\"", hero);
        return nullptr;
    }
    auto holder = Node::Create();
    // The model stands inside an empty node, so that ShowPage can place a hero like a picture, by
    // the middle, while the feet are 72 below it.
    holder->AddAt(Uitl_GetHeroModel("stop", hero, kHeroScale), kHeroFeet);
    return holder;
}

void ShowPage(Node& panel, const ConfigNode& page)
{
    if (const auto voice = page.GetString("Snd"); !voice.empty())
        Util_PlayChannelSoundEffect(voice, ESound::Story);
    // Portrait and text hang on one node under this tag, so a single removal clears the page
    // before.
    panel.RemoveChild(kPageTag);
    const auto holder = panel.AddAt(Node::Create(), panel.Center(), 0, kPageTag);
    // A value other than "R", or none, means the left. With "R" the portrait stands at x 220 and
    // the text at -80; otherwise they are at -220 and 80.
    const double side = page.GetString("Pos") == "R" ? 1 : -1;

    if (const auto portrait = Portrait(page))
        holder->AddAt(portrait, {side * kPortraitPlace.x, kPortraitPlace.y});
    if (const auto line = FindStoryMsg(page.GetString("Msg")))
        holder->AddAt(CompLabel::CreateWithTable(GsMgr_GetDialogLabelTable(*line)), {-side * kTextShift, 0});
    else
        Log::Info("A story page names the unknown text \"{}\"", page.GetString("Msg"));
}

// Shows that page, and the next on a tap.
void TurnTo(GameScene& scene, const NodePtr& story, int index)
{
    // The first index without a page ends the story, which for an empty story is index 0, before a
    // tap.
    const auto page = scene.GetLevelData().GetChildByName("Story").GetChildByIndex(index);
    if (!page) {
        GsMgr_OnSceneStoryIntroEnd(scene);
        return;
    }
    ShowPage(*story->Get("Image_bg"), page);
    // The handler carries a fixed index, so it is set again for each page: the one set with page 0
    // opens page 1.
    OnTap(story, "Panel_Touch", [&scene, story, index] { TurnTo(scene, story, index + 1); });
}

} // namespace

void GsMgr_OnSceneStoryIntro(GameScene& scene)
{
    const auto story = Layout::Load("ui/StoryUi.json");
    // The layer must be in the scene before the first page is asked for. A story without pages
    // ends inside TurnTo, and its removal of the layer would otherwise come before the adding.
    SetSceneChild(ESceneTag::StoryUi, story);
    TurnTo(scene, story, 0);
}

void GsMgr_OnSceneStoryIntroEnd(GameScene& scene)
{
    GsMgr_OnSceneObjectIntro(scene);
    RemoveSceneChild(ESceneTag::StoryUi);
}

} // namespace hg
