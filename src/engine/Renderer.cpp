/*
 * Hands a picture to the renderer only when it is not fully transparent and its transformed box
 * overlaps the screen.
 */
#include "engine/Renderer.h"

namespace hg {

void Canvas::Draw(const Picture& picture, const Rect& part, const Rect& box, Blend blend, bool grey) const
{
    if (color.a > 0 && transform.Apply(box).Overlaps({{}, kScreenSize}))
        renderer.DrawPicture(picture, part, transform, box, {color, blend, grey});
}

} // namespace hg
