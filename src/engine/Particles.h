// A particle system; docs/formats/particles.md describes its file.
#pragma once

#include "engine/Node.h"

namespace hg {

struct ParticleRecipe;

// Each particle's state follows from its number and its age, so a system that is not drawn costs nothing.
class Particles : public Node {
public:
    // A file that is missing or malformed is logged as an error, and the system is then finished from the start.
    static Ptr<Particles> Create(std::string_view file);

    bool IsLoaded() const { return m_Recipe != nullptr; }
    void RemoveWhenFinished() { m_RemoveWhenFinished = true; }
    bool IsFinished() const;
    // 0 holds it: nothing is born, and what lives neither ages nor moves.
    void SetSpeed(double speed) { m_Speed = speed; }

    Rect InkBox() const override;
    NodeSummary Summary() const override;

protected:
    void Update(double seconds) override;
    void DrawSelf(const Canvas& canvas) override;

private:
    std::int64_t BornBy(double time) const;
    double BirthTime(std::int64_t particle) const;
    void RememberBirthplaces(std::int64_t born, Vec2 place);
    void DrawParticle(const Canvas& canvas, std::int64_t particle) const;

    const ParticleRecipe* m_Recipe = nullptr;
    std::uint64_t m_Seed = 0;
    double m_Age = 0;
    double m_Speed = 1;
    std::optional<double> m_EmitsUntil;
    bool m_RemoveWhenFinished = false;
    // For a trail: where on the screen the living particles were born, as a ring.
    std::vector<Vec2> m_Birthplaces;
    std::int64_t m_Placed = 0;
};

} // namespace hg
