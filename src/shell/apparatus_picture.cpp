// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the apparatus picture with QPainter: a plain schematic of the bench.
//
// Coordinates below are painter coordinates in picture pixels: pixel column x
// spans [x, x + 1). A 2 px line centred on a whole number c therefore covers
// the pixels c − 1 and c exactly, with no blending; centred on c + 0.5 it
// covers pixel c fully and half of each neighbour, blended with antialiasing.
// The straight runs sit on such positions so that their pixels are those of
// the bench's layout; curves and slanted edges blend.
#include "shell/apparatus_picture.h"

#include <QColor>
#include <QLineF>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <array>
#include <cstddef>

#include "picture/picture_geometry.h"

namespace shell {
namespace {

constexpr QColor colorOf(picture::Rgb c) {
  return QColor(c.r, c.g, c.b);
}

constexpr QColor kInk(0, 0, 0);
constexpr QColor kWhite = colorOf(picture::kCellInterior);
constexpr QColor kMeterFace(255, 242, 0);
constexpr QColor kRheostatFace(105, 235, 30);

constexpr qreal kLineWidth = 2.0;        // every outline and wire, in pixels
constexpr qreal kShortPlateWidth = 2.5;  // the battery's short plates, in pixels

// Photocell envelope: centre lines of its straight sides.
constexpr qreal kEnvelopeLeft = 122.0;      // pixels 121–122
constexpr qreal kEnvelopeRight = 459.0;     // pixels 458–459
constexpr qreal kEnvelopeTop = 101.0;       // pixels 100–101
constexpr qreal kEnvelopeBottom = 278.0;    // pixels 277–278
constexpr qreal kCornerRadius = 50.0;       // the three rounded corners, in pixels
constexpr qreal kEnvelopeTopStart = 303.5;  // left end of the top, pixel 303
constexpr qreal kLeftSideTop = 151.0;       // where the bowed run meets the left side

// Entrance window: a parallelogram whose long edges slope down to the right.
// Its edges are given in pixel indices as y = slope·x + intercept.
constexpr long double kWindowSlope = 0.2356L;         // 13.25° below the horizontal
constexpr long double kWindowUpperIntercept = 26.7L;  // pixel rows
constexpr long double kWindowLowerIntercept = 42.5L;  // pixel rows
constexpr qreal kWindowLeft = 162.5;                  // short edge at pixel 162
constexpr qreal kWindowRight = 300.5;                 // short edge at pixel 300

// Painter y of a window edge at painter x: half a pixel from pixel indices.
constexpr double windowEdgeY(long double intercept, long double x) {
  return static_cast<double>(kWindowSlope * (x - 0.5L) + intercept + 0.5L);
}

constexpr QPointF kWindowUpperLeft(kWindowLeft, windowEdgeY(kWindowUpperIntercept, kWindowLeft));
constexpr QPointF kWindowLowerLeft(kWindowLeft, windowEdgeY(kWindowLowerIntercept, kWindowLeft));
constexpr QPointF kWindowUpperRight(kWindowRight, windowEdgeY(kWindowUpperIntercept, kWindowRight));
constexpr QPointF kWindowLowerRight(kWindowRight, windowEdgeY(kWindowLowerIntercept, kWindowRight));

// Control points of the bowed run from the window's lower-left corner into
// the top of the left side, fitted so that the curve passes through pixels
// (147, 101) and (129, 130) and meets the left side vertically.
constexpr QPointF kBowControlNearWindow(157.4, 87.3);
constexpr QPointF kBowControlNearSide(kEnvelopeLeft, 135.0);

// The highlight outside the window's upper edge and left end: strokes
// centred on the outline, widest and faintest first, so the light fades
// outward over about 4 px beyond the outline. The inner halves are covered
// by the photocell drawn afterwards.
struct HighlightStroke {
  qreal width;  // in pixels, across the outline
  QColor color;
};
constexpr std::array<HighlightStroke, 4> kHighlight{{
    {10.0, QColor(178, 253, 255)},
    {8.0, QColor(203, 254, 255)},
    {6.0, QColor(229, 254, 255)},
    {4.0, QColor(245, 255, 255)},
}};

// Plates: rectangles along the centres of their 2 px outlines.
constexpr QRectF kCathodePlate(QPointF(156.0, 141.0), QPointF(162.0, 236.0));  // pixels x 155–162
constexpr QRectF kAnodePlate(QPointF(415.0, 141.0), QPointF(422.0, 236.0));    // pixels x 414–422

// The centre lines of a 2 px outline whose outer pixels fill `box`: a 2 px
// line on the whole number c covers the pixels c - 1 and c.
constexpr QRectF outlineOf(picture::PixelBox box) {
  return QRectF(QPointF(box.left + 1, box.top + 1), QPointF(box.right, box.bottom));
}

// Instruments, along the centres of their outlines.
constexpr QRectF kAmmeter = outlineOf(picture::kAmmeterBox);
constexpr QRectF kVoltmeter = outlineOf(picture::kVoltmeterBox);
constexpr QRectF kRheostat = outlineOf(picture::kRheostatBox);

// Wire centre lines. A wire of pixels 102–104 is a 2 px line on 103.5.
constexpr qreal kLeftWireX = 103.5;
constexpr qreal kRightWireX = 489.5;
constexpr qreal kPlateLeadY = 190.0;      // pixels 189–190
constexpr qreal kLeadsTopY = 189.0;       // top end of both vertical wires
constexpr qreal kVoltmeterLeadY = 376.0;  // pixels 375–376
constexpr qreal kSliderRailY = 450.0;     // pixels 449–450
constexpr qreal kSliderRailLeft = 220.0;  // the rail's free end, left of the slider
constexpr qreal kBatteryLineY = 485.0;    // pixels 484–485
constexpr qreal kTapX = 334.5;            // pixels 333–335
constexpr qreal kTapBottomY = 536.0;      // pixels 535–536
constexpr qreal kLoopBottomY = 573.0;     // pixels 572–573
constexpr qreal kLoopLeftX = 162.5;       // pixels 161–163
constexpr qreal kLoopRightX = 757.5;      // pixels 756–758
constexpr qreal kHalfLine = kLineWidth / 2;

// Battery cells: centre lines of the long plate and of the short plate about
// 10 px to its right, left to right.
struct Cell {
  qreal longX;
  qreal shortX;
};
constexpr std::array<Cell, 8> kCells{{
    {532.0, 542.0},
    {552.0, 562.5},
    {572.5, 583.0},
    {594.5, 605.0},
    {615.5, 625.5},
    {637.5, 647.5},
    {659.5, 670.0},
    {680.0, 690.0},
}};
constexpr qreal kLongPlateTop = 444.0;  // pixel rows 444–524
constexpr qreal kLongPlateBottom = 525.0;
constexpr qreal kShortPlateTop = 466.0;  // pixel rows 466–504
constexpr qreal kShortPlateBottom = 505.0;

// Straight wires, drawn with flat ends; each end reaches the outer edge of the
// wire or outline it joins, so the corners close.
constexpr std::array<QLineF, 9> kWires{{
    // Cathode lead, across the envelope's left side into the cathode plate.
    {kLeftWireX - kHalfLine, kPlateLeadY, kCathodePlate.left(), kPlateLeadY},
    // Anode lead, across the envelope's right side to the right wire.
    {kAnodePlate.right(), kPlateLeadY, kRightWireX + kHalfLine, kPlateLeadY},
    // Left wire, down to the midpoint tap's horizontal run.
    {kLeftWireX, kLeadsTopY, kLeftWireX, kTapBottomY + kHalfLine},
    // Right wire, above and below the ammeter, down to the slider rail.
    {kRightWireX, kLeadsTopY, kRightWireX, kAmmeter.top() - kHalfLine},
    {kRightWireX, kAmmeter.bottom() + kHalfLine, kRightWireX, kSliderRailY + kHalfLine},
    // Slider rail.
    {kSliderRailLeft, kSliderRailY, kRightWireX + kHalfLine, kSliderRailY},
    // Voltmeter leads from the junction dots.
    {kLeftWireX, kVoltmeterLeadY, kVoltmeter.left() - kHalfLine, kVoltmeterLeadY},
    {kVoltmeter.right() + kHalfLine, kVoltmeterLeadY, kRightWireX, kVoltmeterLeadY},
    // Battery lead from the rheostat's right end to the first long plate.
    {kRheostat.right() + kHalfLine, kBatteryLineY, kCells.front().longX, kBatteryLineY},
}};

// Junction dots where the voltmeter leads meet the wires, centred on pixels
// (103, 376) and (489, 375).
constexpr qreal kDotRadius = 3.5;  // in pixels
constexpr std::array<QPointF, 2> kJunctionDots{{{103.5, 376.5}, {489.5, 375.5}}};

// Signs at the battery's ends, as filled pixel rectangles.
constexpr QRectF kPlusBar(QPointF(510.0, 455.0), QPointF(524.0, 459.0));   // x 510–523
constexpr QRectF kPlusStem(QPointF(515.0, 450.0), QPointF(519.0, 464.0));  // y 450–463
constexpr QRectF kMinusBar(QPointF(697.0, 452.0), QPointF(714.0, 456.0));  // x 697–713, y 452–455

// Saves the painter's state for one element and gives it back afterwards.
class ElementScope {
 public:
  explicit ElementScope(QPainter& painter) : painter_(painter) { painter_.save(); }
  ~ElementScope() { painter_.restore(); }
  ElementScope(const ElementScope&) = delete;
  ElementScope& operator=(const ElementScope&) = delete;

