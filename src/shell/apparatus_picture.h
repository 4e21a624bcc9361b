// SPDX-License-Identifier: GPL-3.0-or-later
// The apparatus picture of the bench, drawn by our own code once at start-up.
#pragma once

#include <QImage>
#include <QPainter>
#include <QSize>

namespace shell {

// Draws the bench: photocell with its entrance window and plates, ammeter,
// voltmeter, rheostat with its slider rail, the eight-cell battery and the
// wires between them, on the background colour. Picture coordinates: origin
// at the top left, y down. The result has the picture's size
// (picture/picture_geometry.h) in QImage::Format_RGB32.
QImage drawApparatusPicture();

// The same picture drawn at `size` pixels (the picture's size scaled to the
// screen's device pixels): every straight stroke snapped to whole pixels of
// that size and as wide as every other stroke of its kind, curves smooth.
// At the picture's own size it is the picture above.
QImage drawApparatusPicture(QSize size);

// The picture at its own size on any painter, over what is already there:
// the page takes it as vectors (an SVG) and scales it to its pixel ratio.
void paintApparatusPicture(QPainter& painter);

}  // namespace shell
