// The user-interface typeface, pinned by name so that every machine shows the same face.
#pragma once

#include <QFont>

namespace toolkit {

// The family of every control's font: a scalable sans with Cyrillic.
inline constexpr char kUiFamily[] = "Liberation Sans";

// The UI face with a character height of `pixelHeight` pixels.
QFont uiFont(int pixelHeight, bool bold = false);

// The UI face at `points` points (the readouts over the picture).
QFont uiPointFont(int points, bool bold = false);

}  // namespace toolkit
