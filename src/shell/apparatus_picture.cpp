// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the apparatus picture with QPainter: a plain schematic of the bench,
// at its own size or at any other (the screen's device pixels).
//
// Coordinates below are painter coordinates in picture pixels: pixel column x
// spans [x, x + 1). Every straight stroke, wire, outline, plate and sign is
// drawn as a filled rectangle whose edges are snapped to whole pixels of the
// target and whose width is one number per kind of line, so lines drawn alike
// come out alike at every scale, black to their edges with no half-pixel grey.
// Curves and slanted edges are stroked with antialiasing through points that
// meet the snapped sides, so they stay smooth and join the straight runs.
#include "shell/apparatus_picture.h"

#include <QColor>
#include <QLineF>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QSize>
#include <algorithm>
#include <array>
#include <cmath>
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

// Maps picture coordinates to the target's pixels and snaps them. One picture
// pixel is `sx` target pixels across and `sy` down; an edge at picture x lands
// on the whole target column nearest to x * sx, exact halves going right (the
// same way everywhere, so equal strokes at any place get equal widths).
class Snap {
 public:
  explicit Snap(QSize target)
      : sx_(static_cast<double>(static_cast<long double>(target.width()) / picture::kPictureWidth)),
        sy_(static_cast<double>(static_cast<long double>(target.height()) /
                                picture::kPictureHeight)) {}

  double sx() const { return sx_; }
  double sy() const { return sy_; }

  int x(qreal pictureX) const { return nearest(pictureX * static_cast<long double>(sx_)); }
  int y(qreal pictureY) const { return nearest(pictureY * static_cast<long double>(sy_)); }
  // A stroke's width in target pixels: at least one, the same for every
  // stroke of the same picture width, across and down alike.
  int width(qreal pictureWidth) const {
    return std::max(1, nearest(pictureWidth * static_cast<long double>(sx_)));
  }
  // The target centre line of a straight stroke of `pictureWidth` centred on
  // picture x (or y): its near edge snapped, its width snapped.
  qreal centreX(qreal pictureX, qreal pictureWidth) const {
    return x(pictureX - pictureWidth / 2) + width(pictureWidth) / 2.0;
  }
  qreal centreY(qreal pictureY, qreal pictureWidth) const {
    return y(pictureY - pictureWidth / 2) + width(pictureWidth) / 2.0;
  }
  // A point scaled without snapping, for curves and slanted edges.
  QPointF point(QPointF p) const { return {p.x() * sx_, p.y() * sy_}; }

  // The target rectangle of a picture rectangle, its edges snapped.
  QRect rect(const QRectF& r) const {
    return QRect(QPoint(x(r.left()), y(r.top())), QPoint(x(r.right()) - 1, y(r.bottom()) - 1));
  }
  // A vertical stroke centred on picture x from y0 to y1 (flat ends).
  QRect vertical(qreal pictureX, qreal y0, qreal y1, qreal pictureWidth) const {
    const int left = x(pictureX - pictureWidth / 2);
    const int top = y(std::min(y0, y1));
    const int bottom = y(std::max(y0, y1));
    return QRect(left, top, width(pictureWidth), std::max(1, bottom - top));
  }
  // A horizontal stroke centred on picture y from x0 to x1 (flat ends).
  QRect horizontal(qreal pictureY, qreal x0, qreal x1, qreal pictureWidth) const {
    const int top = y(pictureY - pictureWidth / 2);
    const int left = x(std::min(x0, x1));
    const int right = x(std::max(x0, x1));
    return QRect(left, top, std::max(1, right - left), width(pictureWidth));
  }

 private:
  // Round half up: translation-invariant, unlike rounding half to even, so
  // that a stroke's width never depends on where it stands.
  static int nearest(long double v) { return static_cast<int>(std::floor(v + 0.5L)); }

  double sx_;
  double sy_;
};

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

// One straight stroke, horizontal or vertical, as a snapped filled
// rectangle.
void fillStroke(QPainter& painter, const Snap& snap, QLineF line, qreal width = kLineWidth) {
  const QRect r = line.x1() == line.x2() ? snap.vertical(line.x1(), line.y1(), line.y2(), width)
                                         : snap.horizontal(line.y1(), line.x1(), line.x2(), width);
  painter.fillRect(r, kInk);
}

