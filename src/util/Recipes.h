// Named animations for buttons, icons and panels. The endless ones run until their node is removed.
#pragma once

#include "engine/Node.h"

namespace hg {

inline constexpr const char* kStarTrail = "res/particles/particle_rotation.json";

// Hides the node, then pops it in after the delay. The button, which may be null, is dead and dimmed until then.
void ScaleAnim(const NodePtr& node, const NodePtr& button, double delay, double scale = 1);
// A heartbeat, once a second.
void Anim_Beat(const NodePtr& node);
// Floats up a little and back, once a second.
void Anim_Bob(const NodePtr& node);
// Pulses between two scales, taking that many frames each way.
void Anim_Flash(const NodePtr& node, double first, double second, int frames, double delay = 0);
// Squashes and stretches about its present scale.
void Anim_Creep(const NodePtr& node);
// Hops and wobbles about its present place.
void Anim_GiftBeat(const NodePtr& node);
// Two wheels of light rays behind the node's origin; the speed is in degrees a second.
void Anim_Gift(const NodePtr& node, double scale = 1, double speed = 100);
// Fades in steps of 0.1 s. The start is a percentage, the end an alpha.
void OpacityChange(const NodePtr& node, double startPercent, double endAlpha, double seconds);
// The front turns away and is hidden, then the back is shown and turns in; each takes that long.
void Util_Flip(const NodePtr& front, const NodePtr& back, double seconds = 0.3);

// A sheen that sweeps over the button again and again, within the shape of the stencil picture.
void Btn_Light(const NodePtr& button, std::string_view stencil, double scale = 1, double speed = 200,
               double pause = 1.5);
// Glints at random places of a box in the node, as its children 100 and 101. Does nothing for null.
void Anim_StarFlash2(const NodePtr& node, int width = 100, int height = 100, double dx = 0, double dy = 0,
                     double scale = 1);

// A star with a trail that circles the node's centre; the speed is in points a second.
void CircleParticle(const NodePtr& node, double radius, double speed, double startDegrees = 0, bool clockwise = false,
                    std::string_view particles = kStarTrail);
// A new node around whose origin two such stars chase each other.
NodePtr StarRing(double radius, double speed);
// A star that runs round a centred rectangle, `radius` outside it. The corners count anticlockwise from the top left,
// two numbers to each.
void CircleBorderParticle(const NodePtr& node, double radius, double width, double height, double speed,
                          int startCorner = 1, bool clockwise = false, std::string_view particles = kStarTrail);
// Shows the content at that point of the parent, but only where the stencil is.
void ParticleBg(const NodePtr& parent, Vec2 point, NodePtr stencil, NodePtr content);

} // namespace hg
