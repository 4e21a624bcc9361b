// SPDX-License-Identifier: GPL-3.0-or-later
// What makes our controls usable with a screen reader and with the keyboard alone.
#pragma once

namespace toolkit {

// Installs, once per process, our accessible interfaces (see
// accessible_factory.h) and the focus frame that follows the keyboard focus
// (see focus_frame.h), and the screen's pixels for every position an
// assistive tool asks for (see screen_pixel_positions.h). Call it once the application object
// exists and before the first window is built; every spin edit calls it too.
void installAccessibility();

}  // namespace toolkit
