// Building a battle from its level.
#include "core/Core.h"
#include "core/CoreListener.h"
#include "core/FruitTouch.h"
#include "core/MapView.h"
#include "core/Tables.h"

namespace hg {
namespace {

constexpr int kMapZ = 1;
// A little less than a tile, so that the gate takes no touch from the ground beside it.
constexpr Size kGateSize{66, 66};

} // namespace

// The money is read from m_Level, since the parameter has been moved from by then; m_Level must
// therefore be declared before m_Money. m_Waves only stores the reference, so it may receive the
// scene while that is being built.
GameScene::GameScene(int chapterId, int levelId, EDupType mode, Level level)
    : m_ChapterId(chapterId), m_LevelId(levelId), m_Mode(mode), m_Level(std::move(level)), m_Root(Node::Create()),
      m_Map(std::make_shared<TileMap>(kMapGrid)), m_Waves(*this), m_Random(Random::Stream().Next()),
      m_Money(m_Level.data.GetFloat("Money"))
{
}

void GameScene::SetUp()
{
    SetName("Battle").SetSize(kScreenSize);
    // Puts the centre of the map on the centre of the screen: a map 900 wide on a screen of 960
    // would be shifted by 30.
    AddAt(m_Root, kScreenSize.Center() - kMapGrid.GetSize().Center(), kMapZ, kMapZ);
    m_Root->Add(m_Map, EMapTag::Map, EMapTag::Map)->SetName("Map");
    m_Root->Add(CreateFruitTouchLayer(*this), EMapTag::igm, EMapTag::igm);
    m_Phy = m_Map->AddLayer("phy");
    for (const TilePos tile : AllTiles())
        m_Phy->Set(tile, static_cast<int>(m_Level.phy[tile]));
    DrawMap(*m_Map, m_Level, m_LevelId);
    SetUpdating(true);

    // At this point the map is drawn but the level's objects are not placed; by GameScene_OnInit
    // they are.
    Listener().GameScene_BeforeInit(*this);
    PlaceHomeAndGate();
    PlaceObstacles();
    PlaceTowers();
    AnnounceNamedObjects();
    if (const ConfigNode honey = m_Level.data.GetChildByName("Honey"))
        Listener().GameScene_DropHoneyMonster(honey.GetString("Carriers"), honey.GetString("OnceKey"));
    Listener().GameScene_AddLevelBg();
    Listener().GameScene_OnInit(*this);
}

void GameScene::PlaceHomeAndGate()
{
    const auto place = [this](EGameObjectType kind, const std::string& type, TilePos tile, Size size) {
        const ConfigNode config = Tables::Homes().GetChildByName(type);
        const auto object = GameObject::Create(kind, config.GetString("Anim"), config.GetString("AnimName"));
        object->SetTypeName(type);
        object->SetCollideSize(size);
        object->SetPosition(kMapGrid.CenterOf(tile));
        AddObject(object);
    };
    place(EGameObjectType::Home, m_Level.homeType, m_Level.home, GetTileSize());
    // Only the first entrance gets a gate, so the level must have at least one.
    place(EGameObjectType::Born, "Born", m_Level.entrances.front(), kGateSize);
    SetLife(m_Life, m_MaxLife);
}

void GameScene::PlaceObstacles()
{
    for (const auto& tileObject : m_Level.obstacles) {
        const auto building = Building::CreateScript(tileObject->type, tileObject);
        // Placed before AddObject, whose listener already sees the position.
        building->SetPosition(tileObject->centre);
        AddObject(building);
        Listener().Building_OnCreate(*building);
        Listener().GameScene_OnInitBuilding(*building);
    }
}

void GameScene::PlaceTowers()
{
    for (const TileObject& placed : m_Level.towers) {
        const int level = std::max(placed.properties.GetInt("Level"), 1);
        // A kHeroInUse entry takes the type and level held by the scene and ignores the level on
        // the map; other towers have at least level 1.
        const auto tower =
            placed.type == kHeroInUse ? Tower::Create(m_UseTower, m_UseTowerLevel) : Tower::Create(placed.type, level);
        // Skipped before SetPhyProp, so that no tile is marked for a tower that was not created.
        if (!tower)
            continue;
        tower->SetPosition(placed.centre);
        SetPhyProp(EPhy::Tower, placed.centre);
        AddObject(tower);
        Listener().Tower_InitOnBuild(*tower);
    }
}

void GameScene::AnnounceNamedObjects()
{
    for (const ConfigNode& named : m_Level.data.GetChildren("Objects"))
        m_Map->AddObject({named.GetString("Name"), {named.GetFloat("X"), named.GetFloat("Y")}});
    // Goes over the map's whole list, so objects it held before the loop above are announced too.
    for (const MapObject& named : m_Map->Objects())
        Listener().GameScene_OnCreate(named.name, named.position);
}

} // namespace hg
