// SPDX-License-Identifier: GPL-3.0-or-later
// The "О программе" box: the program's name, version, licence and purpose.
#pragma once

class QWidget;

namespace shell {

// Shows the about box over `parent` and waits until it is closed.
void showAboutBox(QWidget* parent);

}  // namespace shell
