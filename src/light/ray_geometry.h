// SPDX-License-Identifier: GPL-3.0-or-later
// Placement of a point given in a light ray's own frame onto the picture.
#pragma once

#include "picture/picture_geometry.h"

namespace light {

using picture::PicturePoint;

// Places the point (p, q) of a ray that starts at (x, y) and runs in the
// given direction (radians, y growing downward). p runs along the ray and is
// always positive, q runs across it; both are in units of 5 px. The point is
// first turned and scaled to whole hundredths of a unit, then rounded to whole
// pixels, both times half to even.
PicturePoint placeRayPoint(int x, int y, double p, double q, double direction);

}  // namespace light
