/*
 * Plays a skeleton's movements and draws its bones together with the nodes mounted on them. Load
 * makes one BoneState for each bone in the skeleton's order, so one index serves bones, states and
 * a movement's tracks. Play hands a movement to Begin, and Update then moves the clock, raises the
 * events passed and calls Finish at the end. Poses are not stored: PoseBones works them out from
 * the clock whenever a drawing or a bone's position is wanted.
 */
#include "engine/Armature.h"

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Scheduler.h"
#include "engine/Skeleton.h"

#include <algorithm>
#include <utility>

namespace hg {
namespace {

// How deep skeletons may stand on one another's bones; it stops one that carries itself.
constexpr int kMaxNesting = 3;

} // namespace

struct Armature::Pose {
    // From the figure as it was drawn to this node's space.
    Affine transform;
    double opacity = 255;
};

Armature::Armature() = default;
Armature::~Armature() = default;

Ptr<Armature> Armature::Create(std::string_view file)
{
    auto armature = std::make_shared<Armature>();
    armature->Load(file, 0);
    return armature;
}

bool Armature::Preload(std::string_view file)
{
    return Skeleton::Find(file) != nullptr;
}

void Armature::Load(std::string_view file, int depth)
{
    // The outermost figure has depth 0, so depths 0 to 3 load and a fourth level of carried
    // skeletons is refused.
    if (depth > kMaxNesting)
        return Log::Error("{}: skeletons are nested too deeply", file);
    m_Skeleton = Skeleton::Find(file);
    if (!m_Skeleton)
        return;
    m_Bones.reserve(m_Skeleton->bones.size());
    for (const Bone& bone : m_Skeleton->bones) {
        m_Bones.push_back({.visible = !bone.hidden});
        if (!bone.skeleton.empty()) {
            auto carried = std::make_shared<Armature>();
            carried->Load(bone.skeleton, depth + 1);
            // A carried skeleton is mounted like any other node, so Mount can replace it. It stays
            // mounted even if its own file was not found, and then draws nothing.
            AddSelfDrawn(m_Bones.back().mounted = carried);
        }
    }
}

// --- Movements ---

std::vector<std::string> Armature::MovementNames() const
{
    std::vector<std::string> names;
    if (m_Skeleton)
        for (const Movement& movement : m_Skeleton->movements)
            names.push_back(movement.name);
    return names;
}

// The answer points into the skeleton's own list and is null for an unknown name.
const Movement* Armature::FindMovement(std::string_view name) const
{
    if (!m_Skeleton)
        return nullptr;
    const auto found = std::ranges::find(m_Skeleton->movements, name, &Movement::name);
    return found != m_Skeleton->movements.end() ? &*found : nullptr;
}

bool Armature::HasMovement(std::string_view name) const
{
    return FindMovement(name) != nullptr;
}

double Armature::MovementLength(std::string_view name) const
{
    const Movement* movement = FindMovement(name);
    return movement ? movement->length : 0;
}

std::string_view Armature::CurrentMovement() const
{
    return m_Movement ? m_Movement->name : std::string_view();
}

// An unknown name is logged and leaves the present movement running.
void Armature::Play(std::string_view movement, Playback playback)
{
    if (const Movement* found = FindMovement(movement))
        Begin(found, playback);
    else if (m_Skeleton)
        Log::Error("{} has no movement \"{}\"", m_Skeleton->file, movement);
}

void Armature::PlayThen(std::string_view movement, std::string_view next)
{
    // Played only to look it up; the next Play replaces it at once. m_Next has to be set last,
    // because Begin clears it.
    Play(next);
    const Movement* following = m_Movement;
    Play(movement, Playback::Once);
    m_Next = following;
}

void Armature::Begin(const Movement* movement, Playback playback)
{
    m_Movement = movement;
    m_Next = nullptr;
    m_Time = 0;
    m_Repeats = playback == Playback::AsAuthored ? movement->loops : playback == Playback::Repeat;
    m_Playing = true;
    // Lets RaiseEvents notice a handler that begins the very same movement again, which comparing
    // m_Movement would miss.
    ++m_PlayCount;
    SetUpdating(true);
}

void Armature::Update(double seconds)
{
    if (!m_Playing)
        return SetUpdating(false);
    const double from = m_Time;
    m_Time += seconds * m_Speed;
    const bool atEnd = m_Time >= m_Movement->length - kTimeSlack;
    // At the end the range reaches just past the length, so that an event placed exactly there is
    // still raised. If a handler has begun another movement, the end no longer concerns it and
    // Finish must not run.
    if (m_OnEvent && !RaiseEvents(from, atEnd ? m_Movement->length + kTimeSlack : m_Time))
        return;
    if (atEnd)
        Finish();
}

// False when a handler has begun another movement.
bool Armature::RaiseEvents(double from, double to)
{
    const unsigned playCount = m_PlayCount;
    for (const auto& [time, name] : m_Movement->events) {
        // The range includes `from` but not `to`, so an event on the border of two ticks is raised
        // once. The handler is copied, since it may replace or drop m_OnEvent while it runs.
        if (const auto handler = time >= from && time < to ? m_OnEvent : nullptr)
            handler(name);
        if (m_PlayCount != playCount)
            return false;
    }
    return true;
}

void Armature::Finish()
{
    // Kept because Begin or an event handler may change m_Movement before the name is passed on
    // below.
    const Movement& finished = *m_Movement;
    if (m_Repeats) {
        // The time over goes into the new round: a length of 1 reached at 1.3 goes on from 0.3,
        // and the events before 0.3 are raised now. The maximum covers an end reached slightly
        // early through the slack.
        m_Time = std::fmod(std::max(0.0, m_Time - finished.length), finished.length);
        if (m_OnEvent)
            RaiseEvents(0, m_Time);
    } else if (m_Next) {
        Begin(m_Next, Playback::AsAuthored);
    } else {
        // The clock rests on the end, so the last pose stays on show. The next Update then
        // switches updating off.
        m_Time = finished.length;
        m_Playing = false;
    }
    // Comes last, so that the handler can play another movement without having it overwritten
    // here.
    if (const auto handler = m_OnFinish)
        handler(finished.name);
}

// --- Bones ---

bool Armature::HasBone(std::string_view bone) const
{
    return m_Skeleton && m_Skeleton->BoneNamed(bone);
}

Armature::BoneState* Armature::StateOf(std::string_view bone)
{
    if (!m_Skeleton)
        return nullptr;
    if (const auto index = m_Skeleton->BoneNamed(bone))
        return &m_Bones[*index];
    Log::Error("{} has no bone \"{}\"", m_Skeleton->file, bone);
    return nullptr;
}

void Armature::SetBoneVisible(std::string_view bone, bool visible)
{
    if (BoneState* state = StateOf(bone))
        state->visible = visible;
}

// An unknown bone counts as not visible and, unlike in the setters, is not logged.
bool Armature::IsBoneVisible(std::string_view bone) const
{
    return HasBone(bone) && m_Bones[*m_Skeleton->BoneNamed(bone)].visible;
}

void Armature::SetBoneTurn(std::string_view bone, double degrees)
{
    if (BoneState* state = StateOf(bone))
        state->turn = degrees;
}

void Armature::SetBoneScale(std::string_view bone, Vec2 scale)
{
    if (BoneState* state = StateOf(bone))
        state->scale = scale;
}

Vec2 Armature::BonePosition(std::string_view bone) const
{
    if (!HasBone(bone))
        return {};
    const std::size_t index = *m_Skeleton->BoneNamed(bone);
    return PoseBones()[index].transform.Apply(m_Skeleton->bones[index].joint);
}

void Armature::Mount(std::string_view bone, NodePtr node)
{
    BoneState* state = StateOf(bone);
    if (!state)
        return;
    // The state already holds the new node when the old one is removed. A null node just clears
    // the bone.
    if (const NodePtr old = std::exchange(state->mounted, std::move(node)))
        old->Remove();
    if (state->mounted)
        AddSelfDrawn(state->mounted);
}

Ptr<Armature> Armature::Mounted(std::string_view bone) const
{
    return HasBone(bone) ? As<Armature>(m_Bones[*m_Skeleton->BoneNamed(bone)].mounted) : nullptr;
}

// --- Drawing ---

std::vector<Armature::Pose> Armature::PoseBones() const
{
    const Pose root{Affine::Of({}, 0, {m_Skeleton->scale, m_Skeleton->scale})};
    std::vector<Pose> poses(m_Bones.size());
    // This order has to put parents before their children, as each pose is built on its parent's
    // finished one.
    for (const std::size_t i : m_Skeleton->poseOrder) {
        const Bone& bone = m_Skeleton->bones[i];
        const BoneState& state = m_Bones[i];
        // Without a movement, the bones stand at their resting values.
        const auto value = [&](Channel channel) {
            return m_Movement ? m_Movement->tracks[i].channels[channel].At(m_Time, bone.resting[channel])
                              : bone.resting[channel];
        };
        // The turn and scale set by callers come on top of the movement's, so they outlast a
        // change of movement. The vertical shift is negated, as its data runs the other way from
        // the node's y.
        const Affine own = Affine::Of(bone.joint + Vec2{value(kShiftX), -value(kShiftY)}, value(kRotation) + state.turn,
                                      {value(kScaleX) * state.scale.x, value(kScaleY) * state.scale.y}, bone.joint);
        const Pose& parent = bone.parent ? poses[*bone.parent] : root;
        // Opacity multiplies down the chain: a bone at 128 under the root gives 128, and its child
        // at 128 about 64.
        poses[i] = {parent.transform * own, parent.opacity * std::clamp(value(kOpacity) / 255, 0.0, 1.0)};
    }
    return poses;
}

void Armature::DrawSelf(const Canvas& canvas)
{
    if (!m_Skeleton || canvas.color.a == 0)
        return;
    const std::vector<Pose> poses = PoseBones();
    for (const std::size_t i : m_Skeleton->drawOrder) {
        const Bone& bone = m_Skeleton->bones[i];
        const BoneState& state = m_Bones[i];
        // Skips this bone's picture and mounted node only; its children have their own poses and
        // are still drawn.
        if (!state.visible)
            continue;
        const Canvas posed{canvas.renderer, canvas.transform * poses[i].transform,
                           canvas.color * bone.color.WithAlpha(static_cast<int>(poses[i].opacity))};
        const Picture* picture = m_Movement ? m_Movement->tracks[i].PictureAt(m_Time, bone.picture) : bone.picture;
        if (picture) {
            // The picture's origin counts y downwards, hence the minus signs: an origin of y 5 and
            // a height of 40 put the corner at -45.
            const Vec2 corner = bone.shift + Vec2{picture->origin.x, -picture->origin.y - picture->size.height};
            posed.Draw(*picture, {{}, picture->size}, {corner, picture->size}, bone.blend, IsGrey());
        }
        // A mounted node may have been removed or given another parent since, while the state
        // still holds it; it is then not drawn here.
        if (state.mounted && state.mounted->Parent().get() == this) {
            state.mounted->SetGrey(IsGrey());
            // Moves the node's origin onto the joint; it also takes on the bone's colour and
            // opacity.
            state.mounted->Draw({posed.renderer, posed.transform * Affine::Of(bone.joint, 0, {1, 1}), posed.color});
        }
    }
}

NodeSummary Armature::Summary() const
{
    return {.picture = m_Skeleton ? m_Skeleton->file : ""};
}

void Armature::DropCallbacks()
{
    // A handler that is running at this moment still finishes, as it is called through a copy.
    m_OnEvent = nullptr;
    m_OnFinish = nullptr;
}

} // namespace hg
