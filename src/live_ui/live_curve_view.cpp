// SPDX-License-Identifier: GPL-3.0-or-later
// Paints the live curve: axes, grid, points, rings and the slider's diamond.
#include "live_ui/live_curve_view.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "plots/chart_axes.h"
#include "toolkit/qt_text.h"

namespace live_ui {

namespace {

// Room for the title above, the numbers and axis titles left and below.
constexpr qreal kLeft = 64.0;
constexpr qreal kRight = 16.0;
constexpr qreal kTop = 30.0;
constexpr qreal kBottom = 44.0;
// The ring is wider than the disc, so a recorded point stays visible around a seen one at the same
// place.
constexpr qreal kSeenRadius = 2.2;
constexpr qreal kRecordedRadius = 5.5;
constexpr qreal kLatestHalf = 6.0;

// To a reader the curve is a graphic, named and described.
QAccessibleInterface* curveAccessible(const QString& className, QObject* object) {
  // Qt offers each installed factory the class names of an object in turn, so the name must match
  // the class with its namespace, and null lets Qt go on to other factories. The widget check
  // comes before the cast that depends on it.
  if (className == QLatin1String("live_ui::LiveCurveView") && object && object->isWidgetType())
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Graphic);
  return nullptr;
}

// Goes from a at t = 0 to b at t = 1, channel by channel; the result is opaque whatever the alpha
// of the two.
QColor mixed(const QColor& a, const QColor& b, double t) {
  return QColor::fromRgbF(static_cast<float>(a.redF() * (1 - t) + b.redF() * t),
                          static_cast<float>(a.greenF() * (1 - t) + b.greenF() * t),
                          static_cast<float>(a.blueF() * (1 - t) + b.blueF() * t));
}

}  // namespace

LiveCurveView::LiveCurveView(const texts::Lexicon& lexicon, QWidget* parent)
    : QWidget(parent), lexicon_(lexicon) {
  setObjectName(QStringLiteral("LiveCurveView"));
  // The factory is global to the application, so a static initialiser installs it once however
  // many views are made.
  static const bool installed = [] {
    QAccessible::installFactory(&curveAccessible);
    return true;
  }();
  (void)installed;
  setFocusPolicy(Qt::TabFocus);
  setAutoFillBackground(false);
}

QSize LiveCurveView::sizeHint() const {
  return {560, 320};
}

QSize LiveCurveView::minimumSizeHint() const {
  return {360, 180};
}

// Keeps a copy, so the caller's plot may be a temporary. The name hides QWidget::show() for calls
// made through this class, which then need the QWidget:: qualifier.
void LiveCurveView::show(const live::LivePlot& plot) {
  plot_ = plot;
  setAccessibleDescription(toolkit::fromUtf8(plot_.summary));
  update();
}

// A view of 560 by 320 leaves 480 by 246 inside the margins. The floor of one pixel keeps the size
// positive when the view is smaller than its margins.
QRectF LiveCurveView::plotArea() const {
  return QRectF(kLeft, kTop, std::max(1.0, width() - kLeft - kRight),
                std::max(1.0, height() - kTop - kBottom));
}

// Needs a voltage range and a current top that are not zero. In a 560 by 320 view with a top of
// 10, the point (0 V, 5 uA) lands at (304, 153). Values outside the axes are not clamped; painting
// clips them instead.
QPointF LiveCurveView::pixelOf(const plots::PlotPoint& point) const {
  const QRectF area = plotArea();
  const double x = (point.x - plot_.voltsFrom) / (plot_.voltsTo - plot_.voltsFrom);
  const double y = point.y / plot_.microampsTo;
  // Pixel rows grow downwards, so the current is subtracted from the bottom edge.
  return {area.left() + x * area.width(), area.bottom() - y * area.height()};
}

QString LiveCurveView::number(double value, int decimals) const {
  QString text = QString::number(value, 'f', decimals);
  // A small negative value printed with no decimals comes out as minus zero, which would look odd
  // on an axis.
  if (text == QStringLiteral("-0"))
    text = QStringLiteral("0");
  return text.replace(u'.', toolkit::fromUtf8(lexicon_.decimalSign()));
}

