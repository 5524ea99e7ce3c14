/*
 * Gathers the nodes whose drawings a tip must not cover. Each list is built afresh from the scene
 * and the battle as they stand when it is asked for. PointAt passes such a list on as the
 * `inSight` of its step, and AddTipBubble turns the nodes into boxes on the screen before it looks
 * for a free place. Widgets of the preview are found by path, figures on the map through the
 * battle.
 */
#include "guidance/lessons/InSight.h"

#include "GameSceneMgr.h"
#include "battle/ActorTools.h"
#include "battle/GameInterface.h"
#include "battle/Tower.h"
#include "core/Core.h"
#include "engine/Text.h"
#include "guidance/TutorialConfig.h"
#include "guidance/TutorialLayer.h"

#include <fmt/format.h>

#include <algorithm>

namespace hg {
namespace {

constexpr int kBuffSlots = 4;

// Paths are given from below the pop-up's "Center": {"Buff"} is looked up as Center, then Buff,
// under TipUI. The result is null when a step of the path is not there.
NodePtr InPreview(std::vector<std::variant<std::string_view, int>> path)
{
    path.insert(path.begin(), "Center");
    return Tutorial_FindWidget({ESceneTag::TipUI, std::move(path)});
}

std::vector<NodePtr> ChildrenOf(const NodePtr& node)
{
    return node ? node->Children() : std::vector<NodePtr>{};
}

// A heading has no name: it is the first text among the node's children.
NodePtr HeadingOf(const NodePtr& node)
{
    const auto children = ChildrenOf(node);
    const auto heading =
        std::ranges::find_if(children, [](const NodePtr& child) { return As<TextNode>(child) != nullptr; });
    return heading == children.end() ? nullptr : *heading;
}

// Whoever draws the nodes calls each one without a check, so failed lookups must be dropped here.
std::vector<NodePtr> Present(std::vector<NodePtr> nodes)
{
    std::erase(nodes, nullptr);
    return nodes;
}

NodePtr FigureOf(const GameObject& object)
{
    return object.GetModel()->GetSprite();
}

} // namespace

// Nothing else there means less to its lessons than the best time.
std::vector<NodePtr> InSight_Preview()
{
    // "Buff" is taken apart and not listed whole, since a listed node counts with all that it
    // draws, and the glow would come in with it.
    std::vector<NodePtr> nodes{HeadingOf(InPreview({"Buff"})), InPreview({"Buff", "Button_BuffHelp"}),
                               InPreview({"Label_Level"}), InPreview({"Money"}), InPreview({"Button_Close"})};
    // The slots are named useBtn1 to useBtn4. The path only views the formatted name, which lives
    // until the lookup is done.
    for (int slot = 1; slot <= kBuffSlots; ++slot)
        for (const NodePtr& part : ChildrenOf(InPreview({"Buff", fmt::format("useBtn{}", slot)})))
            if (part->Name() != "Glow") // the light behind the chosen one
                nodes.push_back(part);
    for (const NodePtr& part : ChildrenOf(InPreview({"Preview", "Label_Rank"})))
        if (part->Name() != "historyhighscore" && part->Name() != "beyondplayer")
            nodes.push_back(part);
    for (const char* part : {"Label_Quest", "Image_Bg2", "Button_BearLvlUp", "Bonus", "Image_Bg3", "Button_Start"})
        nodes.push_back(InPreview({"Preview", part}));
    return Present(nodes);
}

std::vector<NodePtr> InSight_HeroAndHome()
{
    std::vector<NodePtr> nodes = InSight_Home();
    if (const Tower* hero = Tower_GetAnimalTower())
        nodes.push_back(FigureOf(*hero));
    return nodes;
}

std::vector<NodePtr> InSight_Home()
{
    const GameObject* home = Battle().GetHome();
    return Present({home ? FigureOf(*home) : nullptr, Battle().GetTmxLayer()->Child(EGameLayerTag::HomeLife)});
}

std::vector<NodePtr> InSight_OtherTowers()
{
    // The entry is found by name, so this does not depend on which lesson is running. Tiles are
    // compared, not points, so a tower counts as the pointed one wherever in its tile the lesson
    // points.
    const TilePos pointed = Battle().GetTilePosByPoint(FindTutorial("LvUp")->m_PosInMap);
    const NodePtr arrows = SceneChild(ESceneTag::LvUpTip);
    std::vector<NodePtr> nodes;
    for (const GameObject* tower : Battle().GetObjectTable(EGameObjectType::Tower)) {
        if (Battle().GetTilePosByPoint(tower->GetPosition()) == pointed)
            continue;
        nodes.push_back(FigureOf(*tower));
        // An arrow carries its tower's object id as its tag. A tower without one adds a null,
        // which Present drops.
        nodes.push_back(arrows ? arrows->Child(tower->GetObjectId()) : nullptr);
    }
    return Present(nodes);
}

} // namespace hg
