// SPDX-License-Identifier: GPL-3.0-or-later
// The user-interface typeface, pinned by name so that every machine shows the same face.
#pragma once

#include <QFont>
#include <QString>

namespace toolkit {

// The family of every control's font: a scalable sans with Cyrillic.
inline constexpr char kUiFamily[] = "Liberation Sans";

// The UI face with a character height of `pixelHeight` pixels.
QFont uiFont(int pixelHeight, bool bold = false);

// The UI face at `points` points (the readouts over the picture).
QFont uiPointFont(int points, bool bold = false);

// The Debian package that installs the UI face.
inline constexpr char kUiFamilyPackage[] = "fonts-liberation2";

// When the UI face is not installed, the one warning for standard error that
// says so, names the face the controls fall back to and the package to
// install, ending in a line feed; otherwise empty. Needs the application
// object (it asks the font database).
QString missingUiFontWarning();

}  // namespace toolkit
