// The bot's estimate of how well a set of towers will do against what is coming.
#pragma once

#include "core/Weapon.h"
#include "engine/Geometry.h"

#include <vector>

namespace hg {
class GameScene;
}

namespace hg::Bot {

// A tower that stands or might stand somewhere.
struct Post {
    Vec2 point;
    EAttackType kind = EAttackType::None;
    double power = 0;
    double cooldown = 1;
    double range = 0;
    double splash = 0;
    int shots = 1;
    int targets = 1;
    double slowing = 0;
    bool ignoresArmour = false;
    // It should leave the kills to another, and so is better the nearer it stands to the home.
    bool holdsBack = false;

    static Post Of(const Weapon& weapon, Vec2 point);
    double DamagePerSecond() const;
    bool Reaches(Vec2 target, double radius) const;
};

// Monsters of one kind that come in a row along one path.
struct Column {
    int path = 0;
    double count = 1;
    double gap = 1;
    double speed = 1;
    double life = 1;
    double armour = 0;
    bool slowProof = false;
    double laps = 1;
    double weight = 1;
};

// Something that stands still and should fall within so many seconds of fire.
struct Mark {
    Vec2 point;
    double radius = 0;
    double life = 1;
    double seconds = 1;
    double weight = 1;
};

struct Threats {
    // Evenly spaced points of each path.
    std::vector<std::vector<Vec2>> paths;
    std::vector<Column> columns;
    std::vector<Mark> marks;
    // How much more a hit counts at the gate than at the home.
    double haste = 0;

    // The present wave and those after it, the nearer weighing more.
    static Threats Ahead(GameScene& scene);
};

class Defence {
public:
    Defence(const Threats& threats, std::vector<Post> posts);

    // The lower the better. It is the weakest spot that counts most.
    double Strain() const { return StrainOf(m_Damage); }
    // The same with one post more, perhaps in place of the one at an index.
    double StrainWith(const Post& added, std::optional<std::size_t> replaced = {}) const;
    // The life of the monsters on the map over what the towers ahead of them can deal. Above 1 some may get through.
    double Pressure(const GameScene& scene) const;

private:
    void AddDamage(const Post& post, double sign, std::vector<double>& damage) const;
    double StrainOf(const std::vector<double>& damage) const;

    const Threats& m_Threats;
    std::vector<Post> m_Posts;
    std::vector<std::vector<double>> m_Pace;      // of a monster that can be slowed, at each point of each path
    std::vector<std::vector<double>> m_FireAhead; // damage a second times the way over which it is dealt
    std::vector<double> m_Damage;                 // to each column, then to each mark
};

} // namespace hg::Bot
