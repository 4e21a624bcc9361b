// SPDX-License-Identifier: GPL-3.0-or-later
// The factory of our accessible interfaces: spin edits, their parts, the focus frame, plain
// top-level windows, labels and static texts, panels, the picture control and the announcer.
#pragma once

namespace toolkit {

// Installs, once per process, the factory that gives every SpinEdit its
// spin-box interface, hides the spin edit's line edit and buttons behind it
// and the focus frame altogether, gives a top-level window of a class of
// ours built on QWidget the window or dialog role, a label or static text
// its readable text (TextControlAccessible), a panel its group of controls
// (PanelAccessible), the picture control the graphic role, and the
// announcer its notification (AnnouncerAccessible). Call it after the
// application object exists, so that it is asked before Qt's own factory; a
// widget whose interface was asked for before this call keeps the one it
// got, which is why each of these controls calls it when it is built.
void installAccessibleFactory();

}  // namespace toolkit
