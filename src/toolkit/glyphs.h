// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures that buttons carry beside their captions, drawn by our own code.
#pragma once

#include <QColor>
#include <QIcon>
#include <QImage>

namespace toolkit {

// Size of the check-mark glyph, in pixels.
inline constexpr int kCheckMarkWidth = 18;
inline constexpr int kCheckMarkHeight = 19;

// A green check mark on a transparent ground.
QImage checkMarkImage();

// The grey embossed variant of a glyph, standing for a disabled button: every
// pixel that the glyph covers is drawn in `shadow`, over the same shape in
// `highlight` one pixel down and to the right.
QImage embossedImage(const QImage& glyph, QColor highlight, QColor shadow);

// The check mark in its normal and its disabled mode.
QIcon checkMarkGlyph();

// The animation's glyphs: two bars (pause), a triangle pointing right (go
// on) and a triangle before a bar (one step).
enum class MediaGlyph { Pause, Play, Step };

// The side of a media glyph's square, in device-independent pixels.
inline constexpr int kMediaGlyphSize = 12;

// A media glyph in `color`, drawn at 1x and 2x so that it stays sharp at
// either scale, with a grey variant for its disabled mode.
QIcon mediaGlyph(MediaGlyph kind, QColor color);

}  // namespace toolkit
