// SPDX-License-Identifier: GPL-3.0-or-later
// The "О программе" box: the program's name, version, licence and purpose.
#pragma once

#include <QString>
class QWidget;

namespace shell {

// Shows the about box over `parent` and waits until it is closed; `note`, when
// not empty, is a last paragraph (the teacher's key as the run found it).
void showAboutBox(QWidget* parent, const QString& note = {});

}  // namespace shell
