/*
 * Builds a scene around one resource, chosen by its path. Skeletons take the longest way: `Posed`
 * freezes one armature for each moment, `Tape` measures what they all draw, and `AddFrames` lays
 * them out in a grid at one common scale.
 */
#include "playtest/Exhibit.h"

#include "engine/Engine.h"
#include "engine/Renderer.h"
#include "engine/Resources.h"
#include "playtest/Driver.h"

#include <algorithm>

namespace hg {
namespace {

constexpr Color kGrass{150, 190, 120};
constexpr Color kDusk{50, 62, 84};
constexpr Color kCell{255, 255, 255, 40};
constexpr int kFramesInStrip = 6;
constexpr int kColumnsOfOneMovement = 3;
constexpr int kFramesOfOneMovement = 12;
constexpr double kLargestScale = 2;

// Finds the box around all that is drawn with it, and around the origin.
class Tape : public PictureTracer {
public:
    // May be called for several nodes; the box grows to hold them all.
    void Measure(Node& node)
    {
        // The engine skips what is off the screen, so measure in the middle of it and from afar.
        const Affine view = Affine::Of(kScreenSize.Center(), 0, {0.25, 0.25});
        // Undoes the view, so the box is in the node's own units: a point 100 from the origin is
        // drawn 25 from the screen's centre, and the inverse gives 100 again.
        m_FromScreen = view.Inverse();
        node.Draw({*this, view, kWhite});
    }
    Rect Box() const { return {m_Least.x, m_Least.y, m_Most.x - m_Least.x, m_Most.y - m_Least.y}; }

    void DrawPicture(const Picture&, const Rect&, const Affine& transform, const Rect& box, const Paint&) override
    {
        const Rect drawn = (m_FromScreen * transform).Apply(box);
        m_Least = {std::min(m_Least.x, drawn.x), std::min(m_Least.y, drawn.y)};
        m_Most = {std::max(m_Most.x, drawn.Right()), std::max(m_Most.y, drawn.Top())};
    }

private:
    Affine m_FromScreen;
    // Starting from a box of 2 by 2 keeps its width and height above zero even when nothing is
    // drawn, and `AddFrames` divides by both.
    Vec2 m_Least{-1, -1};
    Vec2 m_Most{1, 1};
};

// `share` is the part of the movement that has passed: 0 is its start, 0.5 its middle. Stopping
// after the seek keeps the pose while the scene ticks.
Ptr<Armature> Posed(std::string_view file, const std::string& movement, double share)
{
    auto figure = Armature::Create(file);
    figure->Play(movement, Playback::Once);
    figure->Seek(share * figure->MovementLength(movement));
    figure->Stop();
    return figure;
}

// Every frame has the same scale and its origin in the same place, so that they can be compared.
void AddFrames(Node& scene, const std::vector<Ptr<Armature>>& frames, int columns)
{
    Tape tape;
    for (const auto& frame : frames)
        tape.Measure(*frame);
    const Rect ink = tape.Box();
    // Rounds up, so a last row that is partly filled still counts: 14 frames in 6 columns need (14
    // + 5) / 6 = 3 rows.
    const int rows = (int(frames.size()) + columns - 1) / columns;
    const Size cell{kScreenSize.width / columns - 2, kScreenSize.height / rows - 2};
    // The tighter of the two directions decides, so the shared box fits the cell both ways.
    const double scale = std::min({cell.width / ink.width, cell.height / ink.height, kLargestScale});

    for (int i = 0; i < int(frames.size()); ++i) {
        const int row = i / columns;
        // The y axis points up, so the first row gets the highest corner.
        const Vec2 corner{i % columns * (cell.width + 2), kScreenSize.height - (row + 1) * (cell.height + 2)};
        scene.AddAt(Panel::Create(kCell, cell), corner);
        // Puts the middle of the shared box, not the origin, in the middle of the cell. With that
        // middle at x = 20 and a scale of 2, the origin lands 40 left of the cell's centre.
        scene.AddAt(frames[i], corner + cell.Center() - ink.Center() * scale)->SetScale(scale);
        const auto caption = Label::Create(frames[i]->CurrentMovement(), {.fontSize = 13});
        scene.AddAt(caption, corner + Vec2(3, cell.height))->SetAnchor({0, 1});
    }
}

void AddSkeleton(Node& scene, std::string_view file, std::string_view only)
{
    const auto resting = Armature::Create(file);
    const auto movements = only.empty() ? resting->MovementNames() : std::vector{std::string(only)};
    // A skeleton without movements is shown once, at rest.
    if (movements.empty())
        return AddFrames(scene, {resting}, 1);

    const bool single = movements.size() == 1;
    const int count = single ? kFramesOfOneMovement : kFramesInStrip;
    std::vector<Ptr<Armature>> frames;
    // Six frames stand at 0, 1/6 and so on to 5/6. The end is left out, as a looping movement
    // would show its first pose twice.
    for (const std::string& movement : movements)
        for (int i = 0; i < count; ++i)
            frames.push_back(Posed(file, movement, double(i) / count));
    // Columns equal the frames of a strip, so each movement fills one row; a single one gets 12
    // frames in 4 rows of 3.
    AddFrames(scene, frames, single ? kColumnsOfOneMovement : kFramesInStrip);
}

} // namespace

NodePtr Exhibit(std::string_view file, std::string_view movement)
{
    if (!Resources::Exists(file))
        throw PlaytestError(fmt::format("there is no resource '{}'", file));
    const bool isParticles = file.find("particles/") != file.npos && file.ends_with(".json");
    NodePtr scene = Panel::Create(isParticles ? kDusk : kGrass);
    // The order of the tests matters: ".anim.json" also ends with ".json", so skeletons must be
    // sorted out before layouts.
    if (isParticles)
        scene->AddAt(Particles::Create(file), scene->Center());
    else if (file.ends_with(".anim.json"))
        AddSkeleton(*scene, file, movement);
    else if (file.ends_with(".json"))
        scene->Add(Layout::Load(file));
    else
        scene->AddAt(Sprite::Create(file), scene->Center());
    return scene;
}

} // namespace hg
