/*
 * Builds a hero model for display: it settles the type, creates the model, picks its ornaments and
 * starts the movement on hero and weapon. The ornament and animation steps can also be called
 * alone on an existing armature, and both do nothing for a null one.
 */
#include "util/HeroModel.h"

#include "Record.h"
#include "core/Tower.h"

namespace hg {
namespace {

constexpr const char* kOrnamentBones[] = {"hz1", "hz2", "hz3", "hz4", "hz5"};
constexpr const char* kWeaponBone = "feidie";

void ShowBone(Armature& hero, std::string_view bone, bool visible)
{
    if (hero.HasBone(bone))
        hero.SetBoneVisible(bone, visible);
}

} // namespace

Ptr<Model> Uitl_GetHeroModel(std::string_view movement, std::string heroType, std::optional<double> scale,
                             Playback playback)
{
    // Settled first, because both the model and the ornament list are looked up by this type.
    if (heroType.empty())
        heroType = Record::GetInstance().GetUseTower();
    auto model = Model::CreateHeroModel(heroType);
    Util_SetHeroFuShiWithType(model, heroType);
    Util_SetHeroAnim(model->GetArmature(), movement, playback);
    // Without a scale the model keeps the one it was created with.
    if (scale)
        model->SetScale(*scale);
    return model;
}

void Util_SetHeroFuShiWithType(const Ptr<Model>& model, std::string_view heroType)
{
    Util_SetHeroFushi(model->GetArmature(), Tower::ConfigOf(heroType).GetStrings("FuShi"));
}

void Util_SetHeroFushi(const Ptr<Armature>& hero, const std::vector<std::string>& bones)
{
    if (!hero)
        return;
    // All are hidden before the listed ones are shown, so ornaments of an earlier type do not
    // linger on a reused armature.
    for (const auto* bone : kOrnamentBones)
        ShowBone(*hero, bone, false);
    for (const auto& bone : bones)
        ShowBone(*hero, bone, true);
}

void Util_SetHeroAnim(const Ptr<Armature>& hero, std::string_view movement, Playback playback)
{
    if (!hero)
        return;
    hero->Play(movement, playback);
    if (const auto weapon = hero->Mounted(kWeaponBone))
        weapon->Play(movement, playback);
}

} // namespace hg