 private:
  QPainter& painter_;
};

QPen inkPen(qreal width = kLineWidth) {
  return QPen(kInk, width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
}

void drawWindowHighlight(QPainter& painter) {
  ElementScope scope(painter);
  const QPolygonF edge{kWindowLowerLeft, kWindowUpperLeft, kWindowUpperRight};
  painter.setBrush(Qt::NoBrush);
  for (const HighlightStroke& stroke : kHighlight) {
    painter.setPen(QPen(stroke.color, stroke.width, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    painter.drawPolyline(edge);
  }
}

// The closed outline of the photocell, the window's upper edge and left end
// included; the window's inside is part of it.
QPainterPath envelopeOutline() {
  const qreal diameter = 2 * kCornerRadius;
  QPainterPath path(kWindowLowerLeft);
  path.cubicTo(kBowControlNearWindow, kBowControlNearSide, QPointF(kEnvelopeLeft, kLeftSideTop));
  path.lineTo(kEnvelopeLeft, kEnvelopeBottom - kCornerRadius);
  // Angles in degrees, counter-clockwise from three o'clock.
  path.arcTo(QRectF(kEnvelopeLeft, kEnvelopeBottom - diameter, diameter, diameter), 180, 90);
  path.lineTo(kEnvelopeRight - kCornerRadius, kEnvelopeBottom);
  path.arcTo(QRectF(kEnvelopeRight - diameter, kEnvelopeBottom - diameter, diameter, diameter), 270,
             90);
  path.lineTo(kEnvelopeRight, kEnvelopeTop + kCornerRadius);
  path.arcTo(QRectF(kEnvelopeRight - diameter, kEnvelopeTop, diameter, diameter), 0, 90);
  path.lineTo(kEnvelopeTopStart, kEnvelopeTop);
  path.lineTo(kWindowUpperRight);
  path.lineTo(kWindowUpperLeft);
  path.closeSubpath();
  return path;
}

void drawPhotocell(QPainter& painter) {
  ElementScope scope(painter);
  painter.setPen(inkPen());
  painter.setBrush(kWhite);
  painter.drawPath(envelopeOutline());
  // The window's lower edge and right end, between window and cell.
  painter.setBrush(Qt::NoBrush);
  painter.drawPolyline(QPolygonF{kWindowLowerLeft, kWindowLowerRight, kWindowUpperRight});
}

void drawPlates(QPainter& painter) {
  ElementScope scope(painter);
  painter.setPen(inkPen());
  painter.setBrush(kWhite);
  painter.drawRect(kCathodePlate);
  painter.drawRect(kAnodePlate);
}

void drawInstruments(QPainter& painter) {
  ElementScope scope(painter);
  painter.setPen(inkPen());
  painter.setBrush(kMeterFace);
  painter.drawRect(kAmmeter);
  painter.drawRect(kVoltmeter);
  painter.setBrush(kRheostatFace);
  painter.drawRect(kRheostat);
}

void drawWires(QPainter& painter) {
  ElementScope scope(painter);
  painter.setPen(inkPen());
  painter.setBrush(Qt::NoBrush);
  for (const QLineF& wire : kWires) {
    painter.drawLine(wire);
  }
  // Midpoint tap: down from the rheostat's bottom edge, then left to the
  // lower end of the left wire.
  painter.drawPolyline(QPolygonF{{kTapX, kRheostat.bottom() + kHalfLine},
                                 {kTapX, kTapBottomY},
                                 {kLeftWireX - kHalfLine, kTapBottomY}});
  // Return loop: from the last short plate round the bottom of the bench to
  // the rheostat's left edge.
  painter.drawPolyline(QPolygonF{{kCells.back().shortX, kBatteryLineY},
                                 {kLoopRightX, kBatteryLineY},
                                 {kLoopRightX, kLoopBottomY},
                                 {kLoopLeftX, kLoopBottomY},
                                 {kLoopLeftX, kBatteryLineY},
                                 {kRheostat.left(), kBatteryLineY}});
}

void drawJunctionDots(QPainter& painter) {
  ElementScope scope(painter);
  painter.setPen(Qt::NoPen);
  painter.setBrush(kInk);
  for (const QPointF& centre : kJunctionDots) {
    painter.drawEllipse(centre, kDotRadius, kDotRadius);
  }
}

void drawBattery(QPainter& painter) {
  ElementScope scope(painter);
  painter.setBrush(Qt::NoBrush);
  for (std::size_t i = 0; i < kCells.size(); ++i) {
    const Cell& cell = kCells[i];
    painter.setPen(inkPen());
    painter.drawLine(QLineF(cell.longX, kLongPlateTop, cell.longX, kLongPlateBottom));
    if (i + 1 < kCells.size()) {
      painter.drawLine(QLineF(cell.shortX, kBatteryLineY, kCells[i + 1].longX, kBatteryLineY));
    }
    painter.setPen(inkPen(kShortPlateWidth));
    painter.drawLine(QLineF(cell.shortX, kShortPlateTop, cell.shortX, kShortPlateBottom));
  }
}

void drawSigns(QPainter& painter) {
  ElementScope scope(painter);
  painter.fillRect(kPlusBar, kInk);
  painter.fillRect(kPlusStem, kInk);
  painter.fillRect(kMinusBar, kInk);
}

}  // namespace

QImage drawApparatusPicture() {
  QImage picture(picture::kPictureWidth, picture::kPictureHeight, QImage::Format_RGB32);
  picture.fill(colorOf(picture::kBackground));
  QPainter painter(&picture);
  paintApparatusPicture(painter);
  painter.end();
  return picture;
}

void paintApparatusPicture(QPainter& painter) {
  painter.setRenderHint(QPainter::Antialiasing);
  drawWindowHighlight(painter);
  drawPhotocell(painter);
  drawPlates(painter);
  drawInstruments(painter);
  drawWires(painter);
  drawJunctionDots(painter);
  drawBattery(painter);
  drawSigns(painter);
}

}  // namespace shell
