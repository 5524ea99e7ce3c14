// A lesson's words stand clear of what they speak of, in the very scenes that the gallery draws.
#include "battle/ActorTools.h"
#include "battle/Tower.h"
#include "core/Core.h"
#include "engine/Director.h"
#include "playtest/gallery/Scene.h"
#include "support/GameTest.h"

#include <fmt/format.h>

#include <algorithm>

namespace hg {
namespace {

// A figure on the map stands on its tile and rises above it.
constexpr Size kFigure{kTileSize, kTileSize * 1.4};
constexpr Vec2 kFigureRise{0, kTileSize * 0.2};

Rect FigureBox(const GameObject& object)
{
    return Rect::Around(Battle().GetTmxLayer()->ToScreen(object.GetPosition()) + kFigureRise, kFigure);
}

NodePtr NodeWithText(const NodePtr& node, std::string_view text)
{
    if (node->IsShown() && node->Summary().text == text)
        return node;
    for (const NodePtr& child : node->Children())
        if (NodePtr found = NodeWithText(child, text))
            return found;
    return nullptr;
}

std::vector<Rect> Hero()
{
    return {FigureBox(*Tower_GetAnimalTower())};
}

std::vector<Rect> Gift()
{
    const auto fruits = Battle().GetFruits();
    const auto gift = std::ranges::find(fruits, "Gift", &Fruit::GetTypeName);
    return {FigureBox(**gift)};
}

std::vector<Rect> LifeCount()
{
    return {Screen::Get("HomeLife")->ScreenBox()};
}

std::vector<Rect> BuffTitles()
{
    std::vector<Rect> titles;
    for (int slot = 1; slot <= 4; ++slot)
        titles.push_back(Screen::Get(fmt::format("useBtn{}/Name", slot))->ScreenBox());
    return titles;
}

std::vector<Rect> HeroSkill()
{
    return {NodeWithText(RunningScene(), "绝技：霹雳闪电")->ScreenBox()};
}

struct Spoken {
    const char* scene; // of the gallery's lessons
    std::vector<Rect> (*subject)();
};

void PrintTo(const Spoken& spoken, std::ostream* out)
{
    *out << spoken.scene;
}

class LessonWords : public GameTest, public testing::WithParamInterface<Spoken> {};

TEST_P(LessonWords, LeaveWhatTheySpeakOfInSight)
{
    const auto scenes = Gallery::AllScenes();
    const auto scene = std::ranges::find(scenes, std::string("lessons/") + GetParam().scene, &Gallery::Scene::name);
    ASSERT_NE(scene, scenes.end());
    Gallery::StartAs(*this, scene->player);
    Gallery::TakeSteps(*this, scene->steps);
    const NodePtr words = Find("Tutorial/Tip") ? Find("Tutorial/Tip") : Screen::Get("Tutorial/Speech");
    const Rect box = words->ScreenBox();
    for (const Rect& part : GetParam().subject())
        EXPECT_FALSE(box.Overlaps(part)) << fmt::format("the words ({}, {} {}×{}) cover ({}, {} {}×{})", box.x, box.y,
                                                        box.width, box.height, part.x, part.y, part.width, part.height);
}

INSTANTIATE_TEST_SUITE_P(Each, LessonWords,
                         testing::Values(Spoken{"HeroLvlUp-1", HeroSkill}, Spoken{"PickUpGift-1", Gift},
                                         Spoken{"AnimSkill", LifeCount}, Spoken{"TryOutUseSkill", LifeCount},
                                         Spoken{"PickUpFlyFruit", Hero}, Spoken{"AtkFort", Hero},
                                         Spoken{"UseLevelBuff", BuffTitles}),
                         [](const auto& info) {
                             std::string name = info.param.scene;
                             std::ranges::replace(name, '-', '_');
                             return name;
                         });

} // namespace
} // namespace hg
