// SPDX-License-Identifier: GPL-3.0-or-later
// Turns on our accessible interfaces and the focus frame.
#include "toolkit/accessibility.h"

#include "toolkit/accessible_factory.h"
#include "toolkit/focus_frame.h"

namespace toolkit {

void installAccessibility() {
  installAccessibleFactory();
  installFocusFrame();
}

}  // namespace toolkit
