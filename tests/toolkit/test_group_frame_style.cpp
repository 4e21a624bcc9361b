// SPDX-License-Identifier: GPL-3.0-or-later
// Tests that the radio group's frame is Fusion's to the pixel and that
// drawing it loads no image format plugin.
#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QStyleFactory>
#include <QtTest>

#include "toolkit/radio_group.h"

namespace {

// The box alone, without its items, as the window paints it.
QImage drawn(QWidget& box) {
  QImage image(box.size(), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  box.render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground);
  return image;
}

bool imageFormatPluginLoaded() {
  QFile maps(QStringLiteral("/proc/self/maps"));
  if (!maps.open(QIODevice::ReadOnly))
    return false;
  return maps.readAll().contains("plugins/imageformats/");
}

}  // namespace

class TestGroupFrameStyle : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion"))); }
  void theFrameIsFusionsAndLoadsNoPlugin();
};

void TestGroupFrameStyle::theFrameIsFusionsAndLoadsNoPlugin() {
  // With a title (the light switch) and without, at their sizes.
  const QList<QPair<QString, QSize>> boxes{{QStringLiteral("Источник света"), QSize(177, 66)},
                                           {QString(), QSize(120, 80)}};
  QList<QImage> ours;
  QFont font;
  for (const auto& [title, size] : boxes) {
    toolkit::RadioGroup group(title, {QStringLiteral("включено"), QStringLiteral("выключено")});
    group.resize(size);
    font = group.font();
    ours << drawn(group);
  }
  // Checked before Fusion's own drawing below loads the plugins itself.
  QVERIFY(!imageFormatPluginLoaded());
  for (qsizetype i = 0; i < boxes.size(); ++i) {
    QGroupBox fusions(boxes[i].first);
    fusions.setFont(font);
    fusions.resize(boxes[i].second);
    QCOMPARE(ours[i], drawn(fusions));
  }
  QVERIFY(imageFormatPluginLoaded());  // so the check above can see them
}

QTEST_MAIN(TestGroupFrameStyle)
#include "test_group_frame_style.moc"
