// The apparatus picture of the bench, drawn by our own code once at start-up.
#pragma once

#include <QImage>
#include <QRgb>

namespace shell {

// Size of the apparatus picture, in pixels.
inline constexpr int kPictureWidth = 850;
inline constexpr int kPictureHeight = 607;

// The colour around the apparatus, and beneath the rays.
inline constexpr QRgb kPictureBackground = qRgb(152, 253, 255);

// Draws the bench: photocell with its entrance window and plates, ammeter,
// voltmeter, rheostat with its slider rail, the eight-cell battery and the
// wires between them, on the background colour. Picture coordinates: origin
// at the top left, y down. The result is kPictureWidth × kPictureHeight in
// QImage::Format_RGB32.
QImage drawApparatusPicture();

}  // namespace shell
