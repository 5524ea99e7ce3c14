// The look of an object: a skeleton or a picture that can be flipped, aimed and marked with effects.
#pragma once

#include "core/Enums.h"
#include "engine/Armature.h"
#include "engine/Node.h"

#include <optional>
#include <string>
#include <vector>

namespace hg {

// Model > sprite (EModelTag::model) > figure. The game may scale, turn and move the model and the sprite; the figure,
// which is the armature or the picture, is the core's to place.
class Model : public Node {
public:
    // `file` is a skeleton, which starts its first movement, or a picture, centred. Never null.
    static Ptr<Model> Create(const std::string& file, const std::string& animName = {});
    // A hero with its weapon, standing on the origin.
    static Ptr<Model> CreateHeroModel(const std::string& heroType);

    // Replaces the sprite. Aim, flip and the other children stay as they are.
    void CreateModel(const std::string& file, const std::string& animName = {});
    const std::string& GetFileName() const { return m_FileName; }
    const std::string& GetAnimName() const { return m_AnimName; }

    const NodePtr& GetSprite() const { return m_Sprite; }
    // Null for a picture.
    const Ptr<Armature>& GetArmature() const { return m_Armature; }
    // The base picture under the sprite, if there is one.
    NodePtr GetBg() const;

    // Plays a movement, also on a hero's weapon; looping as the movement says unless told. An unknown one is ignored.
    void RunAnim(const std::string& movement, std::optional<bool> loop = {});
    // The movement that is playing, or "".
    std::string GetArmatureName() const;
    // Figures are drawn facing right.
    void SetFlip(bool faceLeft);
    bool IsFlipped() const { return m_Flipped; }

    // The tag of the effect that a buff shows on this model.
    std::optional<int> GetEffectTagByName(const std::string& name) const;
    void ClearHpNode();

    // The rest is the core's.
    // Points the bone "aim" that way, in degrees anticlockwise from the right; a figure without one faces that side.
    void SetAim(double degrees);
    void SetFigureOffset(Vec2 offset);
    // The animation runs at the product of the battle's speed and the figure's own pace.
    void SetAnimSpeed(double speed);
    void SetPace(double pace);
    void PlayOnceThenIdle(const std::string& movement);
    void SetTint(Color tint);
    void Flinch();
    void ShowBuffEffects(const std::vector<std::string>& names, double scale);

private:
    struct BuffEffect {
        std::string name;
        int tag;
    };

    void PlaceFigure();

    std::string m_FileName;
    std::string m_AnimName;
    NodePtr m_Sprite;
    NodePtr m_Figure;
    Ptr<Armature> m_Armature;
    Vec2 m_FigureOffset{};
    bool m_Flipped = false;
    double m_Aim = 0;
    double m_AnimSpeed = 1;
    double m_Pace = 1;
    bool m_CanAim = false;
    std::vector<BuffEffect> m_BuffEffects;
};

} // namespace hg
