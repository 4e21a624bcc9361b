// SPDX-License-Identifier: GPL-3.0-or-later
// The apparatus picture of the bench, drawn by our own code once at start-up.
#pragma once

#include <QImage>
#include <QPainter>

namespace shell {

// Draws the bench: photocell with its entrance window and plates, ammeter,
// voltmeter, rheostat with its slider rail, the eight-cell battery and the
// wires between them, on the background colour. Picture coordinates: origin
// at the top left, y down. The result has the picture's size
// (picture/picture_geometry.h) in QImage::Format_RGB32.
QImage drawApparatusPicture();

// The same drawing on any painter in picture coordinates, over what is
// already there: the page takes it as vectors (an SVG) at any pixel ratio.
void paintApparatusPicture(QPainter& painter);

}  // namespace shell
