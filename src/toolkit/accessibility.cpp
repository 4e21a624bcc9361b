// SPDX-License-Identifier: GPL-3.0-or-later
// Turns on our accessible interfaces, the focus frame and the screen's pixels for positions.
#include "toolkit/accessibility.h"

#include "toolkit/accessible_factory.h"
#include "toolkit/focus_frame.h"
#include "toolkit/screen_pixel_positions.h"

namespace toolkit {

void installAccessibility() {
  installAccessibleFactory();
  installFocusFrame();
  installScreenPixelPositions();
}

}  // namespace toolkit
