#include "core/HighLightRectMask.h"

#include "engine/Sprite.h"

namespace hg {
namespace {

constexpr int kDarkness = 165;

} // namespace

NodePtr HighLightRectMask::create(double width, double height, Vec2 centre)
{
    // The picture is clear in its middle and as dark as the four panels at its edge.
    const Rect spot = Rect::Around(centre, {width, height});
    auto mask = Node::Create();
    mask->AddAt(Sprite::Create("images/spotlight.png"), centre)->SetSize({width, height}).SetOpacity(kDarkness);

    const auto darken = [&](Rect area) {
        if (area.width > 0 && area.height > 0)
            mask->AddAt(Panel::Create(kBlack.WithAlpha(kDarkness), {area.width, area.height}), {area.x, area.y});
    };
    darken({0, 0, kScreenSize.width, spot.y});
    darken({0, spot.Top(), kScreenSize.width, kScreenSize.height - spot.Top()});
    darken({0, spot.y, spot.x, height});
    darken({spot.Right(), spot.y, kScreenSize.width - spot.Right(), height});
    return mask;
}

} // namespace hg