// Paints from plot_ and the palette alone, back to front: background, grid, numbers, frame,
// titles, then the points, so that each later layer lies over the earlier ones.
void LiveCurveView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing, true);
  const QPalette& p = palette();
  const QColor base = p.color(QPalette::Base);
  const QColor text = p.color(QPalette::WindowText);
  const QColor accent = p.color(QPalette::Highlight);
  painter.fillRect(rect(), p.color(QPalette::Window));
  const QRectF area = plotArea();
  painter.fillRect(area, base);

  // The grid and the numbers of both axes.
  const QFontMetricsF metrics(font());
  // The rheostat's whole voltage, a line at every volt, numbered at every
  // one where there is room and at every other where there is not.
  const plots::NiceAxis volts{plot_.voltsFrom, plot_.voltsTo,
                              static_cast<int>(std::lround(plot_.voltsTo - plot_.voltsFrom)) + 1,
                              0};
  // From -5 to 5 V there are 11 ticks and 10 gaps. An area 480 wide gives 48 pixels a gap and
  // numbers them all; 280 wide gives 28, and the numbers run -5, -3, -1, 1, 3, 5.
  const int voltLabelEvery = area.width() / (volts.ticks - 1) >= 30.0 ? 1 : 2;
  const plots::NiceAxis amps = plots::niceAxisOf({0.0, plot_.microampsTo});
  // Mixed from the palette's own colours, so the grid stays faint on light and dark themes alike.
  painter.setPen(QPen(mixed(base, text, 0.22), 1.0));
  for (int i = 0; i < volts.ticks; ++i) {
    const double v = volts.min + (volts.max - volts.min) * i / (volts.ticks - 1);
    const qreal x = pixelOf({v, 0.0}).x();
    painter.drawLine(QPointF(x, area.top()), QPointF(x, area.bottom()));
  }
  for (int i = 0; i < amps.ticks; ++i) {
    const double a = amps.min + (amps.max - amps.min) * i / (amps.ticks - 1);
    const qreal y = pixelOf({plot_.voltsFrom, a}).y();
    painter.drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
  }
  painter.setPen(text);
  for (int i = 0; i < volts.ticks; i += voltLabelEvery) {
    const double v = volts.min + (volts.max - volts.min) * i / (volts.ticks - 1);
    const QString label = number(v, volts.decimals);
    const qreal x = pixelOf({v, 0.0}).x();
    // Text is placed by its baseline, so the ascent is added to bring the whole number below the
    // axis.
    painter.drawText(
        QPointF(x - metrics.horizontalAdvance(label) / 2, area.bottom() + metrics.ascent() + 3),
        label);
  }
  for (int i = 0; i < amps.ticks; ++i) {
    const double a = amps.min + (amps.max - amps.min) * i / (amps.ticks - 1);
    const QString label = number(a, amps.decimals);
    const qreal y = pixelOf({plot_.voltsFrom, a}).y();
    painter.drawText(
        QPointF(area.left() - metrics.horizontalAdvance(label) - 4, y + metrics.ascent() / 2 - 1),
        label);
  }
  // Drawn after the grid to cover the lines that fall on the edges; no brush is set yet, so the
  // area is not filled over.
  painter.setPen(QPen(text, 1.0));
  painter.drawRect(area);

  // The titles: the plot's above, the axes' below and turned at the left.
  const QString xTitle = QCoreApplication::translate("plots::CurveChart", "Напряжение U, В");
  const QString yTitle = QCoreApplication::translate("plots::CurveChart", "Фототок I, мкА");
  QFont bold = font();
  bold.setBold(true);
  painter.setFont(bold);
  painter.drawText(QRectF(0, 4, width(), kTop - 6), Qt::AlignHCenter | Qt::AlignVCenter,
                   toolkit::fromUtf8(plot_.title));
  painter.setFont(font());
  painter.drawText(
      QRectF(area.left(), height() - metrics.height() - 4, area.width(), metrics.height() + 2),
      Qt::AlignHCenter, xTitle);
  // The origin moves to the left margin at mid-height and turns a quarter anticlockwise, so the
  // rectangle's width runs along the area's height. The restore must come before the points, since
  // pixelOf gives unturned coordinates.
  painter.save();
  painter.translate(metrics.height() / 2 + 4, area.center().y());
  painter.rotate(-90);
  painter.drawText(
      QRectF(-area.height() / 2, -metrics.height() / 2, area.height(), metrics.height()),
      Qt::AlignCenter, yTitle);
  painter.restore();

  // Widened by a ring's radius, so that a ring centred on an edge of the area is not cut in half.
  painter.setClipRect(
      area.adjusted(-kRecordedRadius, -kRecordedRadius, kRecordedRadius, kRecordedRadius));
  // Where the slider has been: small discs.
  painter.setPen(Qt::NoPen);
  painter.setBrush(mixed(text, base, 0.15));
  for (const plots::PlotPoint& point : plot_.seen)
    painter.drawEllipse(pixelOf(point), kSeenRadius, kSeenRadius);
  // The points recorded: rings over them.
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(accent, 2.0));
  for (const plots::PlotPoint& point : plot_.recorded)
    painter.drawEllipse(pixelOf(point), kRecordedRadius, kRecordedRadius);
  // Where the slider stands: a diamond.
  if (plot_.latest) {
    const QPointF at = pixelOf(*plot_.latest);
    QPainterPath diamond;
    diamond.moveTo(at.x(), at.y() - kLatestHalf);
    diamond.lineTo(at.x() + kLatestHalf, at.y());
    diamond.lineTo(at.x(), at.y() + kLatestHalf);
    diamond.lineTo(at.x() - kLatestHalf, at.y());
    diamond.closeSubpath();
    painter.setPen(QPen(text, 1.2));
    painter.setBrush(accent);
    painter.drawPath(diamond);
  }
  if (hasFocus()) {
    // The focus outline runs around the whole view, outside the clip set for the points.
    painter.setClipping(false);
    painter.setPen(QPen(accent, 1.0, Qt::DotLine));
    // The diamond leaves a solid brush behind, which would fill the whole view here.
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect().adjusted(1, 1, -2, -2));
  }
}

}  // namespace live_ui
