// SPDX-License-Identifier: GPL-3.0-or-later
// A plot alone as a picture: drawn through any painter (vector on PDF and
// SVG devices), saved as PNG or SVG of the plot's size.
#pragma once

#include <QImage>
#include <QString>

class QChart;
class QPainter;
class QRectF;

namespace plots {

// Draws `chart`, laid out at its present size, into `target` of `painter`.
void renderChart(QChart& chart, QPainter& painter, const QRectF& target);

// The chart as an image of its size times `devicePixelRatio` pixels, that
// ratio set on the image.
QImage chartImage(QChart& chart, qreal devicePixelRatio);

// Writes the chart to `path` as PNG or as SVG (titled `title`), replacing
// the file only when the whole picture was written. On failure returns false
// and says why in `error` (Russian).
bool saveChartPng(QChart& chart, qreal devicePixelRatio, const QString& path, QString& error);
bool saveChartSvg(QChart& chart, const QString& title, const QString& path, QString& error);

}  // namespace plots