// A run of horizontal and vertical strokes; each inner corner is closed by
// running both strokes on by half the width, as a mitre join would.
void fillStrokes(QPainter& painter, const Snap& snap, const QPolygonF& points) {
  for (qsizetype i = 0; i + 1 < points.size(); ++i) {
    QPointF a = points[i];
    QPointF b = points[i + 1];
    const QPointF along = (b - a) / QLineF(a, b).length() * kHalfLine;
    if (i > 0)
      a -= along;
    if (i + 2 < points.size())
      b += along;
    fillStroke(painter, snap, QLineF(a, b));
  }
}

// A box with a 2 px outline along the centre lines `outline`, filled with
// `face`: the outline's outer edges snapped, its width the wires' width.
void fillOutlinedBox(QPainter& painter, const Snap& snap, const QRectF& outline, QColor face) {
  const QRect outer = snap.rect(outline.adjusted(-kHalfLine, -kHalfLine, kHalfLine, kHalfLine));
  const int w = snap.width(kLineWidth);
  painter.fillRect(outer, kInk);
  painter.fillRect(outer.adjusted(w, w, -w, -w), face);
}

// The window's corners in target pixels: its short ends are vertical
// strokes, snapped like the wires; its long edges run between them.
struct WindowCorners {
  QPointF upperLeft, lowerLeft, upperRight, lowerRight;
};

WindowCorners windowCorners(const Snap& snap) {
  const qreal left = snap.centreX(kWindowLeft, kLineWidth);
  const qreal right = snap.centreX(kWindowRight, kLineWidth);
  return {{left, snap.point(kWindowUpperLeft).y()},
          {left, snap.point(kWindowLowerLeft).y()},
          {right, snap.point(kWindowUpperRight).y()},
          {right, snap.point(kWindowLowerRight).y()}};
}

