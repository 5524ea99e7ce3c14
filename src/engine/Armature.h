// A figure moved by bones; docs/formats/skeletons.md describes its file.
#pragma once

#include "engine/Node.h"

namespace hg {

struct Movement;
struct Skeleton;

enum class Playback { AsAuthored, Once, Repeat };

// The figure stands on the node's origin. Only its clock runs with the ticks; the pose is worked out when it is drawn.
// A file or a movement that is missing is logged as an error, and so is a bone, except by the queries.
class Armature : public Node {
public:
    // Stands in its resting pose until it is told to play.
    static Ptr<Armature> Create(std::string_view file);
    // Reads the file ahead of its first use; false when it is missing or malformed.
    static bool Preload(std::string_view file);
    Armature();
    ~Armature() override;

    bool IsLoaded() const { return m_Skeleton != nullptr; }
    // In the order of the file.
    std::vector<std::string> MovementNames() const;
    bool HasMovement(std::string_view name) const;
    double MovementLength(std::string_view name) const;

    // Starts the movement from its beginning. One that is played once holds its last pose.
    void Play(std::string_view movement, Playback playback = Playback::AsAuthored);
    // Plays `movement` once, and then `next` as authored.
    void PlayThen(std::string_view movement, std::string_view next);
    // Holds the present pose.
    void Stop() { m_Playing = false; }
    bool IsRepeating() const { return m_Repeats; }
    // Empty before the first.
    std::string_view CurrentMovement() const;
    // Jumps to that time of the movement, without events.
    void Seek(double seconds) { m_Time = seconds; }
    // 0 holds it.
    void SetSpeed(double speed) { m_Speed = speed; }

    // An event of the file was passed.
    void OnEvent(std::function<void(std::string_view event)> handler) { m_OnEvent = std::move(handler); }
    // A movement reached its end; one that repeats does so each time round.
    void OnFinish(std::function<void(std::string_view movement)> handler) { m_OnFinish = std::move(handler); }

    bool HasBone(std::string_view bone) const;
    // Hides or shows the bone's own picture and what is mounted on it, not its child bones.
    void SetBoneVisible(std::string_view bone, bool visible);
    bool IsBoneVisible(std::string_view bone) const;
    // Turns the bone clockwise on top of its movement, to aim it.
    void SetBoneTurn(std::string_view bone, double degrees);
    // Stretches the bone on top of its movement.
    void SetBoneScale(std::string_view bone, Vec2 scale);
    // The bone's joint in the present pose, in this node's space.
    Vec2 BonePosition(std::string_view bone) const;
    // Stands a node on the bone's joint, in place of what stood there; null only clears it.
    void Mount(std::string_view bone, NodePtr node);
    // The skeleton on that bone; null when there is none.
    Ptr<Armature> Mounted(std::string_view bone) const;

    NodeSummary Summary() const override;

protected:
    void Update(double seconds) override;
    void DrawSelf(const Canvas& canvas) override;
    void DropCallbacks() override;

private:
    struct BoneState {
        NodePtr mounted;
        double turn = 0;
        Vec2 scale{1, 1};
        bool visible = true;
    };
    struct Pose;
    BoneState* StateOf(std::string_view bone);
    const Movement* FindMovement(std::string_view name) const;
    void Begin(const Movement* movement, Playback playback);
    std::vector<Pose> PoseBones() const;
    void Load(std::string_view file, int depth);
    bool RaiseEvents(double from, double to);
    void Finish();

    const Skeleton* m_Skeleton = nullptr;
    const Movement* m_Movement = nullptr;
    const Movement* m_Next = nullptr;
    std::vector<BoneState> m_Bones;
    double m_Time = 0;
    double m_Speed = 1;
    unsigned m_PlayCount = 0;
    bool m_Playing = false;
    bool m_Repeats = false;
    std::function<void(std::string_view)> m_OnEvent;
    std::function<void(std::string_view)> m_OnFinish;
};

} // namespace hg
