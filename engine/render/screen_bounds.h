#pragma once
// The screen pixels a transformed rectangle covers: the axis-aligned box around its four corners,
// rounded to the pixels whose centres fall inside. The draw list clips children with it and the
// renderer finds the area an item paints with it, so both agree to the pixel.

#include "engine/core/math.h"
#include "engine/render/pixels/pixel_view.h"

namespace zad {

PixelRect screen_bounds(const Transform2D& transform, const Rect2& rect);

}  // namespace zad
