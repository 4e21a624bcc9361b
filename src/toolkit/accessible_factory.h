// The factory of our accessible interfaces: spin edits, their parts and plain top-level windows.
#pragma once

namespace toolkit {

// Installs, once per process, the factory that gives every SpinEdit its
// spin-box interface, hides the spin edit's line edit and buttons behind it,
// and gives a top-level window built on a plain QWidget the window or dialog
// role. Call it after the application object exists (the spin edit's
// constructor does), so that it is asked before Qt's own factory; a window
// whose interface was asked for before this call keeps the one it got.
void installAccessibility();

}  // namespace toolkit