QPen inkPen(const Snap& snap) {
  return QPen(kInk, snap.width(kLineWidth), Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
}

void drawWindowHighlight(QPainter& painter, const Snap& snap) {
  ElementScope scope(painter);
  const WindowCorners w = windowCorners(snap);
  const QPolygonF edge{w.lowerLeft, w.upperLeft, w.upperRight};
  painter.setBrush(Qt::NoBrush);
  for (const HighlightStroke& stroke : kHighlight) {
    painter.setPen(
        QPen(stroke.color, stroke.width * snap.sx(), Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    painter.drawPolyline(edge);
  }
}

// The closed outline of the photocell, the window's upper edge and left end
// included; the window's inside is part of it. Its straight sides stand on
// snapped centre lines; the corners' arcs and the bowed run join them.
QPainterPath envelopeOutline(const Snap& snap) {
  const WindowCorners w = windowCorners(snap);
  const qreal left = snap.centreX(kEnvelopeLeft, kLineWidth);
  const qreal right = snap.centreX(kEnvelopeRight, kLineWidth);
  const qreal top = snap.centreY(kEnvelopeTop, kLineWidth);
  const qreal bottom = snap.centreY(kEnvelopeBottom, kLineWidth);
  const qreal rx = kCornerRadius * snap.sx();
  const qreal ry = kCornerRadius * snap.sy();
  QPainterPath path(w.lowerLeft);
  path.cubicTo(snap.point(kBowControlNearWindow),
               QPointF(left, snap.point(kBowControlNearSide).y()),
               QPointF(left, kLeftSideTop * snap.sy()));
  path.lineTo(left, bottom - ry);
  // Angles in degrees, counter-clockwise from three o'clock.
  path.arcTo(QRectF(left, bottom - 2 * ry, 2 * rx, 2 * ry), 180, 90);
  path.lineTo(right - rx, bottom);
  path.arcTo(QRectF(right - 2 * rx, bottom - 2 * ry, 2 * rx, 2 * ry), 270, 90);
  path.lineTo(right, top + ry);
  path.arcTo(QRectF(right - 2 * rx, top, 2 * rx, 2 * ry), 0, 90);
  path.lineTo(kEnvelopeTopStart * snap.sx(), top);
  path.lineTo(w.upperRight);
  path.lineTo(w.upperLeft);
  path.closeSubpath();
  return path;
}

void drawPhotocell(QPainter& painter, const Snap& snap) {
  ElementScope scope(painter);
  painter.setPen(inkPen(snap));
  painter.setBrush(kWhite);
  painter.drawPath(envelopeOutline(snap));
  // The window's lower edge and right end, between window and cell.
  const WindowCorners w = windowCorners(snap);
  painter.setBrush(Qt::NoBrush);
  painter.drawPolyline(QPolygonF{w.lowerLeft, w.lowerRight, w.upperRight});
}

void drawPlates(QPainter& painter, const Snap& snap) {
  fillOutlinedBox(painter, snap, kCathodePlate, kWhite);
  fillOutlinedBox(painter, snap, kAnodePlate, kWhite);
}

void drawInstruments(QPainter& painter, const Snap& snap) {
  fillOutlinedBox(painter, snap, kAmmeter, kMeterFace);
  fillOutlinedBox(painter, snap, kVoltmeter, kMeterFace);
  fillOutlinedBox(painter, snap, kRheostat, kRheostatFace);
}

void drawWires(QPainter& painter, const Snap& snap) {
  for (const QLineF& wire : kWires)
    fillStroke(painter, snap, wire);
  // Midpoint tap: down from the rheostat's bottom edge, then left to the
  // lower end of the left wire.
  fillStrokes(painter, snap,
              QPolygonF{{kTapX, kRheostat.bottom() + kHalfLine},
                        {kTapX, kTapBottomY},
                        {kLeftWireX - kHalfLine, kTapBottomY}});
  // Return loop: from the last short plate round the bottom of the bench to
  // the rheostat's left edge.
  fillStrokes(painter, snap,
              QPolygonF{{kCells.back().shortX, kBatteryLineY},
                        {kLoopRightX, kBatteryLineY},
                        {kLoopRightX, kLoopBottomY},
                        {kLoopLeftX, kLoopBottomY},
                        {kLoopLeftX, kBatteryLineY},
                        {kRheostat.left(), kBatteryLineY}});
}

void drawJunctionDots(QPainter& painter, const Snap& snap) {
  ElementScope scope(painter);
  painter.setPen(Qt::NoPen);
  painter.setBrush(kInk);
  for (const QPointF& centre : kJunctionDots)
    painter.drawEllipse(snap.point(centre), kDotRadius * snap.sx(), kDotRadius * snap.sy());
}

void drawBattery(QPainter& painter, const Snap& snap) {
  for (std::size_t i = 0; i < kCells.size(); ++i) {
    const Cell& cell = kCells[i];
    fillStroke(painter, snap, QLineF(cell.longX, kLongPlateTop, cell.longX, kLongPlateBottom));
    if (i + 1 < kCells.size())
      fillStroke(painter, snap,
                 QLineF(cell.shortX, kBatteryLineY, kCells[i + 1].longX, kBatteryLineY));
    fillStroke(painter, snap, QLineF(cell.shortX, kShortPlateTop, cell.shortX, kShortPlateBottom),
               kShortPlateWidth);
  }
}

void drawSigns(QPainter& painter, const Snap& snap) {
  painter.fillRect(snap.rect(kPlusBar), kInk);
  painter.fillRect(snap.rect(kPlusStem), kInk);
  painter.fillRect(snap.rect(kMinusBar), kInk);
}

// Every element of the bench over what the painter holds, at the snap's scale.
void paintApparatus(QPainter& painter, const Snap& snap) {
  painter.setRenderHint(QPainter::Antialiasing);
  drawWindowHighlight(painter, snap);
  drawPhotocell(painter, snap);
  drawPlates(painter, snap);
  drawInstruments(painter, snap);
  drawWires(painter, snap);
  drawJunctionDots(painter, snap);
  drawBattery(painter, snap);
  drawSigns(painter, snap);
}

}  // namespace

QImage drawApparatusPicture() {
  return drawApparatusPicture(QSize(picture::kPictureWidth, picture::kPictureHeight));
}

QImage drawApparatusPicture(QSize size) {
  QImage picture(size, QImage::Format_RGB32);
  picture.fill(colorOf(picture::kBackground));
  if (size.isEmpty())
    return picture;
  QPainter painter(&picture);
  paintApparatus(painter, Snap(size));
  painter.end();
  return picture;
}

void paintApparatusPicture(QPainter& painter) {
  paintApparatus(painter, Snap(QSize(picture::kPictureWidth, picture::kPictureHeight)));
}

}  // namespace shell
