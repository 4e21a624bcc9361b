// SPDX-License-Identifier: GPL-3.0-or-later
// Gives assistive tools on AT-SPI every position and size in the screen's pixels under any scale
// factor.
#pragma once

namespace toolkit {

// Qt's AT-SPI bridge answers an assistive tool's questions of where an object
// is (its extents, position and size, the object at a point, a character's
// box, the character at a point) in the program's device-independent pixels.
// Under a scale factor (QT_SCALE_FACTOR, or a screen's own scale) those are
// not the screen's: at 2 a button at (800, 600) on the screen says it is at
// (400, 300), and a tool that clicks or magnifies there misses it.
//
// This puts a stand-in in front of the bridge's objects on the accessibility
// bus, once the bridge is up (when a reader turns accessibility on, or at
// once if it is on): it answers those questions from the same accessible
// interfaces in the screen's pixels and passes every other call on to the
// bridge unchanged. Installed once per process; where there is no AT-SPI
// bridge (another platform, the offscreen one) it does nothing.
void installScreenPixelPositions();

}  // namespace toolkit
