// An obstacle, net or fort of config/buildings.json.
#pragma once

#include "core/GameObject.h"
#include "core/Level.h"

namespace hg {

class Building : public GameObject {
public:
    // The table's root, with a child for each type; and the same for config/homes.json.
    static ConfigNode GetBuildingConfig();
    static ConfigNode GetHomeConfig();
    static bool IsBuilding(const std::string& type);

    // Null for an unknown type. Its position is the centre of its footprint.
    static Ptr<Building> CreateScript(const std::string& type, std::shared_ptr<const TileObject> tileObject = nullptr);

    Building(const std::string& type, std::shared_ptr<const TileObject> tileObject);

    const std::string& GetBuildingType() const { return GetTypeName(); }
    // Its type's row of the table, and a number from that row (0 when absent).
    const ConfigNode& GetConfig() const { return m_Config; }
    double GetBuildingProperty(std::string_view key) const { return m_Config.GetFloat(key); }

    // What the level's legend says about it. "x" and "y" are the lower left corner of its footprint.
    const std::shared_ptr<const TileObject>& GetTileObject() const { return m_TileObject; }
    bool HasExtraProperty() const { return m_TileObject != nullptr; }
    std::string GetExtraPropertyString(std::string_view key) const;
    double GetExtraPropertyDouble(std::string_view key) const;
    double GetExtraProperty(std::string_view key) const { return GetExtraPropertyDouble(key); }

    int GetCreateBuildIndex() const { return m_CreateBuildIndex; }
    void SetCreateBuildIndex(int index) { m_CreateBuildIndex = index; }

    int GetZOrder() const override;

private:
    void OnAdded() override;
    void Step(double dt) override;
    void OnHurt() override;
    void OnKilled() override;
    double BuffEffectScale() const override;
    void ShowCaptive();

    ConfigNode m_Config;
    std::shared_ptr<const TileObject> m_TileObject;
    int m_CreateBuildIndex = 0;
    bool m_IsDen;
    double m_DenTimer = 0;
};

} // namespace hg
