// The factory of our accessible interfaces: spin edits, their parts, the focus frame and plain
// top-level windows.
#pragma once

namespace toolkit {

// Installs, once per process, the factory that gives every SpinEdit its
// spin-box interface, hides the spin edit's line edit and buttons behind it
// and the focus frame altogether, and gives a top-level window of a class
// of ours built on QWidget the window or dialog role. Call it after the application
// object exists, so that it is asked before Qt's own factory; a widget whose
// interface was asked for before this call keeps the one it got.
void installAccessibleFactory();

}  // namespace toolkit
