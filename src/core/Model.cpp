/*
 * Builds the node tree that shows an object and keeps its pose, playback speed and effect marks.
 * CreateModel hangs a new figure under a fresh sprite node. Flip, aim and offset live in fields
 * that PlaceFigure writes to the current figure, so they outlast a swap. Movements and speed go
 * through ForEachArmature, which keeps a mounted weapon in step with the body.
 */
#include "core/Model.h"

#include "core/Effect.h"
#include "core/Tables.h"
#include "engine/Sprite.h"

#include <algorithm>
#include <utility>

namespace hg {
namespace {

constexpr std::string_view kAimBone = "aim";
constexpr std::string_view kWeaponBone = "feidie";
constexpr std::string_view kIdle = "I";
constexpr int kFlinchAction = 1;
constexpr int kBuffEffectZ = 5;

// Calls `visit` with the armature and with a hero's weapon.
template <class Visit>
void ForEachArmature(const Ptr<Armature>& armature, Visit visit)
{
    if (!armature)
        return;
    visit(*armature);
    if (!armature->HasBone(kWeaponBone))
        return;
    if (const auto weapon = armature->Mounted(kWeaponBone))
        visit(*weapon);
}

} // namespace

Ptr<Model> Model::Create(const std::string& file, const std::string& animName)
{
    // The figure is null until CreateModel has run, and the pose and tint setters use it directly,
    // so the model is handed out only afterwards.
    auto model = std::make_shared<Model>();
    model->SetCascade(true);
    model->CreateModel(file, animName);
    return model;
}

Ptr<Model> Model::CreateHeroModel(const std::string& heroType)
{
    const ConfigNode hero = Tables::Towers().GetChildByName(heroType);
    return Create(hero.GetString("Anim"), hero.GetString("AnimName"));
}

void Model::CreateModel(const std::string& file, const std::string& animName)
{
    m_FileName = file;
    m_AnimName = animName;
    m_Armature = file.ends_with(".json") ? Armature::Create(file) : nullptr;
    m_Figure = m_Armature ? NodePtr(m_Armature) : Sprite::Create(file);
    m_Figure->SetCascade(true);
    m_CanAim = m_Armature && m_Armature->HasBone(kAimBone);

    // The old sprite goes first, so that the tag names one child only.
    if (m_Sprite)
        m_Sprite->Remove();
    m_Sprite = Add(Node::Create(), 0, EModelTag::model);
    m_Sprite->SetCascade(true).Add(m_Figure);

    // A new figure knows nothing of the stored pose and speed, so both are applied again.
    PlaceFigure();
    SetAnimSpeed(m_AnimSpeed);
    if (const auto movements = m_Armature ? m_Armature->MovementNames() : std::vector<std::string>{};
        !movements.empty())
        RunAnim(movements.front());
}

NodePtr Model::GetBg() const
{
    return Child(EModelTag::Bg);
}

void Model::RunAnim(const std::string& movement, std::optional<bool> loop)
{
    const Playback playback = !loop ? Playback::AsAuthored : *loop ? Playback::Repeat : Playback::Once;
    // Body and weapon are asked separately, so a movement that only one of them has still plays
    // there.
    ForEachArmature(m_Armature, [&](Armature& armature) {
        if (armature.HasMovement(movement))
            armature.Play(movement, playback);
    });
}

void Model::PlayOnceThenIdle(const std::string& movement)
{
    ForEachArmature(m_Armature, [&](Armature& armature) {
        if (armature.HasMovement(movement))
            armature.PlayThen(movement, kIdle);
    });
}

std::string Model::GetArmatureName() const
{
    return m_Armature ? std::string(m_Armature->CurrentMovement()) : std::string();
}

void Model::SetAnimSpeed(double speed)
{
    m_AnimSpeed = speed;
    // A battle speed of 2 and a pace of 0.5 play at 1. SetPace comes through here too, so neither
    // factor overwrites the other.
    ForEachArmature(m_Armature, [this](Armature& armature) { armature.SetSpeed(m_AnimSpeed * m_Pace); });
}

void Model::SetPace(double pace)
{
    m_Pace = pace;
    SetAnimSpeed(m_AnimSpeed);
}

void Model::SetFlip(bool faceLeft)
{
    if (std::exchange(m_Flipped, faceLeft) != faceLeft)
        PlaceFigure();
}

void Model::SetAim(double degrees)
{
    // Brings the angle into -180 to 180, so that one test against 90 finds the left half: 270
    // becomes -90, which still counts as right.
    m_Aim = std::remainder(degrees, 360);
    if (!m_CanAim)
        m_Flipped = std::abs(m_Aim) > 90;
    PlaceFigure();
}

void Model::SetFigureOffset(Vec2 offset)
{
    m_FigureOffset = offset;
    PlaceFigure();
}

void Model::PlaceFigure()
{
    m_Figure->SetPosition(m_FigureOffset).SetScale({m_Flipped ? -1 : 1, 1});
    if (!m_CanAim)
        return;
    m_Armature->SetBoneTurn(kAimBone, -m_Aim);
    // Past the vertical the turned bone would hang upside down, so it is mirrored across its
    // length.
    m_Armature->SetBoneScale(kAimBone, {1, std::abs(m_Aim) > 90 ? -1 : 1});
}

void Model::SetTint(Color tint)
{
    m_Figure->SetColor(tint);
}

void Model::Flinch()
{
    // A hit during the shake is ignored. The shake takes 0.17 seconds and ends upright.
    if (m_Figure->HasAction(kFlinchAction))
        return;
    m_Figure->Run(Sequence(RotateTo(0.04, 5), RotateTo(0.07, -4), RotateTo(0.06, 0)), kFlinchAction);
}

void Model::ShowBuffEffects(const std::vector<std::string>& names, double scale)
{
    // The names are the whole wanted set: an effect missing from them is removed, node and record
    // together.
    std::erase_if(m_BuffEffects, [&](const BuffEffect& shown) {
        const bool over = std::ranges::find(names, shown.name) == names.end();
        if (over)
            RemoveChild(shown.tag);
        return over;
    });
    for (const std::string& name : names) {
        // An effect already shown runs on undisturbed, and a name listed twice gets one effect.
        if (GetEffectTagByName(name))
            continue;
        // Takes the lowest free tag, so tags of removed effects are used again.
        int tag = static_cast<int>(EModelTag::EftStart);
        while (Child(tag))
            ++tag;
        Add(Effect::Create(name, {.loop = true}), kBuffEffectZ, tag)->SetScale(scale);
        m_BuffEffects.push_back({name, tag});
    }
}

std::optional<int> Model::GetEffectTagByName(const std::string& name) const
{
    const auto shown = std::ranges::find(m_BuffEffects, name, &BuffEffect::name);
    return shown == m_BuffEffects.end() ? std::nullopt : std::optional(shown->tag);
}

void Model::ClearHpNode()
{
    RemoveChild(EModelTag::hp);
}

} // namespace hg
