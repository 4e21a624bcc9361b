// SPDX-License-Identifier: GPL-3.0-or-later
// The icon engine behind resourceIcon(): it knows its files and sizes, and
// reads a size only when it is painted or asked for.
#include "toolkit/resource_icon.h"

#include <QIconEngine>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <QRect>
#include <QSize>
#include <algorithm>

namespace toolkit {

namespace {

class ResourceIconEngine final : public QIconEngine {
 public:
  ResourceIconEngine(QString pattern, QList<int> sizes)
      : pattern_(std::move(pattern)), sizes_(std::move(sizes)) {
    std::sort(sizes_.begin(), sizes_.end());
  }

  QIconEngine* clone() const override { return new ResourceIconEngine(pattern_, sizes_); }

  QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
    QList<QSize> sizes;
    for (const int size : sizes_)
      sizes << QSize(size, size);
    return sizes;
  }

  QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
    const int side = fileSizeFor(size);
    return QSize(side, side).scaled(size, Qt::KeepAspectRatio).boundedTo(QSize(side, side));
  }

  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    // Through QImage: QPixmap's own loading would keep every file read in
    // the pixmap cache. A PNG read with its format fixed: left to guess,
    // the reader would load every image format plugin to ask each of them
    // first (about 0.3 MiB that a window's icon does not need).
    QImageReader reader(pattern_.arg(fileSizeFor(size)), "png");
    reader.setAutoDetectImageFormat(false);
    QPixmap file = QPixmap::fromImage(reader.read());
    const QSize actual = actualSize(size, mode, state);
    if (file.isNull() || file.size() == actual)
      return file;
    return file.scaled(actual, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  }

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    const QPixmap px = pixmap(rect.size(), mode, state);
    painter->drawPixmap(
        QRect(rect.topLeft(), px.size())
            .translated((rect.width() - px.width()) / 2, (rect.height() - px.height()) / 2),
        px);
  }

  QString key() const override { return QStringLiteral("toolkit::ResourceIconEngine"); }

 private:
  // The smallest file at least as large as asked, else the largest.
  int fileSizeFor(const QSize& size) const {
    const int wanted = std::max(size.width(), size.height());
    for (const int side : sizes_)
      if (side >= wanted)
        return side;
    return sizes_.isEmpty() ? 0 : sizes_.back();
  }

  QString pattern_;
  QList<int> sizes_;
};

}  // namespace

QIcon resourceIcon(const QString& pattern, const QList<int>& sizes) {
  return QIcon(new ResourceIconEngine(pattern, sizes));
}

}  // namespace toolkit
